// Times the board's busy paths against the least work they could be, measured in the
// same run. One drag step (a lifted piece moved, then the view's redraw of the dirty
// areas into the window) against copying those areas from a 32-bit DIB section to the
// window through a DC kept for the run, which is what reaching the screen costs at best.
// The page turn in the scene alone (ChangePage keeping the page, then the redraw of the
// whole board) against the fastest of two ways to read the page's image files, the page
// save every placing drop writes, against one plain write, and the scaled drag step and
// page turn beside unscaled ones. And, with --game-run (started by bench_turn.py), the
// page turn a player sees, in the game's own window (GameRun.h): from the release of the
// Next button to the new page on the screen, for a 4-piece and a 12-piece page, and the
// first board paint, each against the fastest read of the files that page's picture is
// made of. Runs in dist/ (or a copy of it), on the real content.

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "anim/CAnimDoc.h"
#include "anim/CAnimView.h"
#include "app/CCursorSet.h"
#include "game/ScreenLayout.h"
#include "game/CPageSelector.h"
#include "game/Catalogue.h"
#include "imaging/CPresentation.h"
#include "imaging/ScaleArea.h"
#include "persistence/CFile.h"
#include "persistence/Paths.h"
#include "persistence/PuzzleFileOps.h"
#include "sprites/CPieceGroups.h"
#include "sprites/CSprite.h"

#include "BenchBoard.h"
#include "BenchTiming.h"
#include "GameRun.h"

int logEnabled = 0;

namespace {

volatile unsigned char sink;

void Pump() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
}

// Piece 0 of page 1, lifted and moved a few pixels back and forth in the middle of the
// board: one mouse move of a drag each time.
struct DragMover {
    CSprite* lifted = nullptr;
    int step = 0;
    // Picks piece 0 up where it rests, at the middle of its picture; false when it cannot.
    bool PickUp(HWND window, CAnimDoc& doc, CAnimView& view) {
        const SpriteSpec& rest = GetPageLayout(1)->lists[PieceSetLifted][0];
        lifted = doc.FindSprite(CPieceGroups::Instance().liftedBase);
        view.OnLButtonDown(window, rest.x + lifted->GetWidth() / 2,
                           rest.y + lifted->GetHeight() / 2);
        return view.dragging != 0;
    }
    void Place(int i) { lifted->SetPosition(400 + (i & 1) * 4, 300 + (i & 1) * 3); }
    void Step() { Place(++step); }
};

// One page turn as the game makes it: page 2 saved and built again, the whole board
// redrawn.
void TurnPage(HWND window, CAnimDoc& doc, CAnimView& view) {
    doc.ChangePage(window, 2);
    view.Redraw(window);
    GdiFlush();
    Pump();  // the build invalidates the window; keep the queue short
}

