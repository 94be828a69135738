#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "app/CAppController.h"
#include "app/CCursorSet.h"
#include "game/ids/Commands.h"
#include "app/Globals.h"
#include "anim/CAnimDoc.h"
#include "anim/CAnimView.h"
#include "base/Log.h"
#include "screens/CBoardScreen.h"
#include "game/CPageSelector.h"
#include "game/CSoundEffects.h"
#include "game/ScreenImages.h"
#include "screens/CTitleScreen.h"
#include "music/CMusicPlayer.h"
#include "persistence/CInitialization.h"
#include "persistence/CResourceFile.h"
#include "support/DialogAnswerer.h"
#include "support/LogFile.h"
#include "support/TestFiles.h"
#include "support/TestWindow.h"
#include "widgets/ButtonSubclass.h"
#include "widgets/DialogTemplate.h"

namespace {

using Mode = CAppController::Mode;

// Commands the controller posted to the window, in order; other messages are dropped.
std::vector<int> PostedCommands(TestWindow& window) {
    std::vector<int> ids;
    for (const MSG& message : window.TakePosted())
        if (message.message == WM_COMMAND) ids.push_back(LOWORD(message.wParam));
    return ids;
}

bool Posted(TestWindow& window, UINT id) {
    for (const MSG& message : window.TakePosted())
        if (message.message == id) return true;
    return false;
}

struct ControllerFixture : ::testing::Test {
    void SetUp() override {
        currentScreen = previousScreen = nullptr;
        std::remove("log.txt");
        FillDialogLayouts();
        CInitialization::showDirections = 0;  // a test that wants the directions says so
    }
    void TearDown() override {
        currentScreen = previousScreen = nullptr;
        logEnabled = 0;
        std::remove("log.txt");
    }
    CAppController controller;
    TestWindow window;
    DialogAnswerer answerer;
};

bool SameSize(SIZE a, SIZE b) { return a.cx == b.cx && a.cy == b.cy; }

TEST_F(ControllerFixture, StartsOnTheTitleWithTheSharedCursorSet) {
    EXPECT_EQ(CAppController::ModeTitle, controller.mode);
    EXPECT_EQ(CCursorSet::Instance(), controller.cursors);
    EXPECT_EQ(CSoundEffects::Instance(), controller.sounds);
}

struct KeyCase {
    int mode;
    unsigned key;
    std::vector<int> commands;  // what the key posts
};

// Every key of the game in every mode, and a few that mean nothing.
const KeyCase kKeyCases[] = {
    {Mode::ModeTitle, VK_RETURN, {ID_PLAY}},
    {Mode::ModeTitle, VK_SPACE, {ID_PLAY}},
    {Mode::ModeTitle, VK_ESCAPE, {}},
    {Mode::ModeTitle, 'Q', {}},
    {Mode::ModeTitle, 'C', {}},
    {Mode::ModeTitle, 'I', {}},
    {Mode::ModeTitle, VK_UP, {}},
    {Mode::ModeTitle, VK_DOWN, {}},
    {Mode::ModeTitle, VK_PRIOR, {}},
    {Mode::ModeTitle, VK_NEXT, {}},
    {Mode::ModeTitle, 'M', {ID_MUSIC}},
    {Mode::ModeTitle, VK_HOME, {}},
    {Mode::ModeEnteringBoard, VK_RETURN, {}},
    {Mode::ModeEnteringBoard, VK_SPACE, {}},
    {Mode::ModeEnteringBoard, VK_ESCAPE, {}},
    {Mode::ModeEnteringBoard, 'Q', {}},
    {Mode::ModeEnteringBoard, VK_NEXT, {}},
    {Mode::ModeEnteringBoard, 'M', {}},
    {Mode::ModeEnteringBoard, VK_HOME, {}},
    {Mode::ModeBoard, VK_PRIOR, {ID_PREVPAGE}},
    {Mode::ModeBoard, VK_UP, {ID_PREVPAGE}},
    {Mode::ModeBoard, VK_NEXT, {ID_NEXTPAGE}},
    {Mode::ModeBoard, VK_DOWN, {ID_NEXTPAGE}},
    {Mode::ModeBoard, 'C', {ID_CLEAR}},
    {Mode::ModeBoard, 'I', {ID_INFO}},
    {Mode::ModeBoard, 'Q', {ID_QUIT}},
    {Mode::ModeBoard, 'M', {ID_MUSIC}},
    {Mode::ModeBoard, VK_HOME, {ID_BOOK}},
    {Mode::ModeBoard, VK_RETURN, {}},
    {Mode::ModeBoard, VK_SPACE, {}},
    {Mode::ModeBoard, VK_LEFT, {}},
    {Mode::ModeBoard, VK_RIGHT, {}},
    {Mode::ModeBoard, 'X', {}},
};

TEST_F(ControllerFixture, KeysPostTheirCommandsOnlyInTheirMode) {
    for (const KeyCase& c : kKeyCases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " key " << c.key);
        controller.mode = c.mode;
        controller.OnKeyDown(window.hwnd, c.key);
        EXPECT_EQ(c.commands, PostedCommands(window));
        EXPECT_TRUE(IsWindow(window.hwnd));
        EXPECT_EQ(c.mode, controller.mode);
    }
}

