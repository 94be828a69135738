/*
 * Plays sounds through CSoundEffects into a recording output, then checks the resource names,
 * flags and order that arrived there. The random source feeds the placement sounds, which run in
 * shuffled cycles of twenty, and placeSoundsLeft shows how far a cycle has come. The last test
 * leaves the recorder out and uses the default output.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <windows.h>
#include <mmsystem.h>

#include "game/CRandomSource.h"
#include "game/CSoundEffects.h"
#include "support/RecordingOutput.h"
#include "support/TestWindow.h"

namespace {

class SoundEffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = MakeHiddenWindow(10, 10);
        ASSERT_NE(nullptr, window);
    }
    void TearDown() override { DestroyWindow(window); }

    // Collects the half-open range from..to, so 0, 20 reads entries 0 to 19. Duplicates collapse,
    // and a repeated sound shows up as a smaller set. Nothing checks the bounds, so at least to
    // sounds must have been played.
    std::set<std::string> PlaceNames(size_t from, size_t to) {
        std::set<std::string> names;
        for (size_t i = from; i < to; ++i) names.insert(output.played[i]);
        return names;
    }

    HWND window = 0;
    // GoogleTest builds a new fixture for each test, so recordings do not carry over.
    RecordingOutput output;
    CRandomSource random;
};

}  // namespace

TEST_F(SoundEffectsTest, PlaysNamedResourceOfTheWindowsModuleAsynchronously) {
    CSoundEffects sounds(&random, &output);
    const char* expected[] = {"ChangePageWAVE", "ClearWAVE", "PickupWAVE"};
    for (int kind = 0; kind < 3; ++kind) EXPECT_EQ(1, sounds.Play(window, kind));
    ASSERT_EQ(3u, output.played.size());
    for (int kind = 0; kind < 3; ++kind) {
        EXPECT_EQ(expected[kind], output.played[kind]);
        EXPECT_EQ(GetModuleHandleA(0), output.calls[kind].module);
        // SND_RESOURCE is 0x40004 and SND_ASYNC is 1; the literal pins the value, the next line
        // its meaning.
        EXPECT_EQ(0x40005u, output.calls[kind].flags);
        EXPECT_EQ(static_cast<unsigned>(SND_RESOURCE | SND_ASYNC), output.calls[kind].flags);
    }
}

TEST_F(SoundEffectsTest, ResourceNamesOfThePlaceSounds) {
    // Place sounds start at kind 3, so the number in the name is kind - 2. Kinds 11 and 12
    // straddle the change from a padded 09 to 10.
    EXPECT_STREQ("Place01WAVE", CSoundEffects::ResourceName(3));
    EXPECT_STREQ("Place09WAVE", CSoundEffects::ResourceName(11));
    EXPECT_STREQ("Place10WAVE", CSoundEffects::ResourceName(12));
    EXPECT_STREQ("Place20WAVE", CSoundEffects::ResourceName(22));
    EXPECT_EQ(nullptr, CSoundEffects::ResourceName(23));
    EXPECT_EQ(nullptr, CSoundEffects::ResourceName(-1));
}

TEST_F(SoundEffectsTest, TwentyPlacementsPlayTwentyDifferentSoundsThenANewCycle) {
    CSoundEffects sounds(&random, &output);
    for (int i = 0; i < 60; ++i) sounds.PlayPlaceSound(window);
    ASSERT_EQ(60u, output.played.size());
    std::set<std::string> all;
    for (int k = SoundPlaceFirst; k <= SoundPlaceLast; ++k) all.insert(CSoundEffects::ResourceName(k));
    // Each run of twenty is the whole set once: the 21st starts again.
    EXPECT_EQ(all, PlaceNames(0, 20));
    EXPECT_EQ(all, PlaceNames(20, 40));
    EXPECT_EQ(all, PlaceNames(40, 60));
    // The cycle refills as its last sound plays, so the count reads 20 here and not 0.
    EXPECT_EQ(20, sounds.placeSoundsLeft);
    for (const auto& p : output.calls) EXPECT_EQ(0x40005u, p.flags);
}

TEST_F(SoundEffectsTest, CycleCarriesOverBetweenCallsNotPages) {
    CSoundEffects sounds(&random, &output);
    for (int i = 0; i < 7; ++i) sounds.PlayPlaceSound(window);
    EXPECT_EQ(13, sounds.placeSoundsLeft);
    for (int i = 0; i < 13; ++i) sounds.PlayPlaceSound(window);
    // Twenty distinct names across the 7 and 13 calls show that the second loop continued the same
    // cycle.
    EXPECT_EQ(20u, PlaceNames(0, 20).size());
    EXPECT_EQ(20, sounds.placeSoundsLeft);
}

TEST_F(SoundEffectsTest, RealOutputReturnsAtOnceWithoutDevice) {
    // With the default output a missing device or resource is not an error for the game.
    CSoundEffects sounds(&random);
    // The result is ignored because it depends on the machine's sound device.
    sounds.Play(window, SoundPickup);
    sounds.PlayPlaceSound(window);
    // Only the placement sound uses up the cycle: 20 - 1 = 19.
    EXPECT_EQ(19, sounds.placeSoundsLeft);
}
