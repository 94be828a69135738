#pragma once

#include <map>
#include <memory>
#include <vector>

class CDIBImage;

// The piece pictures of one page, read before the page is built: behind the title, those
// of the page the board opens on, one picture per idle pass, so that Play builds its page
// without opening a file. A picture that cannot be read is not kept: the page reads its
// file again when it is built, and reports it then, as if nothing had been read ahead.
class CPiecesAhead {
public:
    CPiecesAhead();
    ~CPiecesAhead();

    // Reads the next of page's piece pictures not tried yet; false when every one has
    // been tried. Asked for another page than the one held, it drops what it holds and
    // starts on that page.
    bool ReadNext(int page);
    // The picture of file fileIndex read ahead for page, handed over; null when none is
    // held for that page.
    std::unique_ptr<CDIBImage> Take(int page, int fileIndex);
    // Drops every picture held; the next ReadNext starts over.
    void Forget();
    // How many pictures are held now.
    size_t Count() const { return kept.size(); }

private:
    void StartOn(int page);

    int page = 0;
    size_t next = 0;
    std::vector<int> files;  // the page's piece files, set by set, in the order a page is built
    std::map<int, std::unique_ptr<CDIBImage>> kept;

    CPiecesAhead(const CPiecesAhead&) = delete;
    CPiecesAhead& operator=(const CPiecesAhead&) = delete;
};