// Counts the page saves the document asks for; stores nothing.
struct CountingStore : CPageStore {
    void WriteSaveFile() override { ++writes; }
    bool OpenSaveFileRead() override { return false; }
    int writes = 0;
};

// What the drops saved stays; Escape itself saves nothing.
TEST_F(ControllerFixture, EscapeOnTheBoardDestroysTheWindowAtOnce) {
    CountingStore store;
    CPageStore* const previous = document.saveOps;
    document.saveOps = &store;
    controller.mode = CAppController::ModeBoard;
    controller.OnKeyDown(window.hwnd, VK_ESCAPE);
    EXPECT_FALSE(IsWindow(window.hwnd));
    EXPECT_EQ(0, store.writes);
    document.saveOps = previous;
}

TEST_F(ControllerFixture, PlaySwitchesToTheBoardAndAsksForItsButtons) {
    controller.OnCreate(window.hwnd, nullptr);
    ASSERT_EQ(&titleScreen, currentScreen);
    window.TakePosted();

    EXPECT_EQ(1, controller.OnCommand(window.hwnd, ID_PLAY));
    EXPECT_EQ(CAppController::ModeEnteringBoard, controller.mode);
    EXPECT_EQ(&boardScreen, currentScreen);
    EXPECT_EQ(&titleScreen, previousScreen);
    EXPECT_TRUE(Posted(window, UM_CREATECONTROLS_BOARD));

    // The buttons come with the board's paint, which draws their faces under them: the
    // board window has it to do, the button windows have nothing of their own to paint.
    HWND board = CreateWindowExA(0, "STATIC", "board", WS_POPUP | WS_VISIBLE, 0, 0, 1024, 768, nullptr,
                                 nullptr, GetModuleHandleA(nullptr), nullptr);
    ValidateRect(board, nullptr);
    controller.OnCreateControls(board);
    EXPECT_TRUE(GetUpdateRect(board, nullptr, FALSE));
    for (const ButtonDef& def : boardButtonDefs()) {
        ASSERT_TRUE(IsWindow(def.hwnd)) << def.id;
        EXPECT_TRUE(IsWindowVisible(def.hwnd)) << def.id;
        EXPECT_FALSE(GetUpdateRect(def.hwnd, nullptr, FALSE)) << def.id;
    }
    DestroyWindow(board);
}

