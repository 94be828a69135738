/*
 * Runs a second copy of this executable as the writer and ends it by force, over and over. The two
 * processes share an environment variable, which carries the folder, and a named event, which the
 * writer sets. The writer must signal before its first write, because the random delay is counted
 * from that signal.
 */
#include "support/KillHarness.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <cstdlib>
#include <random>

namespace {

const char kFolderVariable[] = "BRIX_KILL_TEST_FOLDER";
const char kReadyEvent[] = "BrixKillTestWriterReady";

}  // namespace

const char* KillTestFolder() { return std::getenv(kFolderVariable); }

// The event exists only while a killer holds it, so a writer run without one fails the assertion
// and returns here.
void SignalWriterReady() {
    const HANDLE ready = OpenEventA(EVENT_MODIFY_STATE, FALSE, kReadyEvent);
    ASSERT_NE(nullptr, ready);
    SetEvent(ready);
    CloseHandle(ready);
}

int KillAtRandomMoments(const std::string& writerFilter, const std::string& folder, unsigned seed,
                        int maxDelayMs, int most, int seconds, const std::function<bool(int kill)>& check) {
    char exe[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, exe, MAX_PATH);
    std::string command = std::string("\"") + exe + "\" --gtest_filter=" + writerFilter;
    // Set before the first start, because the child inherits a copy of this process's environment.
    SetEnvironmentVariableA(kFolderVariable, folder.c_str());
    // Auto-reset: a successful wait clears the signal, so it counts for one writer only.
    const HANDLE ready = CreateEventA(nullptr, FALSE, FALSE, kReadyEvent);
    const HANDLE nul = CreateFileA("NUL", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMs(0, maxDelayMs);

    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int kills = 0, stalledStarts = 0;
    // The time limit is tested only between rounds; a round already begun runs to its end.
    while (kills < most && std::chrono::steady_clock::now() < end) {
        STARTUPINFOA startup = {};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = startup.hStdError = nul;
        PROCESS_INFORMATION child = {};
        ResetEvent(ready);  // a stalled writer's late signal is not this one's
        if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &child)) {
            ADD_FAILURE() << "the writer could not be started";
            break;
        }
        const bool started = WaitForSingleObject(ready, 20000) == WAIT_OBJECT_0;
        if (started) Sleep(delayMs(random));
        TerminateProcess(child.hProcess, 1);
        // Termination is asynchronous: wait until the process is gone, so that it no longer holds
        // its files open when check looks at them.
        WaitForSingleObject(child.hProcess, 20000);
        CloseHandle(child.hProcess);
        CloseHandle(child.hThread);
        if (!started) {
            // A loaded machine can stall a process start for longer than the wait; the
            // writer wrote nothing then, so the files are checked all the same and another
            // is started. Only starts that keep failing are a fault.
            if (++stalledStarts == 3) {
                ADD_FAILURE() << "the writer did not start, three times in a row";
                break;
            }
            // The count has not moved, so check may get the same number twice, or 0 before the
            // first kill.
            if (!check(kills)) break;
            continue;
        }
        // Only stalls in a row count towards the limit of three.
        stalledStarts = 0;
        ++kills;
        if (!check(kills)) break;
    }
    SetEnvironmentVariableA(kFolderVariable, nullptr);
    CloseHandle(nul);
    CloseHandle(ready);
    return kills;
}
