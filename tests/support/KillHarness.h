#pragma once

#include <functional>
#include <string>

// Kills a process that is saving at random moments, again and again, so a test can check
// what every kill left on the disk. The process is this same test program started again
// with a filter that runs only its writer test; the writer learns its folder from the
// environment and says when it is about to start writing.

// In the writer: the folder to write in, or null when the test program runs as usual
// (the writer test then skips).
const char* KillTestFolder();
// In the writer: tells the killer the writing starts now.
void SignalWriterReady();

// Starts the writer (the tests that `writerFilter` matches) with `folder`, kills it
// 0 to maxDelayMs ms after it is ready, calls check(kill number) and starts it again:
// up to `most` times, for at most `seconds` (Wine starts processes slowly on a busy
// machine). Stops early when check returns false. Returns the kills done.
int KillAtRandomMoments(const std::string& writerFilter, const std::string& folder, unsigned seed,
                        int maxDelayMs, int most, int seconds, const std::function<bool(int kill)>& check);