// Behind the title the board's button windows are made, hidden. Play hides the play
// button; entering the board then shows the same windows, with nothing of their own to
// paint. The play button goes once the board has been painted and the queue found empty.
TEST_F(ControllerFixture, TheBoardsButtonsAreMadeBehindTheTitleAndThePlayButtonGoesOnceTheBoardIsShown) {
    TestWindow shown(1024, 768, DefWindowProcA, WS_POPUP | WS_VISIBLE);
    controller.OnCreate(shown.hwnd, nullptr);
    controller.OnCreateControls(shown.hwnd);
    const HWND play = titleButtonDefs()[0].hwnd;
    ASSERT_TRUE(IsWindow(play));
    EXPECT_TRUE(IsWindowVisible(play));
    std::vector<HWND> made;
    for (const ButtonDef& def : boardButtonDefs()) {
        ASSERT_TRUE(IsWindow(def.hwnd)) << def.id;
        EXPECT_FALSE(IsWindowVisible(def.hwnd)) << def.id;
        EXPECT_EQ(shown.hwnd, GetParent(def.hwnd)) << def.id;
        made.push_back(def.hwnd);
    }
    shown.TakePosted();

    EXPECT_EQ(1, controller.OnCommand(shown.hwnd, ID_PLAY));
    EXPECT_TRUE(IsWindow(play));
    EXPECT_FALSE(IsWindowVisible(play));
    ValidateRect(shown.hwnd, nullptr);
    controller.OnCreateControls(shown.hwnd);
    EXPECT_TRUE(GetUpdateRect(shown.hwnd, nullptr, FALSE));
    for (int i = 0; i < boardButtonCount; ++i) {
        const ButtonDef& def = boardButtonDefs()[i];
        EXPECT_EQ(made[i], def.hwnd) << def.id;
        EXPECT_TRUE(IsWindowVisible(def.hwnd)) << def.id;
        EXPECT_FALSE(GetUpdateRect(def.hwnd, nullptr, FALSE)) << def.id;
    }

    controller.OnQueueEmpty(shown.hwnd);
    EXPECT_TRUE(IsWindow(play)) << "the board has not been painted yet";
    controller.OnPaint(shown.hwnd);
    controller.OnQueueEmpty(shown.hwnd);
    EXPECT_FALSE(IsWindow(play));
    EXPECT_EQ(nullptr, titleButtonDefs()[0].hwnd);
    shown.TakePosted();
}

TEST_F(ControllerFixture, FirstPaintAfterPlayEntersBoardModeOnlyThen) {
    controller.mode = CAppController::ModeTitle;
    controller.OnPaint(window.hwnd);
    EXPECT_EQ(CAppController::ModeTitle, controller.mode);

    controller.mode = CAppController::ModeEnteringBoard;
    controller.OnPaint(window.hwnd);
    EXPECT_EQ(CAppController::ModeBoard, controller.mode);
    controller.OnPaint(window.hwnd);
    EXPECT_EQ(CAppController::ModeBoard, controller.mode);
}

TEST_F(ControllerFixture, DirectionsShowOverTheFirstBoardOncePerOptionsFile) {
    std::remove("options2.dta");
    CInitialization::showDirections = 1;  // as at program start
    controller.OnCreate(window.hwnd, nullptr);
    ASSERT_EQ(1, CInitialization::showDirections);  // a fresh options file
    controller.OnPaint(window.hwnd);                // still the title
    EXPECT_TRUE(DialogAnswerer::seen.empty());

    window.TakePosted();
    controller.mode = CAppController::ModeEnteringBoard;
    controller.OnPaint(window.hwnd);
    // Painting opens no dialog; it asks for the directions once painting is done.
    EXPECT_TRUE(DialogAnswerer::seen.empty());
    ASSERT_TRUE(Posted(window, UM_FIRSTBOARDPAINT));
    controller.OnFirstBoardPaint(window.hwnd);
    ASSERT_EQ(1u, DialogAnswerer::seen.size());
    EXPECT_TRUE(SameSize({360, 360}, DialogAnswerer::seen[0]));
    EXPECT_EQ(0, CInitialization::showDirections);
    EXPECT_EQ(window.hwnd, GetFocus());
    controller.OnPaint(window.hwnd);
    EXPECT_FALSE(Posted(window, UM_FIRSTBOARDPAINT));
    EXPECT_EQ(1u, DialogAnswerer::seen.size());

    // The next run reads the cleared flag and shows nothing.
    CInitialization::showDirections = 1;
    CAppController next;
    TestWindow nextWindow;
    next.OnCreate(nextWindow.hwnd, nullptr);
    EXPECT_EQ(0, CInitialization::showDirections);
    next.mode = CAppController::ModeEnteringBoard;
    next.OnPaint(nextWindow.hwnd);
    EXPECT_EQ(CAppController::ModeBoard, next.mode);
    next.OnFirstBoardPaint(nextWindow.hwnd);
    EXPECT_EQ(1u, DialogAnswerer::seen.size());
}