void MeasureDragStep(HWND window, CAnimDoc& doc, CAnimView& view) {
    DragMover mover;
    if (!mover.PickUp(window, doc, view)) {
        std::printf("drag step: piece 0 could not be picked up\n");
        return;
    }
    view.Redraw(window);
    auto place = [&](int i) { mover.Place(i); };
    place(1);
    view.Redraw(window);
    place(0);
    const std::vector<RECT> rects = view.GetDirtyRects().All();
    view.Redraw(window);

    const int stride = CDIBImage::Stride(1024);
    std::vector<unsigned char> from(size_t(stride) * 768, 1), to(size_t(stride) * 768, 2);
    size_t bytes = 0;
    for (const RECT& r : rects) bytes += size_t(3) * (r.right - r.left) * (r.bottom - r.top);

    // The floor: a 32-bit section in a memory DC, copied into a window DC got once.
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = 1024;
    info.bmiHeader.biHeight = 768;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC windowDC = GetDC(window);
    HBITMAP section32 = CreateDIBSection(windowDC, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC memoryDC = CreateCompatibleDC(windowDC);
    HGDIOBJ before = SelectObject(memoryDC, section32);
    if (bits) std::memset(bits, 0x40, size_t(4) * 1024 * 768);

    // Each depth of the view's section in turn, each with the floor measured again
    // alongside.
    for (int depth : {32, 24}) {
        view.SetSectionDepth(depth);
        view.CreateOffscreen(window, doc.background);
        view.RefreshBackground(window);
        view.Redraw(window);
        std::vector<Job> jobs(5);
        jobs[0].work = [&] {
            for (const RECT& r : rects)
                BitBlt(windowDC, r.left, r.top, r.right - r.left, r.bottom - r.top, memoryDC,
                       r.left, r.top, SRCCOPY);
            GdiFlush();
        };
        jobs[1].work = [&] {
            mover.Step();
            view.Redraw(window);
            GdiFlush();
        };
        jobs[2].work = [&] { for (const RECT& r : rects) view.Compose(&r); };
        jobs[3].work = [&] {
            for (const RECT& r : rects) view.BlitToWindow(window, &r);
            GdiFlush();
        };
        jobs[4].work = [&] {
            for (const RECT& r : rects)
                for (int y = r.top; y < r.bottom; ++y)
                    std::memcpy(&to[size_t(y) * stride + 3 * r.left],
                                &from[size_t(y) * stride + 3 * r.left],
                                size_t(3) * (r.right - r.left));
            sink = to[to.size() / 2];
        };
        TimeJobs(jobs, 0.02, 9);
        const double floor = jobs[0].best;
        std::printf("drag step, %d-bit section: %zu dirty rectangle(s), %zu bytes | floor (32-bit"
                    " section to the window, kept DC) %7.1f us\n",
                    depth, rects.size(), bytes, floor * 1e6);
        std::printf("           SetPosition + Redraw %7.1f us %6.2fx the floor (aim 6x)\n",
                    jobs[1].best * 1e6, jobs[1].best / floor);
        std::printf("           of which compose %7.1f us %6.2fx, copy to the window %7.1f us"
                    " %6.2fx; memcpy of the bytes %7.1f us %6.2fx\n",
                    jobs[2].best * 1e6, jobs[2].best / floor, jobs[3].best * 1e6,
                    jobs[3].best / floor, jobs[4].best * 1e6, jobs[4].best / floor);
    }
    view.SetSectionDepth(32);
    view.CreateOffscreen(window, doc.background);
    view.OnLButtonUp(window, 0, 0);
    SelectObject(memoryDC, before);
    DeleteDC(memoryDC);
    DeleteObject(section32);
    ReleaseDC(window, windowDC);
}

// Every file the picture of a page is made of: the background, the label strip, the
// button strips and the page's piece images.
std::vector<std::string> PageFiles(int page) {
    std::vector<std::string> names = {boardBackground.fileName, pageLabelStrip.fileName};
    for (const ScreenButton& button : boardButtons) names.push_back(button.fileName);
    const PageLayout* layout = GetPageLayout(page);
    for (int set = 0; set < pieceSetCount; ++set)
        for (const SpriteSpec* e = layout->lists[set]; e->index != -1; ++e)
            names.push_back(DataFileName(e->index));
    return names;
}

// Reads every file whole into one buffer, through the game's mapped file or with
// ReadFile on a plain handle; the bytes read.
size_t ReadFiles(const std::vector<std::string>& names, bool mapped) {
    static std::vector<unsigned char> buffer(4 << 20);
    size_t bytes = 0;
    for (const std::string& name : names) {
        if (mapped) {
            CFile file(true);
            if (!file.OpenRead(name)) continue;
            int32_t got = 0;
            file.Read(buffer.data(), std::min<int32_t>(file.GetSize(), int32_t(buffer.size())), &got);
            bytes += size_t(got);
            file.Close();
            continue;
        }
        std::string path;
        MakePath(path, name);
        HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) continue;
        const DWORD size = std::min<DWORD>(GetFileSize(file, nullptr), DWORD(buffer.size()));
        DWORD read = 0;
        ReadFile(file, buffer.data(), size, &read, nullptr);
        bytes += read;
        CloseHandle(file);
    }
    sink = buffer[bytes / 2];
    return bytes;
}

