// The grown-ups' picture worked out on the settings alone: where its buttons lie, what
// each row shows chosen and what a press on each button changes.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "game/ids/VolumeLevel.h"
#include "game/GrownUpsChoices.h"
#include "game/GrownUpsLayout.h"

namespace {

// Boxes that only share an edge do not overlap: one from 0 with width 10 and one starting at 10
// count as apart.
bool Overlap(const GrownUpsBox& a, const GrownUpsBox& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool Inside(const GrownUpsBox& box, int width, int height) {
    return box.x >= 0 && box.y >= 0 && box.x + box.width <= width && box.y + box.height <= height;
}

// In order: the music switch, the music and sounds volumes, three on/off settings and the bedtime
// minutes, where 0 is never.
const GrownUpsSettings kFirstRun = {1, VolumeLoud, VolumeLoud, 0, 0, 0, 0};

const GrownUpsButton& Button(int row, int value) {
    for (const GrownUpsButton& b : grownUpsButtons)
        if (b.row == row && b.value == value) return b;
    // A miss fails the test but still returns a real button, so the caller's reference stays
    // valid.
    ADD_FAILURE() << "no button for row " << row << " value " << value;
    return grownUpsButtons[0];
}

// The buttons a settings value shows chosen.
std::set<std::pair<int, int>> Chosen(const GrownUpsSettings& s) {
    // Keeping row and value together means that a row with two buttons chosen, or none, shows up
    // as a difference between sets.
    std::set<std::pair<int, int>> chosen;
    for (const GrownUpsButton& b : grownUpsButtons)
        if (GrownUpsIsChosen(s, b)) chosen.insert({b.row, b.value});
    return chosen;
}

}  // namespace

TEST(GrownUpsLayoutTest, EveryRowHasItsValuesOnceInButtonsThatLieApartOnThePicture) {
    const std::set<std::pair<int, int>> expected = {
        {GrownUpsMusic, 0},    {GrownUpsMusic, 1},    {GrownUpsMusic, 2},    {GrownUpsMusic, 3},
        {GrownUpsSounds, 0},   {GrownUpsSounds, 1},   {GrownUpsSounds, 2},   {GrownUpsSounds, 3},
        {GrownUpsScreen, 0},   {GrownUpsScreen, 1},   {GrownUpsLock, 0},     {GrownUpsLock, 1},
        {GrownUpsHelp, 0},     {GrownUpsHelp, 1},     {GrownUpsBedtime, 0},  {GrownUpsBedtime, 10},
        {GrownUpsBedtime, 20}, {GrownUpsBedtime, 30}, {GrownUpsFresh, 1},
    };
    std::set<std::pair<int, int>> found;
    std::set<int> ids;
    for (const GrownUpsButton& b : grownUpsButtons) {
        SCOPED_TRACE(b.upFace);
        // insert() reports false for a pair already there, which catches a value given twice in
        // one row and, on the next line, an id used twice.
        EXPECT_TRUE(found.insert({b.row, b.value}).second);
        EXPECT_TRUE(ids.insert(b.id).second);
        // Compared by address: the lookup must return the table's own entry.
        EXPECT_EQ(&b, GrownUpsButtonById(b.id));
        EXPECT_TRUE(Inside(b.box, grownUpsWidth, grownUpsHeight));
        // The dialog template places controls in two-pixel units.
        EXPECT_EQ(0, b.box.x % 2 + b.box.y % 2 + b.box.width % 2 + b.box.height % 2);
        EXPECT_FALSE(Overlap(b.box, grownUpsOk));
        EXPECT_FALSE(Overlap(b.box, grownUpsWords));
        for (const GrownUpsButton& other : grownUpsButtons) {
            if (&other == &b) continue;
            EXPECT_FALSE(Overlap(b.box, other.box)) << other.upFace;
        }
        EXPECT_STRNE(b.upFace, b.onFace);
    }
    EXPECT_EQ(expected, found);
    // The ids just below and just past the range of grownUpsButtonCount numbers belong to no
    // button.
    EXPECT_EQ(nullptr, GrownUpsButtonById(grownUpsFirstId - 1));
    EXPECT_EQ(nullptr, GrownUpsButtonById(grownUpsFirstId + grownUpsButtonCount));
    EXPECT_TRUE(Inside(grownUpsOk, grownUpsWidth, grownUpsHeight));
    EXPECT_TRUE(Inside(grownUpsWords, grownUpsWidth, grownUpsHeight));
    EXPECT_FALSE(Overlap(grownUpsOk, grownUpsWords));
}

TEST(GrownUpsLayoutTest, TheGearIsFoundWhereverTheAboutPictureIsShownAndNowhereElse) {
    const GrownUpsBox& g = aboutGear;
    EXPECT_TRUE(Inside(g, aboutPictureSize, aboutPictureSize));
    // Clear of the About picture's OK button (128 x 50 at (114, 296)).
    EXPECT_FALSE(Overlap(g, GrownUpsBox{114, 296, 128, 50}));
    const struct {
        int width, height;
    } sizes[] = {{360, 360}, {720, 720}, {337, 337}, {480, 360}};
    // The last size is not square, so width and height have to be scaled separately.
    for (const auto& s : sizes) {
        SCOPED_TRACE(::testing::Message() << s.width << " x " << s.height);
        auto at = [&](double x, double y) {
            // Turns a point in the picture's own units into one on the picture as shown. int()
            // cuts to whole pixels, moving the point left and up by less than one, so the probe
            // just inside the corner is the closest test of the scaling.
            return AboutGearAt(int(x * s.width / aboutPictureSize), int(y * s.height / aboutPictureSize), s.width,
                               s.height);
        };
        EXPECT_TRUE(at(g.x + g.width / 2.0, g.y + g.height / 2.0));
        EXPECT_TRUE(at(g.x + 1, g.y + 1));
        EXPECT_FALSE(at(g.x - 4, g.y + g.height / 2.0));
        EXPECT_FALSE(at(g.x + g.width / 2.0, g.y - 4));
        EXPECT_FALSE(at(180, 321));  // the OK button
        EXPECT_FALSE(at(20, 20));
    }
    // A picture of no size must answer no, and so must a point to the left of the picture.
    EXPECT_FALSE(AboutGearAt(g.x + 2, g.y + 2, 0, 0));
    EXPECT_FALSE(AboutGearAt(-1, g.y + 2, 360, 360));
}

TEST(GrownUpsChoicesTest, EachRowShowsOneValueChosenAndTheFreshStartNone) {
    const struct {
        const char* what;
        GrownUpsSettings settings;
        std::set<std::pair<int, int>> chosen;
    } cases[] = {
        {"first run", kFirstRun,
         {{GrownUpsMusic, 3}, {GrownUpsSounds, 3}, {GrownUpsScreen, 0}, {GrownUpsLock, 0}, {GrownUpsHelp, 0},
          {GrownUpsBedtime, 0}}},
        {"all changed", {1, VolumeQuiet, VolumeMedium, 1, 1, 1, 20},
         {{GrownUpsMusic, 1}, {GrownUpsSounds, 2}, {GrownUpsScreen, 1}, {GrownUpsLock, 1}, {GrownUpsHelp, 1},
          {GrownUpsBedtime, 20}}},
        // The M key's switch off: the music shows off whatever its volume.
        {"music switched off", {0, VolumeMedium, VolumeOff, 0, 0, 0, 30},
         {{GrownUpsMusic, 0}, {GrownUpsSounds, 0}, {GrownUpsScreen, 0}, {GrownUpsLock, 0}, {GrownUpsHelp, 0},
          {GrownUpsBedtime, 30}}},
        {"music at volume off", {1, VolumeOff, VolumeQuiet, 0, 0, 0, 10},
         {{GrownUpsMusic, 0}, {GrownUpsSounds, 1}, {GrownUpsScreen, 0}, {GrownUpsLock, 0}, {GrownUpsHelp, 0},
          {GrownUpsBedtime, 10}}},
        // Bedtime minutes the buttons do not have count as never, as the game takes them.
        {"an odd bedtime", {1, VolumeLoud, VolumeLoud, 0, 0, 0, 15},
         {{GrownUpsMusic, 3}, {GrownUpsSounds, 3}, {GrownUpsScreen, 0}, {GrownUpsLock, 0}, {GrownUpsHelp, 0},
          {GrownUpsBedtime, 0}}},
    };
    // The music row joins two settings: the switch off with a medium volume shows 0, and the
    // switch on with the volume off shows 0 as well. A bedtime of 15 also shows as 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.chosen, Chosen(c.settings));
        // No button has the value -1, so nothing in the fresh start's row can match it.
        EXPECT_EQ(-1, GrownUpsShownValue(c.settings, GrownUpsFresh));
    }
}