// The options file of the test's folder with the given last page (music on, directions
// seen), as an earlier run left it.
void WriteOptionsWithPage(int page) {
    Bytes bytes;
    AppendString(bytes, "PUZLOPTN");
    for (int value : {512, 0, 1, page}) AppendInt(bytes, value);
    WriteFileBytes("options2.dta", bytes);
}

// The last page the options file of the test's folder holds; 0 when there is none.
int StoredPage() {
    const Bytes bytes = ReadFileBytes("options2.dta");
    if (bytes.size() < 28) return 0;
    return bytes[24] | bytes[25] << 8 | bytes[26] << 16 | bytes[27] << 24;
}

TEST_F(ControllerFixture, TheBoardOpensOnThePageTheOptionsRemember) {
    const struct {
        const char* what;
        int stored;    // 0: a file of earlier versions, without the page
        int expected;
    } cases[] = {{"page 13", 13, 13}, {"page 30", 30, 30}, {"earlier file", 0, 1}, {"page 31", 31, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.stored) {
            WriteOptionsWithPage(c.stored);
        } else {
            Bytes old;
            AppendString(old, "PUZLOPTN");
            for (int value : {512, 0}) AppendInt(old, value);
            WriteFileBytes("options2.dta", old);
        }
        CPageSelector::Instance()->page = 5;
        CAppController next;
        TestWindow nextWindow;
        next.OnCreate(nextWindow.hwnd, nullptr);
        EXPECT_EQ(c.expected, CPageSelector::Instance()->page);
    }
    std::remove("options2.dta");
    CPageSelector::Instance()->page = 1;
}

// Heard sounds, by name, as the sound player hands them on.
class HeardSounds : public CSoundOutput {
public:
    HeardSounds() : previous(CSoundEffects::Instance()->SetOutput(this)) {}
    ~HeardSounds() override { CSoundEffects::Instance()->SetOutput(previous); }
    int PlayResource(HINSTANCE, const char* name, unsigned) override {
        names.push_back(name);
        return 1;
    }
    std::vector<std::string> names;
    CSoundOutput* previous;
};

// The page sound starts, and the keys come back to the board from the button clicked,
// once the turned page is on the screen, when the loop finds its queue empty, once per
// turn: doing either first would keep the new page waiting.
TEST_F(ControllerFixture, APageTurnsSoundAndFocusWaitUntilThePageIsShown) {
    WriteOptionsWithPage(4);
    controller.OnCreate(window.hwnd, nullptr);
    controller.mode = CAppController::ModeBoard;
    HWND button = CreateWindowExA(0, "button", "", WS_CHILD | WS_VISIBLE, 0, 0, 20, 20, window.hwnd,
                                  nullptr, GetModuleHandleA(nullptr), nullptr);
    HeardSounds heard;
    SetFocus(button);
    controller.OnQueueEmpty(window.hwnd);
    EXPECT_TRUE(heard.names.empty()) << "no turn, no sound";
    EXPECT_EQ(button, GetFocus()) << "no turn, the focus stays";
    for (int id : {ID_NEXTPAGE, ID_PREVPAGE}) {
        SCOPED_TRACE(id);
        heard.names.clear();
        SetFocus(button);
        controller.OnCommand(window.hwnd, id);
        EXPECT_TRUE(heard.names.empty());
        EXPECT_EQ(button, GetFocus());
        controller.OnQueueEmpty(window.hwnd);
        EXPECT_EQ(window.hwnd, GetFocus());
        SetFocus(button);
        controller.OnQueueEmpty(window.hwnd);
        EXPECT_EQ(std::vector<std::string>{"ChangePageWAVE"}, heard.names);
        EXPECT_EQ(button, GetFocus()) << "once per turn";
    }
    DestroyWindow(button);
    // Two turns before the queue empties make one sound.
    heard.names.clear();
    controller.OnCommand(window.hwnd, ID_NEXTPAGE);
    controller.OnCommand(window.hwnd, ID_NEXTPAGE);
    controller.OnQueueEmpty(window.hwnd);
    EXPECT_EQ(std::vector<std::string>{"ChangePageWAVE"}, heard.names);
    EXPECT_EQ(6, CPageSelector::Instance()->page);
    std::remove("options2.dta");
    CPageSelector::Instance()->page = 1;
}

