#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "imaging/CDIBImage.h"
#include "widgets/CButtonPulse.h"

// The next-page button's invitation: its timeline, what Step reports, and what it draws.

namespace {

const RECT kButton = {100, 60, 160, 119};

// Starts at one moment and steps every 10 ms, keeping the strength after each step.
std::vector<int> Strengths(CButtonPulse& pulse, DWORD from, DWORD to) {
    std::vector<int> seen;
    for (DWORD now = from; now <= to; now += 10) {
        pulse.Step(now);
        seen.push_back(pulse.Strength());
    }
    return seen;
}

int Rises(const std::vector<int>& strengths) {
    int rises = 0;
    int before = 0;
    for (int s : strengths) {
        rises += before == 0 && s > 0;
        before = s;
    }
    return rises;
}

// A 300 x 200 picture of one grey.
struct Grey : CDIBImage {
    Grey() : CDIBImage(32, 32) {
        Create(300, 200);
        for (int i = 0; i < GetPixelBytes(); ++i) GetPixels()[i] = 0x50;
    }
};

int32_t Pixel(const CDIBImage& image, int x, int y) {
    int32_t colour = -1;
    image.GetPixel(x, y, colour);
    return colour;
}

}  // namespace

TEST(ButtonPulse, WaitsThenPulsesThreeTimesToFullStrengthThenRests) {
    CButtonPulse pulse;
    pulse.Start(kButton, 5000);
    EXPECT_TRUE(pulse.IsActive());
    // Waiting: nothing shows and nothing is to be redrawn, however often it is asked.
    for (DWORD now = 1000; now < 5000; now += 10) ASSERT_FALSE(pulse.Step(now)) << now;
    EXPECT_EQ(0, pulse.Strength());

    const std::vector<int> strengths = Strengths(pulse, 5000, 5000 + 4000);
    EXPECT_EQ(CButtonPulse::kPulses, Rises(strengths));
    int peak = 0;
    for (int s : strengths) peak = std::max(peak, s);
    EXPECT_EQ(CButtonPulse::kSteps, peak);
    EXPECT_FALSE(pulse.IsActive());
    EXPECT_EQ(0, pulse.Strength());
    // At rest it does nothing at all, whenever asked.
    for (DWORD now = 9000; now < 60000; now += 997) EXPECT_FALSE(pulse.Step(now));
    EXPECT_FALSE(pulse.End());
}

TEST(ButtonPulse, StepReportsEveryChangeOfLookAndNoOther) {
    CButtonPulse pulse;
    pulse.Start(kButton, 0);
    int before = 0, changes = 0;
    for (DWORD now = 0; now < 3000; now += 7) {
        const bool changed = pulse.Step(now);
        EXPECT_EQ(pulse.Strength() != before, changed) << now;
        changes += changed;
        before = pulse.Strength();
    }
    EXPECT_GT(changes, 3 * 2 * CButtonPulse::kSteps / 2);
    EXPECT_EQ(0, before);
}

TEST(ButtonPulse, EndStopsItAtOnceAndSaysWhetherAGlowWasShowing) {
    const struct {
        const char* what;
        DWORD endAt;
        bool wasShowing;
    } cases[] = {
        {"while waiting", 500, false},
        {"in the middle of a pulse", 1000 + CButtonPulse::kSwell / 2, true},
        {"between two pulses", 1000 + CButtonPulse::kPeriod - 50, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CButtonPulse pulse;
        pulse.Start(kButton, 1000);
        for (DWORD now = 0; now <= c.endAt; now += 10) pulse.Step(now);
        EXPECT_EQ(c.wasShowing, pulse.End());
        EXPECT_FALSE(pulse.IsActive());
        EXPECT_EQ(0, Rises(Strengths(pulse, c.endAt, c.endAt + 4000)));
    }
}

TEST(ButtonPulse, GlowsGoldAroundTheButtonAndNothingBeyondItsArea) {
    CButtonPulse pulse;
    pulse.Start(kButton, 0);
    pulse.Step(CButtonPulse::kSwell / 2);
    ASSERT_EQ(CButtonPulse::kSteps, pulse.Strength());
    const Grey plain;
    Grey drawn;
    pulse.Draw(&drawn, nullptr);

    const RECT area = pulse.Area();
    EXPECT_EQ(kButton.left - CButtonPulse::kHalo, area.left);
    EXPECT_EQ(kButton.bottom + CButtonPulse::kHalo, area.bottom);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x) {
            const POINT p{x, y};
            if (!PtInRect(&area, p)) {
                ASSERT_EQ(Pixel(plain, x, y), Pixel(drawn, x, y)) << x << ", " << y;
            }
        }
    // Next to the button: strongly golden (red high, blue low); on the face: lighter.
    const int32_t beside = Pixel(drawn, kButton.left - 2, 80);
    EXPECT_GT(beside & 0xFF, 0xE0);
    EXPECT_LT(beside >> 16 & 0xFF, 0x30);
    EXPECT_GT(Pixel(drawn, 130, 90) & 0xFF, 0x50);
    // The glow fades out towards the edge of its area.
    EXPECT_LT(Pixel(drawn, area.left, 80) & 0xFF, beside & 0xFF);

    // Within a clip only.
    Grey clipped;
    const RECT clip{0, 0, 130, 200};
    pulse.Draw(&clipped, &clip);
    EXPECT_EQ(Pixel(drawn, kButton.left - 2, 80), Pixel(clipped, kButton.left - 2, 80));
    EXPECT_EQ(Pixel(plain, kButton.right + 2, 80), Pixel(clipped, kButton.right + 2, 80));

    // At rest it draws nothing.
    pulse.End();
    Grey rested;
    pulse.Draw(&rested, nullptr);
    EXPECT_EQ(Pixel(plain, kButton.left - 2, 80), Pixel(rested, kButton.left - 2, 80));
}
