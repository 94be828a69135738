#pragma once

// How far the player has come on each page, from the page's save file: the pieces in
// their holes, and from them the page's state in the picture book.

#include <string>
#include <vector>

#include "persistence/SaveRecord.h"

class PuzzleFileOps;

struct PageProgress {
    // Finished: every piece in its hole. Begun: some. Untouched: none, also when the
    // page was looked at and its pieces moved about, or has no save.
    enum State { Untouched = 0, Begun = 1, Finished = 2 };
    State state = Untouched;
    // By piece of the page, first piece first: 1 when it sits in its hole.
    std::vector<char> placed;
};

// What the records of page p's save make of it, read as the page itself reads them
// (records of other pages and repeats passed over, a piece half shown back loose).
PageProgress ProgressFromRecords(int page, const std::vector<SaveRecord>& records);
// Page p's save at the full path `path`; a missing or damaged file is an untouched page.
PageProgress ReadPageProgress(int page, const std::string& path);
// Every page's, from its save file in the game folder, page 1 first; a page the store
// holds because its save could not be written, from what it holds, as the page itself
// is shown.
std::vector<PageProgress> ReadAllPageProgress(const PuzzleFileOps* store = nullptr);
