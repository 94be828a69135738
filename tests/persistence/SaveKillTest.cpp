#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>

#include "persistence/CInitialization.h"
#include "persistence/SafeReplace.h"
#include "persistence/Serializer.h"
#include "support/KillHarness.h"
#include "support/TestFiles.h"

// A process that is saving is killed at random moments, again and again; every file it
// was saving must afterwards hold, whole, either what it held before or what was being
// written. The writer is this same test program, started again with the child test below.

namespace {

const char* const kPages[] = {"page01.sav", "page02.sav", "page03.sav"};

// Two states of a page file that differ in length, so a file cut short is told apart.
Bytes PageState(int state) {
    Bytes bytes;
    AppendString(bytes, "BRIXOLA2");
    AppendInt(bytes, 512);
    AppendInt(bytes, state);
    for (int record = 0; record < (state ? 40 : 3); ++record)
        for (int field = 0; field < 6; ++field) AppendInt(bytes, state * 1000 + record * 6 + field);
    return bytes;
}

// Every value of the file differs between the states, the last page included.
Bytes OptionsState(int state) {
    Bytes bytes;
    AppendString(bytes, "PUZLOPTN");
    AppendInt(bytes, 512);
    AppendInt(bytes, state);
    AppendInt(bytes, state);
    AppendInt(bytes, state ? 13 : 1);
    AppendInt(bytes, state);
    AppendInt(bytes, state);
    AppendInt(bytes, 1 - state);
    AppendInt(bytes, state);
    AppendInt(bytes, state ? 1 : 3);
    AppendInt(bytes, state ? 2 : 0);
    AppendInt(bytes, state ? 20 : 10);
    return bytes;
}

void WritePage(const std::string& path, int state) {
    const Bytes bytes = PageState(state);
    ReplaceFileSafely(path, [&](const std::string& temp) {
        Serializer out(temp);
        for (std::size_t at = 0; at < bytes.size(); at += 4)
            out.PutInt(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | bytes[at + 3] << 24);
    });
}

// The writer: alternates every file between its two states until it is killed.
TEST(SaveKillTestWriter, SavesUntilKilled) {
    const char* folder = KillTestFolder();
    if (!folder) GTEST_SKIP() << "only run as the writer of SaveKillTest";
    CInitialization options;
    CInitialization::optionsPath() = std::string(folder) + CInitialization::fileName;
    SignalWriterReady();
    for (int round = 1;; ++round) {
        const int state = round & 1;
        for (const char* page : kPages) WritePage(std::string(folder) + "\\" + page, state);
        CInitialization::showDirections = state;
        CInitialization::musicOn = state;
        CInitialization::lastPage = state ? 13 : 1;
        CInitialization::windowed = state;
        CInitialization::helpingHand = state;
        CInitialization::tapToCarry = 1 - state;
        CInitialization::childLock = state;
        CInitialization::musicVolume = state ? 1 : 3;
        CInitialization::soundVolume = state ? 2 : 0;
        CInitialization::bedtimeMinutes = state ? 20 : 10;
        options.Save();
    }
}

TEST(SaveKillTest, EveryFileIsWholeAfterKillsAtRandomMoments) {
    ScratchFolder folder("kill_test");
    for (const char* page : kPages) WriteFileBytes(folder / page, PageState(0));
    WriteFileBytes(folder / "options2.dta", OptionsState(0));

    int changed = 0;
    const int kills = KillAtRandomMoments("SaveKillTestWriter.*", folder.Path(), 20261220, 40, 60, 45, [&](int kill) {
        for (const char* page : kPages) {
            const Bytes now = ReadFileBytes(folder / page);
            if (now != PageState(0) && now != PageState(1)) {
                ADD_FAILURE() << page << " is neither state after kill " << kill << " (" << now.size() << " bytes)";
                return false;
            }
            changed += now == PageState(1);
        }
        const Bytes options = ReadFileBytes(folder / "options2.dta");
        if (options != OptionsState(0) && options != OptionsState(1)) {
            ADD_FAILURE() << "options2.dta is neither state after kill " << kill;
            return false;
        }
        // What a kill left half-done is tidied away by the next start.
        RemoveLeftoverTempFiles(folder.Path());
        return true;
    });
    EXPECT_GE(kills, 10);
    EXPECT_GT(changed, 0) << "the writer never got a file saved before it was killed";
    std::printf("%d kills, %d page files found in the newer state\n", kills, changed);
}

}  // namespace
