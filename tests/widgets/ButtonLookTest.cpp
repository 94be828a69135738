#include <gtest/gtest.h>

#include "widgets/ButtonLook.h"

namespace {

struct LookCase {
    ButtonLook from;
    int requested;
    int frameCount;
    ButtonLook to;
};

class ButtonLookTransitions : public ::testing::TestWithParam<LookCase> {};

TEST_P(ButtonLookTransitions, GivesStateAndFrame) {
    const LookCase c = GetParam();
    const ButtonLook got = NextButtonLook(c.from, c.requested, c.frameCount);
    EXPECT_EQ(c.to.state, got.state);
    EXPECT_EQ(c.to.frame, got.frame);
}

INSTANTIATE_TEST_SUITE_P(Looks, ButtonLookTransitions, ::testing::Values(
    // A fresh image (state 5, frame 0): up shows frame 0, down frame 1.
    LookCase{{5, 0}, 0, 2, {0, 0}},
    LookCase{{5, 0}, 2, 2, {2, 1}},
    // The pushed and released faces of a two-frame button.
    LookCase{{0, 0}, 2, 2, {2, 1}},
    LookCase{{2, 1}, 0, 2, {0, 0}},
    LookCase{{2, 1}, 2, 2, {2, 1}},
    // Asking for 5 gives the up look, from anywhere, also from the latched look.
    LookCase{{2, 1}, 5, 2, {0, 0}},
    LookCase{{3, 1}, 5, 2, {0, 0}},
    LookCase{{3, 3}, 5, 4, {0, 0}},
    // Latched: 0 and 2 keep state 3 and the frame shown.
    LookCase{{3, 1}, 0, 2, {3, 1}},
    LookCase{{3, 0}, 2, 2, {3, 0}},
    LookCase{{3, 3}, 0, 4, {3, 3}},
    LookCase{{3, 3}, 2, 4, {3, 3}},
    // Reaching the latched look: a two-frame set keeps its frame, four frames show 3.
    LookCase{{2, 1}, 3, 2, {3, 1}},
    LookCase{{0, 0}, 3, 4, {3, 3}},
    // The extra look: only four-frame sets show it.
    LookCase{{2, 1}, 1, 2, {1, 1}},
    LookCase{{0, 0}, 1, 2, {1, 0}},
    LookCase{{0, 0}, 1, 4, {1, 1}},
    LookCase{{1, 1}, 2, 4, {2, 2}},
    // Any other frame count never changes the frame.
    LookCase{{0, 0}, 2, 1, {2, 0}},
    LookCase{{2, 4}, 0, 31, {0, 4}},
    // A look that no set shows changes the state only.
    LookCase{{0, 0}, 4, 4, {4, 0}}));

}  // namespace