// A page turn writes no options file: the page rides along when a setting changes, when
// the session ends and at Quit.
TEST_F(ControllerFixture, ThePageRidesInTheWritesOfSettingsSessionEndAndQuitButTurnsWriteNothing) {
    WriteOptionsWithPage(12);
    controller.OnCreate(window.hwnd, nullptr);
    ASSERT_EQ(12, CPageSelector::Instance()->page);
    controller.mode = CAppController::ModeBoard;
    // Taken away, the file stays away through everything that changes no setting.
    std::remove("options2.dta");
    controller.OnPaint(window.hwnd);
    controller.OnCommand(window.hwnd, ID_INFO);
    controller.OnCommand(window.hwnd, ID_CLEAR);
    controller.OnCommand(window.hwnd, ID_NEXTPAGE);
    controller.OnCommand(window.hwnd, ID_PREVPAGE);
    controller.OnCommand(window.hwnd, ID_PREVPAGE);
    EXPECT_FALSE(FileExists("options2.dta"));

    // The music switch writes the page shown with it.
    controller.OnCommand(window.hwnd, ID_MUSIC);
    EXPECT_EQ(11, StoredPage());
    controller.OnCommand(window.hwnd, ID_MUSIC);
    controller.OnCommand(window.hwnd, ID_NEXTPAGE);
    EXPECT_EQ(11, StoredPage());

    // The end of the session and the end of the run write the page shown, whatever the
    // file says by then.
    controller.OnCommand(window.hwnd, ID_NEXTPAGE);
    controller.OnQueryEndSession(window.hwnd);
    EXPECT_EQ(13, StoredPage());
    controller.OnCommand(window.hwnd, ID_PREVPAGE);
    controller.OnEndSession(window.hwnd, true);
    EXPECT_EQ(12, StoredPage());
    WriteOptionsWithPage(3);
    TestWindow main;
    controller.OnClose(main.hwnd);
    EXPECT_EQ(12, StoredPage());
    std::remove("options2.dta");
    CPageSelector::Instance()->page = 1;
}

// Windows may end the game right after these messages: the page and the options are
// written then, and nothing else happens (no dialog, the window stays, no page change).
TEST_F(ControllerFixture, TheEndOfTheSessionSavesThePageAndTheOptionsAndNothingElse) {
    WriteOptionsWithPage(12);
    controller.OnCreate(window.hwnd, nullptr);
    CountingStore store;
    CPageStore* const previous = document.saveOps;
    document.saveOps = &store;
    // On the title no page was built in this run: only the options are written.
    std::remove("options2.dta");
    controller.OnQueryEndSession(window.hwnd);
    EXPECT_EQ(0, store.writes);
    EXPECT_EQ(12, StoredPage());

    controller.mode = CAppController::ModeBoard;
    for (bool ending : {false, true}) {
        SCOPED_TRACE(ending);
        std::remove("options2.dta");
        const int before = store.writes;
        controller.OnEndSession(window.hwnd, ending);
        EXPECT_EQ(before + (ending ? 1 : 0), store.writes);
        EXPECT_EQ(ending ? 12 : 0, StoredPage());
    }
    std::remove("options2.dta");
    controller.OnQueryEndSession(window.hwnd);
    EXPECT_EQ(2, store.writes);
    EXPECT_EQ(12, StoredPage());
    EXPECT_EQ(12, CPageSelector::Instance()->page);
    EXPECT_TRUE(DialogAnswerer::seen.empty());
    EXPECT_TRUE(IsWindow(window.hwnd));
    document.saveOps = previous;
    std::remove("options2.dta");
    CPageSelector::Instance()->page = 1;
}