// One read of a page's files, the i-th of a series: the two ways take turns.
double ReadOnce(const std::vector<std::string>& names, int i) {
    const double start = Now();
    ReadFiles(names, i % 2 == 0);
    return Now() - start;
}

// The floor of a page: the fastest of a few reads of its files, either way.
double ReadFloor(const std::vector<std::string>& names) {
    double best = 1e9;
    for (int i = 0; i < 24; ++i) best = std::min(best, ReadOnce(names, i));
    return best;
}

const int kOpeningPage = 2;
// Turned to with Next from the page before it: a 4-piece and a 12-piece page.
const int kTurnTargets[] = {3, 9};

// One run of a new game (bench_turn.py starts a few, each a process of its own, in a copy
// of the game folder): the start, the first board paint, from Play to the board on the
// screen, and the turns a player sees, in the game's own window, from the release of
// the Next button (the page save, the build of the new page, its paint) to the new page
// on the screen, each against the read of that page's files in the same run; the page
// sound and the focus back, which wait for the page to be shown, are timed apart. The turns
// and the reads take turns, and each keeps its best, so a busy machine slows them alike.
// Writes seconds to the file at path: the first paint, its floor and the start, then per
// page turned to the best turn, its floor, the part of that turn until the button's
// release returned and what then waited for the page to be shown.
int GameRun(const char* path) {
    const int kTurns = 12;
    CaptureCurrentDirectory();
    FILE* out = std::fopen(path, "w");
    if (!out) return 1;
    gamerun::GameWindow game(kOpeningPage);
    // No child presses Play sooner: the game reads ahead behind the title meanwhile.
    game.LookAtTitle(1.0);
    const double first = game.EnterBoard();
    std::fprintf(out, "%.9f %.9f %.9f\n", first, ReadFloor(PageFiles(kOpeningPage)),
                 game.StartSeconds());
    for (int target : kTurnTargets) {
        // To the page before, the way a player gets there.
        while (CPageSelector::Instance()->page != target - 1) game.Click(ID_NEXTPAGE);
        const std::vector<std::string> files = PageFiles(target);
        double best = 1e9, bestCommand = 0, bestShown = 0, floor = 1e9;
        for (int i = 0; i < kTurns; ++i) {
            double command = 0, shown = 0;
            const double turn = game.Click(ID_NEXTPAGE, &command, &shown);
            if (CPageSelector::Instance()->page != target) {
                std::printf("page turn: the Next button did not turn to page %d\n", target);
                std::fclose(out);
                return 1;
            }
            if (turn < best) best = turn, bestCommand = command, bestShown = shown;
            for (int way = 0; way < 2; ++way) floor = std::min(floor, ReadOnce(files, way));
            game.Click(ID_PREVPAGE);
        }
        std::fprintf(out, "%.9f %.9f %.9f %.9f\n", best, floor, bestCommand, bestShown);
    }
    std::fclose(out);
    return 0;
}

// The page turn in the scene alone (ChangePage keeping the page, then the redraw of the
// whole board), without the game's window, sound or saves, and what reading the page's
// files costs each way.
void MeasurePageTurn(HWND window, CAnimDoc& doc, CAnimView& view) {
    CPageSelector::Instance()->page = 2;
    doc.ChangePage(window, 2);
    const std::vector<std::string> names = PageFiles(2);
    size_t bytes = 0;
    std::vector<Job> jobs(4);
    jobs[0].work = [&] { bytes = ReadFiles(names, true); };
    jobs[1].work = [&] { ReadFiles(names, false); };
    jobs[2].work = [&] { TurnPage(window, doc, view); };
    jobs[3].work = [&] {
        for (const std::string& name : names) {
            CDIBImage picture(0, 0);
            picture.ReadPath(name);
        }
    };
    // More rounds than the drag step: each call takes milliseconds, so a busy moment
    // spoils a larger share of them.
    TimeJobs(jobs, 0.02, 25);
    const double floor = std::min(jobs[0].best, jobs[1].best);
    std::printf("page turn (page 2, %zu files, %zu bytes): floor (fastest read of the files)"
                " %8.1f us\n",
                names.size(), bytes, floor * 1e6);
    std::printf("           reading mapped %8.1f us %6.2fx, with ReadFile %8.1f us %6.2fx\n",
                jobs[0].best * 1e6, jobs[0].best / floor, jobs[1].best * 1e6,
                jobs[1].best / floor);
    std::printf("           scene alone: ChangePage(2) + Redraw %8.1f us %6.2fx; reading them as"
                " pictures %8.1f us %6.2fx\n",
                jobs[2].best * 1e6, jobs[2].best / floor, jobs[3].best * 1e6,
                jobs[3].best / floor);
}

