#include "widgets/CButtonPulse.h"

#include <cmath>

#include "imaging/CDIBImage.h"
#include "widgets/Glow.h"

namespace {

const double kPi = 3.14159265358979323846;
// At full strength the face goes this far (of 256) towards white, a little only, or it
// would look faded like a button that cannot be pressed; the glow around the button
// goes this far towards gold.
const int kFaceAt256 = 40;
const int kGlowAt256 = 250;
const uint32_t kGold = 0xFFB000;

}  // namespace

void CButtonPulse::Start(const RECT& at, DWORD when) {
    End();
    button = at;
    start = when;
    active = true;
}

int CButtonPulse::StrengthAt(DWORD since) {
    if (since >= kPulses * kPeriod) return 0;
    const DWORD phase = since % kPeriod;
    if (phase >= kSwell) return 0;
    return static_cast<int>(std::lround(kSteps * std::sin(kPi * phase / kSwell)));
}

bool CButtonPulse::Step(DWORD now) {
    if (!active) return false;
    // Before the start the difference wraps to a huge number; a wait is not over yet.
    const DWORD since = now - start;
    if (static_cast<LONG>(since) < 0) return false;
    const int next = StrengthAt(since);
    if (since >= kPulses * kPeriod) active = false;
    if (next == strength) return false;
    strength = next;
    return true;
}

bool CButtonPulse::End() {
    const bool showing = strength > 0;
    active = false;
    strength = 0;
    return showing;
}

RECT CButtonPulse::Area() const {
    return RECT{button.left - kHalo, button.top - kHalo, button.right + kHalo, button.bottom + kHalo};
}

void CButtonPulse::Draw(CDIBImage* destination, const RECT* clip) const {
    if (strength <= 0) return;
    RECT board;
    destination->GetRect(board);
    DrawGlow(destination, button, kHalo, kFaceAt256 * strength / kSteps, kGlowAt256 * strength / kSteps, kGold,
             clip ? *clip : board);
}