// The music switch byte of the options file of the test's folder; -1 when there is none.
int StoredMusic() {
    const Bytes bytes = ReadFileBytes("options2.dta");
    return bytes.size() >= 28 ? bytes[20] : -1;
}

TEST_F(ControllerFixture, TheMusicCommandFlipsTheSwitchOfThePlayerAndTheOptionsFile) {
    WriteOptionsWithPage(1);
    controller.OnCreate(window.hwnd, nullptr);
    ASSERT_EQ(1, musicPlayer.musicOn);
    for (int expected : {0, 1, 0}) {
        EXPECT_EQ(1, controller.OnCommand(window.hwnd, ID_MUSIC));
        EXPECT_EQ(expected, musicPlayer.musicOn);
        EXPECT_EQ(expected, CInitialization::musicOn);
        EXPECT_EQ(expected, StoredMusic());
    }
    // The next run starts with the switch off.
    musicPlayer.musicOn = 1;
    CAppController next;
    TestWindow nextWindow;
    next.OnCreate(nextWindow.hwnd, nullptr);
    EXPECT_EQ(0, musicPlayer.musicOn);
    controller.OnCommand(window.hwnd, ID_MUSIC);
    EXPECT_EQ(1, musicPlayer.musicOn);
    std::remove("options2.dta");
}

// The board's celebration with the game exe's own star and confetti sheets.
struct CelebratingFixture : ControllerFixture {
    void SetUp() override {
        ControllerFixture::SetUp();
        ASSERT_NE(nullptr, exe);
        view.celebration.SetSheetSource(&sheet, CCelebration::sheetResource, CCelebration::confettiResource);
    }
    void TearDown() override {
        view.celebration.End();
        view.celebration.SetSheetSource(nullptr, CCelebration::sheetResource, CCelebration::confettiResource);
        FreeLibrary(exe);
        ControllerFixture::TearDown();
    }
    HMODULE exe = LoadLibraryExA("..\\..\\Brixola2.exe", nullptr, LOAD_LIBRARY_AS_DATAFILE);
    CResourceFile sheet{exe};
};