// The save written at every drop that places a piece: the page as it stands, replaced
// whole through its temporary (written, flushed to the disk, renamed over the old one).
// Each save is timed on its own, as the player meets them one by one; the median and
// the slowest are given against the floor, one plain write of the same bytes to a file.
void MeasureSavePerDrop(CAnimDoc& doc) {
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    const std::string folder = std::string(temp) + "brix_bench_saves";
    CreateDirectoryA(folder.c_str(), nullptr);
    const std::string path = folder + "\\page.sav";
    PuzzleFileOps ops(*CPageSelector::Instance());
    ops.Attach(&doc);
    ops.WriteSprites(path);
    std::vector<char> bytes;
    {
        HANDLE saved = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
        bytes.resize(GetFileSize(saved, nullptr));
        DWORD got = 0;
        ReadFile(saved, bytes.data(), DWORD(bytes.size()), &got, nullptr);
        CloseHandle(saved);
    }
    const std::string plain = folder + "\\plain.sav";
    auto timeEach = [](int count, const std::function<void()>& work) {
        std::vector<double> times;
        for (int i = 0; i < count; ++i) {
            const double start = Now();
            work();
            times.push_back(Now() - start);
        }
        std::sort(times.begin(), times.end());
        return times;
    };
    const int count = 200;
    const std::vector<double> floor = timeEach(count, [&] {
        HANDLE file = CreateFileA(plain.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        DWORD written = 0;
        WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr);
        CloseHandle(file);
    });
    const std::vector<double> saves = timeEach(count, [&] { ops.WriteSprites(path); });
    const double floorMedian = floor[count / 2], median = saves[count / 2];
    std::printf("save per drop (page %d, %zu bytes, %d saves): floor (one plain write of the bytes)"
                " median %7.1f us\n",
                CPageSelector::Instance()->page, bytes.size(), count, floorMedian * 1e6);
    std::printf("           WriteSprites median %7.1f us %6.2fx the floor (aim under 5000 us),"
                " slowest %7.1f us; %s\n",
                median * 1e6, median / floorMedian, saves.back() * 1e6,
                ops.UnsavedPageCount() ? "A SAVE FAILED" : "every save written");
    DeleteFileA(path.c_str());
    DeleteFileA(plain.c_str());
    RemoveDirectoryA(folder.c_str());
}

