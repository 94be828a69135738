#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "game/ids/DialogLayout.h"
#include "widgets/DialogTemplate.h"

namespace {

uint16_t Word(const std::vector<uint8_t>& t, size_t at) {
    uint16_t v;
    std::memcpy(&v, &t[at], 2);
    return v;
}
uint32_t Dword(const std::vector<uint8_t>& t, size_t at) {
    uint32_t v;
    std::memcpy(&v, &t[at], 4);
    return v;
}
std::wstring String(const std::vector<uint8_t>& t, size_t at) {
    std::wstring s;
    for (uint16_t c; (c = Word(t, at)) != 0; at += 2) s += static_cast<wchar_t>(c);
    return s;
}

struct TemplateCase {
    int layout, bx, by;
    uint16_t cx, cy;                          // dialog units
    uint16_t itemX, itemY, itemCx, itemCy;    // dialog units
};

// Two layouts of one button each, in table units, as the game's are made.
const DialogItemDef smallItems[] = {
    {57, 148, 64, 25, IDOK, WS_VISIBLE | BS_OWNERDRAW, L"BUTTON", L"&OK", 0, {}},
    {0, 0, 0, 0, 0, 0, nullptr, nullptr, 0, {}},
};
const DialogItemDef wideItems[] = {
    {225, 348, 62, 26, IDOK, WS_VISIBLE | BS_OWNERDRAW, L"BUTTON", L"&OK", 0, {}},
    {0, 0, 0, 0, 0, 0, nullptr, nullptr, 0, {}},
};
const DialogLayout testLayouts[] = {
    {{WS_POPUP, 0, 0, 0, 180, 180, L"", L"", L"", 0, L""}, smallItems},
    {{WS_POPUP, 0, 0, 0, 512, 384, L"", L"", L"", 0, L""}, wideItems},
};

class DialogTemplateLayout : public ::testing::TestWithParam<TemplateCase> {};

TEST_P(DialogTemplateLayout, WritesHeaderAndOneAlignedButton) {
    const TemplateCase c = GetParam();
    std::vector<uint8_t> t(DialogTemplateBytes, 0);
    const size_t used = WriteDialogTemplate(testLayouts[c.layout], c.bx, c.by, t.data(), t.size());

    // DLGTEMPLATE: style, extended style, item count, x, y, cx, cy.
    EXPECT_EQ(uint32_t(WS_POPUP), Dword(t, 0));
    EXPECT_EQ(0u, Dword(t, 4));
    EXPECT_EQ(1, Word(t, 8));
    EXPECT_EQ(0, Word(t, 10));
    EXPECT_EQ(0, Word(t, 12));
    EXPECT_EQ(c.cx, Word(t, 14));
    EXPECT_EQ(c.cy, Word(t, 16));
    // Menu, class and title: one zero each, so the header is 24 bytes.
    EXPECT_EQ(0, Word(t, 18));
    EXPECT_EQ(0, Word(t, 20));
    EXPECT_EQ(0, Word(t, 22));

    // DLGITEMTEMPLATE at offset 24.
    EXPECT_EQ(uint32_t(WS_CHILD | WS_VISIBLE | BS_OWNERDRAW), Dword(t, 24));
    EXPECT_EQ(0x5000000Bu, Dword(t, 24));
    EXPECT_EQ(0u, Dword(t, 28));
    EXPECT_EQ(c.itemX, Word(t, 32));
    EXPECT_EQ(c.itemY, Word(t, 34));
    EXPECT_EQ(c.itemCx, Word(t, 36));
    EXPECT_EQ(c.itemCy, Word(t, 38));
    EXPECT_EQ(IDOK, Word(t, 40));
    EXPECT_EQ(L"BUTTON", String(t, 42));
    EXPECT_EQ(L"&OK", String(t, 42 + 14));
    EXPECT_EQ(0, Word(t, 42 + 14 + 8));  // no creation data
    EXPECT_EQ(24u + 18 + 14 + 8 + 2, used);
}

// 8 x 16 keeps the table values; 10 x 20 scales them down, truncating.
INSTANTIATE_TEST_SUITE_P(BaseUnits, DialogTemplateLayout, ::testing::Values(
    TemplateCase{0, 8, 16, 180, 180, 57, 148, 64, 25},
    TemplateCase{0, 10, 20, 144, 144, 45, 118, 51, 20},
    TemplateCase{1, 8, 16, 512, 384, 225, 348, 62, 26},
    TemplateCase{1, 10, 20, 409, 307, 180, 278, 49, 20}));

// The dialogs and their buttons come out where their pictures have them, in pixels,
// whatever the system's base units: the game's layouts at the places the generator drew.
TEST(DialogTemplate, DialogsAndButtonsLieAtTheirPlacesWhateverTheBaseUnits) {
    FillDialogLayouts();
    // The grown-ups' picture covers the screen; its buttons come from a table of its own.
    const struct {
        int n;
        DialogPlace p;
        bool button;
    } layouts[] = {{DialogLayoutOk, okDialogPlace, true},
                   {DialogLayoutQuit, quitDialogPlace, true},
                   {DialogLayoutGrownUps, {screenWidth, screenHeight, 0, 0, 0, 0}, false}};
    static_assert(sizeof layouts / sizeof layouts[0] == DialogLayoutCount, "every layout");
    // Pixels = dialog units x bx / 4 horizontally and x by / 8 vertically.
    const int units[][2] = {{6, 13}, {8, 16}, {10, 20}, {12, 24}};
    for (const auto& [n, p, button] : layouts) {
        for (const auto& u : units) {
            SCOPED_TRACE(testing::Message() << "layout " << n << ", units " << u[0] << " x " << u[1]);
            std::vector<uint8_t> t(DialogTemplateBytes, 0);
            ASSERT_NE(0u, WriteDialogTemplate(dialogLayouts()[n], u[0], u[1], t.data(), t.size()));
            const int across = u[0] / 4 + 1, down = u[1] / 8 + 1;  // one unit's rounding
            EXPECT_NEAR(p.width, Word(t, 14) * u[0] / 4, across);
            EXPECT_NEAR(p.height, Word(t, 16) * u[1] / 8, down);
            if (!button) continue;
            EXPECT_NEAR(p.buttonX, Word(t, 32) * u[0] / 4, across);
            EXPECT_NEAR(p.buttonY, Word(t, 34) * u[1] / 8, down);
            EXPECT_NEAR(p.buttonWidth, Word(t, 36) * u[0] / 4, across);
            EXPECT_NEAR(p.buttonHeight, Word(t, 38) * u[1] / 8, down);
        }
    }
}

TEST(DialogTemplate, FontFollowsTheTitleOnlyWithSetFont) {
    static const DialogItemDef items[] = {
        {1, 2, 3, 4, 7, WS_VISIBLE, L"STATIC", L"x", 0, {}},
        {10, 20, 30, 40, 8, WS_VISIBLE, L"BUTTON", L"", 0, {}},
        {0, 0, 0, 0, 0, 0, nullptr, nullptr, 0, {}},
    };
    DialogLayout layout = {{WS_POPUP | DS_SETFONT, 0, 5, 6, 80, 32, L"", L"", L"Hi", 9, L"Tahoma"}, items};
    std::vector<uint8_t> t(DialogTemplateBytes, 0);
    const size_t used = WriteDialogTemplate(layout, 8, 16, t.data(), t.size());
    EXPECT_EQ(2, Word(t, 8));
    EXPECT_EQ(5, Word(t, 10));
    EXPECT_EQ(6, Word(t, 12));
    EXPECT_EQ(L"Hi", String(t, 22));
    EXPECT_EQ(9, Word(t, 28));
    EXPECT_EQ(L"Tahoma", String(t, 30));
    // Header ends at 30 + 14 = 44, already aligned; first item is 18 + 14 + 4 + 2 = 38
    // bytes long, so the second starts at 84 (82 rounded up to a multiple of 4).
    EXPECT_EQ(uint32_t(WS_CHILD | WS_VISIBLE), Dword(t, 44));
    EXPECT_EQ(7, Word(t, 44 + 16));
    EXPECT_EQ(0, Word(t, 82));
    EXPECT_EQ(uint32_t(WS_CHILD | WS_VISIBLE), Dword(t, 84));
    EXPECT_EQ(10, Word(t, 84 + 8));
    EXPECT_EQ(8, Word(t, 84 + 16));
    EXPECT_EQ(L"BUTTON", String(t, 84 + 18));
    EXPECT_EQ(84u + 18 + 14 + 2 + 2, used);
}

TEST(DialogTemplate, LayoutWithoutItemListHasNoItems) {
    DialogLayout layout = {dialogLayouts()[0].def, nullptr};
    std::vector<uint8_t> t(DialogTemplateBytes, 0);
    EXPECT_EQ(24u, WriteDialogTemplate(layout, 8, 16, t.data(), t.size()));
    EXPECT_EQ(0, Word(t, 8));
}

TEST(DialogTemplate, TooSmallBufferGivesNothing) {
    FillDialogLayouts();
    std::vector<uint8_t> t(64, 0);  // the OK layout needs 66 bytes
    EXPECT_EQ(0u, WriteDialogTemplate(dialogLayouts()[0], 8, 16, t.data(), t.size()));
}

TEST(DialogTemplate, BuildUsesTheSystemFontUnits) {
    FillDialogLayouts();
    const LONG units = GetDialogBaseUnits();
    HGLOBAL memory = BuildDialogTemplate(1);
    ASSERT_NE(nullptr, memory);
    std::vector<uint8_t> t(static_cast<uint8_t*>(memory), static_cast<uint8_t*>(memory) + 64);
    EXPECT_EQ(512 * 8 / LOWORD(units), Word(t, 14));
    EXPECT_EQ(384 * 16 / HIWORD(units), Word(t, 16));
    EXPECT_EQ(1, Word(t, 8));
    GlobalFree(memory);
    EXPECT_EQ(nullptr, BuildDialogTemplate(DialogLayoutCount));
    EXPECT_EQ(nullptr, BuildDialogTemplate(-1));
}

}  // namespace