TEST_F(CelebratingFixture, TheEndingAndTheAboutPictureComeOnlyOnceItIsOver) {
    const struct {
        const char* what;
        std::function<void(CAppController&, HWND)> act;
    } cases[] = {
        {"quit", [](CAppController& c, HWND w) { c.OnClose(w); }},
        {"about", [](CAppController& c, HWND w) { c.OnCommand(w, ID_INFO); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        view.celebration.Start(RECT{300, 100, 700, 500}, RECT{400, 200, 500, 300}, RECT{0, 0, 1024, 690}, 1000);
        view.celebration.Step(1400);
        ASSERT_GT(view.celebration.ShownCount(), 0);
        DialogAnswerer::seen.clear();
        int shownUnderThePicture = -1;
        DialogAnswerer::whileShown = [&] { shownUnderThePicture = view.celebration.ShownCount(); };
        controller.mode = CAppController::ModeBoard;
        TestWindow main;
        c.act(controller, main.hwnd);
        EXPECT_EQ(1u, DialogAnswerer::seen.size());
        EXPECT_EQ(0, shownUnderThePicture);
        EXPECT_FALSE(view.celebration.IsRunning());
    }
}

// The player doing anything stops the next-page button's pulse: a key on the board, or
// leaving the game (whose idle step then stops). A key on the title screen cannot.
TEST_F(ControllerFixture, AKeyOnTheBoardOrLeavingTheGameEndsTheNextPageButtonsPulse) {
    const struct {
        const char* what;
        int mode;
        std::function<void(CAppController&, HWND)> act;
        bool ends;
    } cases[] = {
        {"a key on the board", CAppController::ModeBoard, [](CAppController& c, HWND w) { c.OnKeyDown(w, 'A'); }, true},
        {"leaving the game", CAppController::ModeBoard, [](CAppController& c, HWND w) { c.OnActivateApp(w, 0); }, true},
        {"a key on the title", CAppController::ModeTitle, [](CAppController& c, HWND w) { c.OnKeyDown(w, 'A'); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        controller.mode = c.mode;
        view.pulse.Start(RECT{565, 693, 625, 752}, GetTickCount() + 1000);
        c.act(controller, window.hwnd);
        EXPECT_EQ(c.ends, !view.pulse.IsActive());
        view.pulse.End();
    }
}

TEST_F(ControllerFixture, CommandResults) {
    const struct {
        int id;
        int result;
    } cases[] = {{ID_QUIT, 0}, {ID_INFO, 1}, {ID_PREVPAGE, 1}, {ID_NEXTPAGE, 1},
                 {ID_CLEAR, 1}, {ID_MUSIC, 1}, {ID_MUSIC, 1}, {9999, 0}, {10006, 0}, {0, 0}};
    controller.mode = CAppController::ModeBoard;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(c.result, controller.OnCommand(window.hwnd, c.id));
        EXPECT_EQ(CAppController::ModeBoard, controller.mode);
    }
}

TEST_F(ControllerFixture, QuitClosesThroughWmClose) {
    controller.mode = CAppController::ModeBoard;
    controller.OnCommand(window.hwnd, ID_QUIT);
    EXPECT_TRUE(Posted(window, WM_CLOSE));
    EXPECT_TRUE(IsWindow(window.hwnd));
}

TEST_F(ControllerFixture, CloseShowsTheEndingPictureThenDestroysTheWindow) {
    for (int mode : {int(Mode::ModeTitle), int(Mode::ModeBoard)}) {
        SCOPED_TRACE(mode);
        TestWindow main;
        DialogAnswerer::seen.clear();
        controller.mode = mode;
        controller.OnClose(main.hwnd);
        ASSERT_EQ(1u, DialogAnswerer::seen.size());
        EXPECT_TRUE(SameSize({1024, 768}, DialogAnswerer::seen[0]));
        EXPECT_FALSE(IsWindow(main.hwnd));
    }
}

TEST_F(ControllerFixture, InfoShowsTheAboutPictureAndStaysOnTheBoard) {
    controller.mode = CAppController::ModeBoard;
    EXPECT_EQ(1, controller.OnCommand(window.hwnd, ID_INFO));
    ASSERT_EQ(1u, DialogAnswerer::seen.size());
    EXPECT_TRUE(SameSize({360, 360}, DialogAnswerer::seen[0]));
    EXPECT_TRUE(IsWindow(window.hwnd));
    EXPECT_EQ(CAppController::ModeBoard, controller.mode);
}

TEST_F(ControllerFixture, OnlyCloseAndInfoOpenDialogs) {
    controller.mode = CAppController::ModeBoard;
    for (int id : {int(ID_QUIT), int(ID_PREVPAGE), int(ID_NEXTPAGE), int(ID_CLEAR), 12345}) {
        SCOPED_TRACE(id);
        controller.OnCommand(window.hwnd, id);
        controller.OnKeyDown(window.hwnd, VK_NEXT);
        EXPECT_TRUE(DialogAnswerer::seen.empty());
    }
}

TEST_F(ControllerFixture, CreateMakesTheTitleCurrentAndAsksForItsButton) {
    controller.OnCreate(window.hwnd, nullptr);
    EXPECT_EQ(&titleScreen, currentScreen);
    EXPECT_EQ(nullptr, previousScreen);
    EXPECT_EQ(CAppController::ModeTitle, controller.mode);
    EXPECT_TRUE(Posted(window, UM_CREATECONTROLS_TITLE));
}

TEST_F(ControllerFixture, CreateLoadsTheThreeCursorsFromTheGivenModule) {
    // The game's own exe carries the cursor resources; the test exe has none.
    HMODULE game = LoadLibraryExA("..\\..\\Brixola2.exe", nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(nullptr, game);
    CREATESTRUCTA create = {};
    create.hInstance = game;
    controller.cursors->Select(CCursorSet::SecondHand);
    controller.OnCreate(window.hwnd, &create);
    for (const CAppCursor& cursor : controller.cursors->cursors) EXPECT_NE(nullptr, cursor.handle);
    EXPECT_NE(controller.cursors->cursors[0].handle, controller.cursors->cursors[1].handle);
    EXPECT_NE(controller.cursors->cursors[1].handle, controller.cursors->cursors[2].handle);
    EXPECT_EQ(CCursorSet::Arrow, controller.cursors->current);

    // The button windows are given the same arrow to show.
    HWND button = CreateWindowExA(0, "button", "", WS_CHILD | BS_OWNERDRAW, 0, 0, 10, 10,
                                  window.hwnd, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(nullptr, button);
    CPlainButtonSubclass record;
    record.Hook(button);
    SetCursor(nullptr);
    SendMessageA(button, WM_SETCURSOR, reinterpret_cast<WPARAM>(button),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(controller.cursors->cursors[CCursorSet::Arrow].handle, GetCursor());
    DestroyWindow(button);
    FreeLibrary(game);
}

// Getting the activation back asks for the window back full screen, after the message.
TEST_F(ControllerFixture, ActivationAsksForTheWindowBack) {
    controller.OnActivateApp(window.hwnd, 0);
    EXPECT_FALSE(Posted(window, UM_RESTOREWINDOW));
    controller.OnActivateApp(window.hwnd, 1);
    EXPECT_TRUE(Posted(window, UM_RESTOREWINDOW));
}

TEST_F(ControllerFixture, LogsKeysAndActivation) {
    logEnabled = 1;
    controller.OnKeyDown(window.hwnd, VK_SPACE);
    controller.OnActivateApp(window.hwnd, 0);
    controller.mode = CAppController::ModeBoard;
    controller.OnKeyDown(window.hwnd, 'Q');
    controller.OnKeyDown(window.hwnd, VK_RETURN);  // not a title key any more: no line
    const std::string log = ReadLogFile();
    const auto first = log.find(":  VK_RETURN\n");
    const auto second = log.find(":  WM_Activateapp: wParam = 0\n");
    const auto third = log.find(":  VK_Q\n");
    ASSERT_NE(std::string::npos, first) << log;
    ASSERT_NE(std::string::npos, second) << log;
    ASSERT_NE(std::string::npos, third) << log;
    EXPECT_LT(first, second);
    EXPECT_LT(second, third);
    EXPECT_EQ(first, log.rfind(":  VK_RETURN\n"));
}

}  // namespace

namespace {

// A tap left a piece in the hand of the global view (no scene: only the hand counts).
void CarrySomething() {
    view.dragging = 1;
    view.carry.Press(10, 10);
    view.carry.Release(10, 10, true);
}

}  // namespace

TEST_F(ControllerFixture, LosingActivationPutsACarriedPieceDown) {
    CarrySomething();
    ASSERT_TRUE(view.carry.IsCarrying());
    controller.OnActivateApp(window.hwnd, 1);
    EXPECT_TRUE(view.carry.IsCarrying());
    controller.OnActivateApp(window.hwnd, 0);
    EXPECT_FALSE(view.carry.IsCarrying());
    EXPECT_EQ(0, view.dragging);
}

// (A page turn and the About picture rebuild the page, which puts it down: the
// document's tests show that.)
TEST_F(ControllerFixture, QuitPutsACarriedPieceDownFirst) {
    controller.mode = CAppController::ModeBoard;
    CarrySomething();
    controller.OnClose(window.hwnd);
    EXPECT_FALSE(view.carry.IsCarrying());
    EXPECT_EQ(0, view.dragging);
}