// The same drag step and page turn with the picture scaled into a window of a wide
// screen's size, as where the display mode cannot be switched, taking turns with the
// unscaled ones, so a busy machine slows both alike.
void MeasureScaled(HWND window, HWND wide, CAnimDoc& doc, CAnimView& view) {
    RECT client = {};
    GetClientRect(wide, &client);
    CPresentation unscaled(1024, 768), scaled(1024, 768);
    scaled.SetClientSize(client.right, client.bottom);
    const ScreenScale& scale = scaled.Scale();
    // Each job draws through its own presentation into its own window.
    auto use = [&](bool wideOne) {
        view.SetPresentation(wideOne ? &scaled : &unscaled);
        return wideOne ? wide : window;
    };
    // The drag on page 1 and the turn of page 2, as measured above.
    CPageSelector::Instance()->page = 1;
    doc.ChangePage(use(true), 2);
    view.Redraw(wide);
    DragMover mover;
    if (!mover.PickUp(wide, doc, view)) {
        std::printf("scaled: piece 0 could not be picked up\n");
        view.SetPresentation(&CPresentation::Instance());
        return;
    }
    for (int i = 0; i < 2; ++i) {
        view.Redraw(wide);
        mover.Step();  // at last one step of the drag: one place near the middle to the other
    }
    const std::vector<RECT> rects = view.GetDirtyRects().All();
    view.Redraw(wide);
    HDC wideDC = GetDC(wide);
    CDIBImage* board = view.GetOffscreen();
    const int32_t stride = CDIBImage::Stride(board->GetWidth());
    const SourceRows boardRows = {board->GetPixels() + size_t(board->GetHeight() - 1) * stride,
                                  -stride, 3};
    // The scaling copy alone, of the same areas from the composed board into a
    // client-sized picture in plain memory.
    std::vector<uint32_t> clientPixels(size_t(client.right) * client.bottom);
    const ScaleKernel kernel(scale);
    std::vector<Job> drag(5);
    for (int k = 0; k < 2; ++k)
        drag[k].work = [&, k] {
            HWND target = use(k == 1);
            mover.Step();
            view.Redraw(target);
            GdiFlush();
        };
    drag[2].work = [&] { for (const RECT& r : rects) view.Compose(&r); };
    drag[3].work = [&] {
        for (const RECT& r : rects) scaled.PresentFrom(boardRows, wideDC, r);
        GdiFlush();
    };
    drag[4].work = [&] {
        for (const RECT& r : rects)
            kernel.Copy(boardRows, PixelRows{clientPixels.data(), client.right},
                        scale.ToClient(r));
        sink = static_cast<unsigned char>(clientPixels[clientPixels.size() / 2]);
    };
    TimeJobs(drag, 0.02, 25);  // as many rounds as the page turns: the ratio is what counts
    view.OnLButtonUp(wide, 0, 0);
    CPageSelector::Instance()->page = 2;
    std::vector<Job> turn(2);
    for (int k = 0; k < 2; ++k) turn[k].work = [&, k] { TurnPage(use(k == 1), doc, view); };
    TimeJobs(turn, 0.02, 25);
    ReleaseDC(wide, wideDC);
    view.ReleaseWindowDC();
    view.SetPresentation(&CPresentation::Instance());

    const RECT& p = scale.Picture();
    std::printf("scaled into %ld x %ld (the picture %ld x %ld at %ld, %ld), beside unscaled"
                " in turns:\n",
                client.right, client.bottom, p.right - p.left, p.bottom - p.top, p.left, p.top);
    std::printf("           drag step scaled %7.1f us, unscaled %7.1f us: %5.2fx (aim at most"
                " 1.5x)\n",
                drag[1].best * 1e6, drag[0].best * 1e6, drag[1].best / drag[0].best);
    std::printf("           of which compose %7.1f us, scaled to the window %7.1f us (the"
                " scaling copy alone %7.1f us)\n",
                drag[2].best * 1e6, drag[3].best * 1e6, drag[4].best * 1e6);
    std::printf("           page turn scaled %8.1f us, unscaled %8.1f us: %5.2fx (aim at most"
                " 1.5x)\n",
                turn[1].best * 1e6, turn[0].best * 1e6, turn[1].best / turn[0].best);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--game-run") == 0) return GameRun(argv[2]);
    BenchBoard board("bench_board");
    if (!board.Ready()) return 1;
    HWND window = board.window;
    CAnimDoc& doc = board.doc;
    CAnimView& view = board.view;
    view.Redraw(window);
    Pump();
    MeasureDragStep(window, doc, view);
    MeasurePageTurn(window, doc, view);
    MeasureSavePerDrop(doc);
    // A window of the whole screen, as the full-screen window where the mode switch fails
    // (make bench runs on a 1920 x 1080 screen).
    HWND wide = CreateWindowExA(0, "STATIC", "bench_board scaled", WS_POPUP | WS_VISIBLE, 0, 0,
                                GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                                nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    Pump();
    MeasureScaled(window, wide, doc, view);
    DestroyWindow(wide);
    doc.DeleteContents();
    view.ReleaseWindowDC();
    DestroyWindow(window);
    return 0;
}
