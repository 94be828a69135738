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
// any failure path is left exactly as it was, the temporary is removed and why (if
// given) receives the reason, for the log.
bool ReplaceFileSafely(const std::string& path, const std::function<void(const std::string&)>& write,
                       std::string* why = nullptr);

// Renames the file from to the name to, in one step, replacing a file of that name.
bool RenameReplacing(const std::string& from, const std::string& to);

// Removes the temporaries a crash left in folder (every "*.tmp" there). Readers never
// look at them, so this only tidies up; call it before anything is saved.
void RemoveLeftoverTempFiles(const std::string& folder);