TEST(GrownUpsChoicesTest, APressChangesItsOwnSettingOnlyAndShowsItChosen) {
    for (const GrownUpsButton& b : grownUpsButtons) {
        // The fresh start has no value to keep, so it is left to a test of its own below.
        if (b.row == GrownUpsFresh) continue;
        SCOPED_TRACE(b.upFace);
        // From every other value of its row to this one.
        for (const GrownUpsButton& from : grownUpsButtons) {
            if (from.row != b.row || &from == &b) continue;
            GrownUpsSettings s = kFirstRun;
            // The result is not checked, because the first run may already have this value, and
            // then nothing changes.
            GrownUpsChoose(s, from);
            const GrownUpsSettings before = s;
            // From music off to loud, the stored volume is loud already, so the switch alone makes
            // the press count as a change.
            EXPECT_TRUE(GrownUpsChoose(s, b));
            EXPECT_TRUE(GrownUpsIsChosen(s, b));
            EXPECT_FALSE(GrownUpsIsChosen(s, from));
            // The other rows are compared by what they show, so a press that reached into another
            // row would be seen.
            for (int row = 0; row < GrownUpsRowCount; ++row) {
                if (row == b.row) continue;
                EXPECT_EQ(GrownUpsShownValue(before, row), GrownUpsShownValue(s, row)) << row;
            }
            // Pressed again, nothing changes.
            EXPECT_FALSE(GrownUpsChoose(s, b));
        }
    }
}

