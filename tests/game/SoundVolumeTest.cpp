/*
 * Checks how the volume level changes what CSoundEffects hands to its output, and how ScaleWave
 * rewrites the .wav bytes behind it. The fixture tests put a MeasuringOutput in place of the sound
 * device; each sets a level, plays sounds and reads the recorded resources, waves, flags and
 * stops. Loud passes on the resource name, quiet and medium pass on a scaled copy in memory, and
 * off passes on nothing. The ScaleWaveTest cases need no window or output: they feed byte images
 * to ScaleWave directly.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <windows.h>
#include <mmsystem.h>

#include "game/ids/VolumeLevel.h"
#include "game/CRandomSource.h"
#include "game/CSoundEffects.h"
#include "game/WaveVolume.h"
#include "support/ContentFiles.h"
#include "support/MeasuringOutput.h"
#include "support/TestWindow.h"

namespace {

class SoundVolumeTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = MakeHiddenWindow(10, 10);
        ASSERT_NE(nullptr, window);
        original = ReadFileBytes(ContentPath("res/PickupWAVE.wav"));
        // A plain wave header takes 12 + 24 + 8 = 44 bytes, so a longer file has at least one byte
        // of samples.
        ASSERT_GT(original.size(), 44u);
    }
    void TearDown() override { DestroyWindow(window); }

    // Starts null because TearDown runs even when an assertion in SetUp fails.
    HWND window = 0;
    MeasuringOutput output;
    CRandomSource random;
    Bytes original;
};

}  // namespace

TEST_F(SoundVolumeTest, LoudIsTheDefaultAndPlaysTheResourceAsItIs) {
    CSoundEffects sounds(&random, &output);
    EXPECT_EQ(VolumeLoud, sounds.volume);
    sounds.Play(window, SoundPickup);
    sounds.SetVolume(VolumeLoud);
    sounds.PlayFanfare(window);
    EXPECT_EQ((std::vector<std::string>{"PickupWAVE", "FanfareWAVE"}), output.resources);
    EXPECT_EQ(static_cast<unsigned>(SND_RESOURCE | SND_ASYNC), output.resourceFlags[0]);
    EXPECT_TRUE(output.waves.empty());
}

TEST_F(SoundVolumeTest, QuietAndMediumScaleEverySampleOfTheSoundPlayed) {
    const std::vector<int> before = Samples(original);
    ASSERT_GT(Peak(before), 8000);  // loud enough that the scaling is measurable
    struct Case {
        int level;
        int gain256;
    } cases[] = {{VolumeQuiet, 64}, {VolumeMedium, 128}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // A fresh output for each level, so waves[0] belongs to the level under test.
        MeasuringOutput seam;
        CSoundEffects sounds(&random, &seam);
        sounds.SetVolume(c.level);
        EXPECT_EQ(1, sounds.Play(window, SoundPickup));
        ASSERT_EQ(1u, seam.waves.size());
        EXPECT_TRUE(seam.resources.empty());
        EXPECT_EQ(static_cast<unsigned>(SND_MEMORY | SND_ASYNC), seam.waveFlags[0]);
        const Bytes& played = seam.waves[0];
        ASSERT_EQ(original.size(), played.size());
        EXPECT_TRUE(std::equal(original.begin(), original.begin() + 44, played.begin()));  // header kept
        const std::vector<int> after = Samples(played);
        // Division truncates toward zero: a sample of -5 at gain 64 becomes -320 / 256 = -1, where
        // an arithmetic shift would give -2.
        for (size_t i = 0; i < before.size(); ++i) ASSERT_EQ(before[i] * c.gain256 / 256, after[i]) << i;
        // Truncation moves the peak by less than one unit, which on a peak above 8000 shifts the
        // ratio by under 0.000125.
        EXPECT_NEAR(c.gain256 / 256.0, double(Peak(after)) / Peak(before), 0.001);
    }
}

TEST_F(SoundVolumeTest, OffReachesNoDevice) {
    CSoundEffects sounds(&random, &output);
    sounds.SetVolume(VolumeOff);
    EXPECT_EQ(0, sounds.Play(window, SoundClear));
    EXPECT_EQ(0, sounds.PlayPlaceSound(window));
    EXPECT_EQ(0, sounds.PlayFanfare(window));
    EXPECT_TRUE(output.resources.empty());
    EXPECT_TRUE(output.waves.empty());
    // The place sounds keep their cycle though nothing is heard.
    EXPECT_EQ(19, sounds.placeSoundsLeft);
}

TEST_F(SoundVolumeTest, ChangingTheLevelStopsTheOldCopyAndTheNextSoundUsesTheNewOne) {
    CSoundEffects sounds(&random, &output);
    sounds.SetVolume(VolumeQuiet);
    sounds.Play(window, SoundPickup);
    sounds.Play(window, SoundPickup);
    // Leaving the default level before anything has played is not a stop, and neither is a repeat
    // at the same level.
    EXPECT_EQ(0, output.stops);
    sounds.SetVolume(VolumeMedium);
    EXPECT_EQ(1, output.stops);  // its memory is about to go
    sounds.Play(window, SoundPickup);
    ASSERT_EQ(3u, output.waves.size());
    EXPECT_EQ(Peak(Samples(original)) / 4, Peak(Samples(output.waves[1])));
    EXPECT_EQ(Peak(Samples(original)) / 2, Peak(Samples(output.waves[2])));
    sounds.SetVolume(VolumeLoud);
    // Going to loud drops the medium copy, so it has to stop the sound as well.
    EXPECT_EQ(2, output.stops);
    sounds.Play(window, SoundPickup);
    EXPECT_EQ(std::vector<std::string>{"PickupWAVE"}, output.resources);
}

TEST_F(SoundVolumeTest, LevelsOutsideTheFourCountAsLoud) {
    CSoundEffects sounds(&random, &output);
    for (int level : {-1, 4, 1000}) {
        // Loud is the default, so without this step a SetVolume that ignored the bad level would
        // pass too.
        sounds.SetVolume(VolumeQuiet);
        sounds.SetVolume(level);
        EXPECT_EQ(VolumeLoud, sounds.volume) << level;
    }
    EXPECT_EQ(256, VolumeGain256(7));
}

TEST_F(SoundVolumeTest, ASoundThatCannotBeScaledPlaysFromTheResource) {
    CSoundEffects sounds(&random, &output);
    sounds.SetVolume(VolumeQuiet);
    // The RIFF length of 4 covers just the WAVE tag, so there is neither a format nor samples to
    // scale.
    output.files["ClearWAVE"] = Bytes{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'};  // no chunks
    EXPECT_EQ(1, sounds.Play(window, SoundClear));
    EXPECT_EQ(std::vector<std::string>{"ClearWAVE"}, output.resources);
    EXPECT_TRUE(output.waves.empty());
}

// A small .wav image: a "fmt " chunk of the given format and bits, maybe an odd-sized
// chunk before the data, then the data bytes.
Bytes MakeWave(int format, int bits, const Bytes& data, bool oddChunkFirst) {
    Bytes out = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0};
    const int rate = 8000, align = bits / 8;
    // Eight 16-bit words make up the 16 bytes of the chunk; the rate and the bytes per second are
    // 32-bit fields split low half first. At 16 bits a sample the latter is 8000 * 2 = 16000.
    const int fmt[] = {format, 1, rate & 0xFFFF, rate >> 16, (rate * align) & 0xFFFF, (rate * align) >> 16, align, bits};
    for (int v : fmt) {
        out.push_back(static_cast<unsigned char>(v & 0xFF));
        out.push_back(static_cast<unsigned char>(v >> 8));
    }
    // The length says 3, but a fourth byte pads the chunk to an even size. A reader that steps by
    // 3 looks for the data chunk one byte early.
    if (oddChunkFirst) out.insert(out.end(), {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0});
    // Just the lowest length byte is filled in, so data must stay below 256 bytes.
    out.insert(out.end(), {'d', 'a', 't', 'a', static_cast<unsigned char>(data.size()), 0, 0, 0});
    out.insert(out.end(), data.begin(), data.end());
    // The RIFF length leaves out its own tag and length field; 8 data bytes without the odd chunk
    // give 52 - 8 = 44. It too must fit in one byte.
    const size_t riff = out.size() - 8;
    out[4] = static_cast<unsigned char>(riff);
    return out;
}

TEST(ScaleWaveTest, EightBitSamplesScaleAboutTheirMidpointAfterAPaddedChunk) {
    const Bytes wav = MakeWave(1, 8, {128, 255, 0, 192, 64}, true);
    Bytes out;
    ASSERT_TRUE(ScaleWave(wav.data(), wav.size(), 128, out));
    ASSERT_EQ(wav.size(), out.size());
    const Bytes data(out.end() - 5, out.end());
    // 8-bit samples are unsigned with silence at 128, so at half gain 255 becomes 128 + 127 / 2 =
    // 191 and 0 becomes 128 - 64 = 64.
    EXPECT_EQ((Bytes{128, 191, 64, 160, 96}), data);
}

TEST(ScaleWaveTest, SixteenBitSamplesKeepTheirSign) {
    const Bytes wav = MakeWave(1, 16, {0x00, 0x80, 0xFF, 0x7F, 0xFF, 0xFF, 0x10, 0x00}, false);
    Bytes out;
    ASSERT_TRUE(ScaleWave(wav.data(), wav.size(), 64, out));
    // Samples are little-endian: -32768 / 4 = -8192 is stored as 00 E0, and -1 / 4 truncates to 0.
    const Bytes data(out.end() - 8, out.end());
    // -32768, 32767, -1, 16 times a quarter.
    EXPECT_EQ((Bytes{0x00, 0xE0, 0xFF, 0x1F, 0x00, 0x00, 0x04, 0x00}), data);
}

TEST(ScaleWaveTest, RefusesWhatIsNotPlainPcm) {
    struct Case {
        const char* what;
        Bytes wav;
    } cases[] = {
        {"compressed", MakeWave(2, 16, {1, 2}, false)},
        {"24-bit", MakeWave(1, 24, {1, 2, 3}, false)},
        {"not RIFF", Bytes{'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}},
        {"empty", Bytes{}},
    };
    for (Case& c : cases) {
        // Starts with one byte in it, so the test shows that a refusal empties the output.
        Bytes out{1};
        EXPECT_FALSE(ScaleWave(c.wav.data(), c.wav.size(), 64, out)) << c.what;
        EXPECT_TRUE(out.empty()) << c.what;
    }
    // A data chunk claiming more than the file holds.
    Bytes cut = MakeWave(1, 16, {1, 2, 3, 4}, false);
    // The chunk still claims 4 bytes while 2 are left.
    cut.resize(cut.size() - 2);
    Bytes out;
    EXPECT_FALSE(ScaleWave(cut.data(), cut.size(), 64, out));
    EXPECT_FALSE(ScaleWave(nullptr, 40, 64, out));
}
