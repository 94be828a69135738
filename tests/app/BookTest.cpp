// The picture book's input through the controller: how it opens over the board, what a
// press on it does, the ways back, and that the board behind it is left alone.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "anim/CAnimDoc.h"
#include "anim/CAnimView.h"
#include "app/CAppController.h"
#include "app/Globals.h"
#include "game/ids/Commands.h"
#include "game/BookLayout.h"
#include "game/CPageSelector.h"
#include "game/CSoundEffects.h"
#include "game/ScreenImages.h"
#include "game/ScreenLayout.h"
#include "persistence/CInitialization.h"
#include "support/DialogAnswerer.h"
#include "support/TestWindow.h"
#include "widgets/DialogTemplate.h"

namespace {

// Counts the page saves written and read; stores nothing, so a page is built fresh.
struct CountingStore : CPageStore {
    void WriteSaveFile() override { ++writes; }
    bool OpenSaveFileRead() override {
        ++reads;
        return false;
    }
    int writes = 0;
    int reads = 0;
};

struct RecordingSound : CSoundOutput {
    int PlayResource(HINSTANCE, const char* name, unsigned) override {
        played.push_back(name);
        return 1;
    }
    std::vector<std::string> played;
};

// The right and bottom edges lie just outside the rectangle: the card test below still hits at
// right - 1 and bottom - 1, while a press at right misses.
POINT Middle(const BookRect& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// The centre of one cell of the label's strip. The same point also serves where the label must not
// answer: on the title, before the board's first paint and over the open book.
const POINT kOnTheLabel{pageLabelStrip.x + pageLabelStrip.cellWidth / 2, pageLabelStrip.y + pageLabelStrip.cellHeight / 2};

// Reads the button's own style bit. IsWindowVisible would also be false whenever a parent window
// is hidden, so it could not tell the button's state by itself.
bool Shown(HWND button) { return (GetWindowLongA(button, GWL_STYLE) & WS_VISIBLE) != 0; }

// The board on page 4 of a window with the board's five button windows, its saves
// counted.
struct BookFixture : ::testing::Test {
    void SetUp() override {
        FillDialogLayouts();
        CInitialization::showDirections = 0;
        // The document and the sound player are shared by the whole test program, while store and
        // sound die with the fixture. The old pointers are kept for TearDown; without putting them
        // back the globals would point at destroyed objects.
        previousStore = document.saveOps;
        document.saveOps = &store;
        previousSound = CSoundEffects::Instance()->SetOutput(&sound);
        // The page that the tests compare with afterwards to see whether a turn took place.
        CPageSelector::Instance()->page = 4;
        boardButtonGroup.CreateButtons(window.hwnd, boardButtonDefs());
        // Set by hand, which skips the title and the first paint. In ModeTitle and
        // ModeEnteringBoard the book refuses to open.
        controller.mode = CAppController::ModeBoard;
    }
    void TearDown() override {
        // The view is global, so a book left open or a piece left in the hand would reach the next
        // test.
        view.book.Close();
        view.CancelDrag(window.hwnd);
        controller.lock.Set(window.hwnd, false);
        for (int i = 0; i < boardButtonCount; ++i) {
            DestroyWindow(boardButtonDefs()[i].hwnd);
            // The button table is global too: a handle left in it would name a window that is
            // gone.
            boardButtonDefs()[i].hwnd = nullptr;
        }
        CSoundEffects::Instance()->SetOutput(previousSound);
        document.saveOps = previousStore;
        document.DeleteContents();
        CPageSelector::Instance()->page = 1;
    }

    // A click without movement: both handlers are called directly at the same point, with no
    // message loop in between, so whatever they post stays queued until TakePosted.
    void Press(POINT at) {
        controller.OnLButtonDown(window.hwnd, at.x, at.y);
        controller.OnLButtonUp(window.hwnd, at.x, at.y);
    }
    // Opens the book by its label and then clears the counters, because opening already saves the
    // page once; what a test counts afterwards comes from its own act. A failed ASSERT here leaves
    // only this helper, and the calling test goes on.
    void Open() {
        Press(kOnTheLabel);
        ASSERT_TRUE(controller.IsBookOpen());
        store.writes = store.reads = 0;
        sound.played.clear();
        window.TakePosted();
    }
    // Not the opposite of ButtonsHidden: with some buttons shown and others hidden both return
    // false, so a switch done halfway fails either check.
    bool ButtonsShown() {
        for (int i = 0; i < boardButtonCount; ++i)
            if (!Shown(boardButtonDefs()[i].hwnd)) return false;
        return true;
    }
    bool ButtonsHidden() {
        for (int i = 0; i < boardButtonCount; ++i)
            if (Shown(boardButtonDefs()[i].hwnd)) return false;
        return true;
    }

    CAppController controller;
    TestWindow window{1024, 768};
    // Deals with the picture dialogs the controller opens, so that no test waits for a user; the
    // number of entries in seen tells how many came up.
    DialogAnswerer answerer;
    CountingStore store;
    CPageStore* previousStore = nullptr;
    RecordingSound sound;
    CSoundOutput* previousSound = nullptr;
};

}  // namespace

// Each way starts from the board and must save exactly once, hide the buttons and leave the page
// at 4. The Escape at the end of a round brings the board back for the next one.
TEST_F(BookFixture, ThePageLabelOrHomeOpensTheBookOverTheBoardWithThePageSavedFirst) {
    const struct {
        const char* what;
        std::function<void(BookFixture&)> act;
    } ways[] = {
        {"a click on the label", [](BookFixture& f) { f.Press(kOnTheLabel); }},
        {"the label's corner", [](BookFixture& f) { f.Press(POINT{pageLabelStrip.x, pageLabelStrip.y}); }},
        {"Home, whose command it posts",
         [](BookFixture& f) {
             // Home only posts a command. Nothing dispatches the window's queue here, so the test
             // takes the messages out and hands the WM_COMMAND to the controller itself.
             f.controller.OnKeyDown(f.window.hwnd, VK_HOME);
             for (const MSG& m : f.window.TakePosted()) {
                 if (m.message == WM_COMMAND) {
                     EXPECT_EQ(1, f.controller.OnCommand(f.window.hwnd, LOWORD(m.wParam)));
                 }
             }
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        store.writes = 0;
        // From the second round on this also checks that closing the book brought the buttons
        // back.
        ASSERT_TRUE(ButtonsShown());
        way.act(*this);
        EXPECT_TRUE(controller.IsBookOpen());
        EXPECT_EQ(1, store.writes);
        EXPECT_TRUE(ButtonsHidden());
        EXPECT_EQ(4, CPageSelector::Instance()->page);
        controller.OnKeyDown(window.hwnd, VK_ESCAPE);
        ASSERT_FALSE(controller.IsBookOpen());
    }
}

TEST_F(BookFixture, NothingElseOpensIt) {
    // The point is captured by value because the returned function runs long after this call has
    // ended.
    const auto press = [](POINT at) { return [at](BookFixture& f) { f.Press(at); }; };
    const auto home = [](BookFixture& f) {
        f.controller.OnKeyDown(f.window.hwnd, VK_HOME);
        for (const MSG& m : f.window.TakePosted())
            if (m.message == WM_COMMAND) f.controller.OnCommand(f.window.hwnd, LOWORD(m.wParam));
    };
    // Goes past the key and the click straight to OpenBook, which shows that the mode is checked
    // there as well and not only where input comes in.
    const auto asked = [](BookFixture& f) { f.controller.OpenBook(f.window.hwnd); };
    // The misses lie right at the label's edge: x - 1 is the last column before it, and y +
    // cellHeight the first row below it, since its rows end at y + cellHeight - 1.
    const struct {
        const char* what;
        int mode;
        std::function<void(BookFixture&)> act;
    } cases[] = {
        {"beside the label", CAppController::ModeBoard, press({pageLabelStrip.x - 1, pageLabelStrip.y + 10})},
        {"below it", CAppController::ModeBoard,
         press({pageLabelStrip.x + 10, pageLabelStrip.y + pageLabelStrip.cellHeight})},
        {"the middle of the board", CAppController::ModeBoard, press({512, 300})},
        {"the label's place on the title", CAppController::ModeTitle, press(kOnTheLabel)},
        {"Home on the title", CAppController::ModeTitle, home},
        {"asked on the title", CAppController::ModeTitle, asked},
        {"the label before the board's first paint", CAppController::ModeEnteringBoard, press(kOnTheLabel)},
        {"Home before it", CAppController::ModeEnteringBoard, home},
        {"asked before it", CAppController::ModeEnteringBoard, asked},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        controller.mode = c.mode;
        c.act(*this);
        EXPECT_FALSE(controller.IsBookOpen());
        // The count is not cleared between the cases, so a save made by an earlier one would show
        // here too.
        EXPECT_EQ(0, store.writes);
        EXPECT_TRUE(ButtonsShown());
    }
}

TEST_F(BookFixture, ACardTurnsToItsPageAsAPageTurnDoes) {
    // The turns run 4, 17, 1, 30, 5 and then 23 below, so no card is ever that of the page shown,
    // which would just close the book. Pages 1 and 30 are the two ends of the range.
    for (int page : {17, 1, 30, 5}) {
        SCOPED_TRACE(page);
        Open();
        Press(Middle(BookCardRect(page)));
        EXPECT_FALSE(controller.IsBookOpen());
        EXPECT_EQ(page, CPageSelector::Instance()->page);
        // The page left is saved, the new one read from its save, with the page-turn sound.
        EXPECT_EQ(1, store.writes);
        EXPECT_EQ(1, store.reads);
        // Comparing the whole list also rules out a second sound. The sound is expected right
        // after the press, with no call to OnQueueEmpty.
        EXPECT_EQ(std::vector<std::string>{CSoundEffects::ResourceName(SoundChangePage)}, sound.played);
        EXPECT_TRUE(ButtonsShown());
        // Closing the book must not be taken for closing the game.
        EXPECT_TRUE(IsWindow(window.hwnd));
    }
    // Its corners are the card's too.
    Open();
    // The last pixel inside the card, as right and bottom themselves are outside it.
    const BookRect c = BookCardRect(23);
    Press(POINT{c.right - 1, c.bottom - 1});
    EXPECT_EQ(23, CPageSelector::Instance()->page);
}

// The page stays at 4 through every round, which is what makes the last row, the card of page 4, a
// way back and not a turn.
TEST_F(BookFixture, EscapeHomeOrAClickBesideTheCardsGoesBackToThePageAsItWas) {
    // Cards 1 and 2 stand side by side, so the point halfway between the right edge of one and the
    // left edge of the other falls into the gap.
    const BookRect first = BookCardRect(1), next = BookCardRect(2);
    const struct {
        const char* what;
        bool lock;
        std::function<void(BookFixture&)> act;
    } ways[] = {
        {"Escape", false, [](BookFixture& f) { f.controller.OnKeyDown(f.window.hwnd, VK_ESCAPE); }},
        {"Escape under the child lock", true, [](BookFixture& f) { f.controller.OnKeyDown(f.window.hwnd, VK_ESCAPE); }},
        {"Home again", false, [](BookFixture& f) { f.controller.OnKeyDown(f.window.hwnd, VK_HOME); }},
        {"the top left corner", false, [](BookFixture& f) { f.Press(POINT{2, 2}); }},
        {"between two cards", false, [&](BookFixture& f) { f.Press(POINT{(first.right + next.left) / 2, first.top + 20}); }},
        {"just off a card", false, [&](BookFixture& f) { f.Press(POINT{first.right, first.top + 20}); }},
        {"where the label was", false, [](BookFixture& f) { f.Press(kOnTheLabel); }},
        {"under the child lock", true, [](BookFixture& f) { f.Press(POINT{2, 2}); }},
        {"the card of the page shown", false, [](BookFixture& f) { f.Press(Middle(BookCardRect(4))); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        // Set before the book is opened, so the rows with the lock also show that the label still
        // opens the book while it is on.
        controller.lock.Set(window.hwnd, way.lock);
        Open();
        way.act(*this);
        EXPECT_FALSE(controller.IsBookOpen());
        EXPECT_EQ(4, CPageSelector::Instance()->page);
        // Not a page turn: nothing saved or read again, no sound.
        EXPECT_EQ(0, store.writes);
        EXPECT_EQ(0, store.reads);
        EXPECT_TRUE(sound.played.empty());
        EXPECT_TRUE(ButtonsShown());
        // On the bare board Escape destroys the window at once. With the book open the same key
        // may only close the book.
        EXPECT_TRUE(IsWindow(window.hwnd));
        controller.lock.Set(window.hwnd, false);
    }
}

TEST_F(BookFixture, BehindTheBookTheBoardsKeysAndButtonsDoNothing) {
    Open();
    for (unsigned key : {unsigned(VK_NEXT), unsigned(VK_PRIOR), unsigned(VK_UP), unsigned(VK_DOWN), unsigned('C'),
                         unsigned('I'), unsigned('Q')}) {
        SCOPED_TRACE(key);
        // These keys, apart from the lock's own rules, post a command on the bare board; here the
        // queue must stay empty after each.
        controller.OnKeyDown(window.hwnd, key);
        EXPECT_TRUE(window.TakePosted().empty());
    }
    for (int id : {int(ID_QUIT), int(ID_INFO), int(ID_PREVPAGE), int(ID_NEXTPAGE), int(ID_CLEAR)}) {
        SCOPED_TRACE(id);
        // On the board ID_INFO, ID_PREVPAGE, ID_NEXTPAGE and ID_CLEAR return 1, so 0 means
        // refused. ID_QUIT returns 0 in any case; for it the empty queue below is the real check,
        // as it would post WM_CLOSE.
        EXPECT_EQ(0, controller.OnCommand(window.hwnd, id));
        EXPECT_TRUE(window.TakePosted().empty());
    }
    EXPECT_TRUE(controller.IsBookOpen());
    EXPECT_EQ(4, CPageSelector::Instance()->page);
    EXPECT_EQ(0, store.writes);
    EXPECT_TRUE(DialogAnswerer::seen.empty());
    EXPECT_TRUE(sound.played.empty());
    // The music switch is no board key: it works over the book as everywhere.
    controller.OnKeyDown(window.hwnd, 'M');
    bool music = false;
    // The command is only looked for, not carried out, so the switch itself stays as it was.
    for (const MSG& m : window.TakePosted()) music = music || (m.message == WM_COMMAND && LOWORD(m.wParam) == ID_MUSIC);
    EXPECT_TRUE(music);
}

TEST_F(BookFixture, APieceCarriedGoesBackAsTheLabelOpensTheBook) {
    // There is no scene here, so the hand is filled directly: a press and a release at the same
    // point leave the piece carried, and dragging is set to match.
    view.dragging = 1;
    view.carry.Press(10, 10);
    view.carry.Release(10, 10, true);
    ASSERT_TRUE(view.carry.IsCarrying());
    // One click has to do both: put the piece back and open the book, not drop the piece on the
    // label.
    Press(kOnTheLabel);
    EXPECT_TRUE(controller.IsBookOpen());
    EXPECT_FALSE(view.carry.IsCarrying());
    EXPECT_EQ(0, view.dragging);
}

// The ending picture lies over the page, and the page is saved as on any close.
TEST_F(BookFixture, ClosingTheGameFromTheBookShowsThePageBehindTheEndingPicture) {
    Open();
    // Starts as true so that the check below also fails when no dialog comes up and whileShown
    // never runs.
    bool openUnderThePicture = true;
    DialogAnswerer::whileShown = [&] { openUnderThePicture = view.book.IsOpen(); };
    // OnClose destroys the window it is given. A second one is used because the fixture's window
    // is still needed in TearDown.
    TestWindow main(1024, 768);
    controller.OnClose(main.hwnd);
    EXPECT_EQ(1u, DialogAnswerer::seen.size());
    EXPECT_FALSE(openUnderThePicture);
    EXPECT_FALSE(controller.IsBookOpen());
    // Open cleared the count, so this one save comes from the closing and not from the opening of
    // the book.
    EXPECT_EQ(1, store.writes);
    EXPECT_FALSE(IsWindow(main.hwnd));
}

// The fresh start's question lies over the page too, whose new cards the book could not show.
TEST_F(BookFixture, AFreshStartAskedOverTheBookAsksOverThePage) {
    Open();
    // The answer is no, so the page shown must still be 4 when the question is gone.
    DialogAnswerer::answer = IDNO;
    bool openUnderThePicture = true;
    DialogAnswerer::whileShown = [&] { openUnderThePicture = view.book.IsOpen(); };
    controller.StartAfresh(window.hwnd);
    EXPECT_EQ(1u, DialogAnswerer::seen.size());
    EXPECT_FALSE(openUnderThePicture);
    EXPECT_FALSE(controller.IsBookOpen());
    EXPECT_TRUE(ButtonsShown());
    EXPECT_EQ(4, CPageSelector::Instance()->page);
}