TEST(GrownUpsChoicesTest, MusicOffTurnsTheSwitchOffAndKeepsTheVolumeForItsReturn) {
    GrownUpsSettings s = {1, VolumeMedium, VolumeLoud, 0, 0, 0, 0};
    // Off touches the switch alone: on at medium becomes off at medium.
    EXPECT_TRUE(GrownUpsChoose(s, Button(GrownUpsMusic, 0)));
    EXPECT_EQ(0, s.musicOn);
    EXPECT_EQ(VolumeMedium, s.musicVolume);
    // A volume button sets both the switch and the volume in one press.
    EXPECT_TRUE(GrownUpsChoose(s, Button(GrownUpsMusic, 1)));
    EXPECT_EQ(1, s.musicOn);
    EXPECT_EQ(VolumeQuiet, s.musicVolume);
    // Off by the M key, loud on the picture: on again, at loud.
    s.musicOn = 0;
    EXPECT_TRUE(GrownUpsChoose(s, Button(GrownUpsMusic, 3)));
    EXPECT_EQ(1, s.musicOn);
    EXPECT_EQ(VolumeLoud, s.musicVolume);
}

TEST(GrownUpsChoicesTest, TheFreshStartChangesNoSetting) {
    GrownUpsSettings s = {1, VolumeQuiet, VolumeMedium, 1, 1, 1, 20};
    EXPECT_FALSE(GrownUpsChoose(s, Button(GrownUpsFresh, 1)));
    // The music is on here, so the rows shown would also reveal a change to its volume.
    EXPECT_EQ(Chosen(GrownUpsSettings{1, VolumeQuiet, VolumeMedium, 1, 1, 1, 20}), Chosen(s));
}
