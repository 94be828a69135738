#pragma once

#include <functional>
#include <string>

// Saves replace a file whole. The new contents go into a temporary file beside the old
// one ("<path>.tmp", in the same folder so the rename stays on one volume), which is
// flushed to disk and then renamed over the old file in one step. Whoever reads the file
// afterwards (this run, or the next one after a crash or a power cut) finds either the
// old contents or the new, never a file cut short.

// "<path>.tmp".
std::string TempPathFor(const std::string& path);

// Calls write with the temporary path; write reports failure by throwing (the streams'
// text errors or anything else). Returns true when path now holds what write wrote. On
// any failure path is left exactly as it was and the temporary is removed.
bool ReplaceFileSafely(const std::string& path, const std::function<void(const std::string&)>& write);

// Removes the temporaries a crash left in folder (every "*.tmp" there). Readers never
// look at them, so this only tidies up; call it before anything is saved.
void RemoveLeftoverTempFiles(const std::string& folder);
