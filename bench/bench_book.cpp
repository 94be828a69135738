// Times opening the picture book against a page turn, both measured in the same run on
// the real content. Opening the book: every page's progress read from its save file,
// the 30 cards drawn over the board's background into a DIB section and that copied to
// the window; the first opening of a run also reads the sheet of small pages. A page
// turn: ChangePage keeping the page, then the redraw of the whole board. The book
// should take no longer than two page turns. Runs in dist/, with saves made for a few
// pages so that cards of every state are drawn.

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "anim/CAnimDoc.h"
#include "anim/CAnimView.h"
#include "app/CCursorSet.h"
#include "game/CPageSelector.h"
#include "game/Catalogue.h"
#include "game/PageProgress.h"
#include "game/PictureBook.h"
#include "persistence/Paths.h"
#include "persistence/PuzzleFileOps.h"

#include "BenchTiming.h"

int logEnabled = 0;

namespace {

void Pump() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
}

// A 1024 x 768 24-bit DIB section the book is drawn straight into.
struct BookTarget {
    BITMAPINFO info = {};
    void* bits = nullptr;
    HBITMAP bitmap = nullptr;
    CDIBImage image{0, 0};

    BookTarget() {
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = 1024;
        info.bmiHeader.biHeight = 768;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 24;
        info.bmiHeader.biCompression = BI_RGB;
        bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        image.Attach(&info, bits);
    }
    ~BookTarget() { DeleteObject(bitmap); }
};

// A page save with the first `placed` pieces of the page in their holes, each piece's
// four sprites where the layout puts them, as a page turn writes them.
void WriteSave(const std::string& path, int page, int placed) {
    std::vector<int32_t> words = {8};
    const char text[] = "BRIXOLA2";
    int32_t packed[2];
    std::memcpy(packed, text, 8);
    words.push_back(packed[0]);
    words.push_back(packed[1]);
    words.push_back(int32_t{PuzzleFileOps::fileVersion});
    const PageLayout* layout = GetPageLayout(page);
    const int pieces = LayoutPieceCount(*layout);
    words.push_back(std::min(placed, pieces));
    for (int set = 0; set < pieceSetCount; ++set)
        for (int k = 0; k < pieces; ++k) {
            const SpriteSpec& e = layout->lists[set][k];
            const bool in = k < placed;
            const int visible = set == PieceSetPlaced ? in : set == PieceSetLifted ? 0 : !in;
            for (int32_t v : {e.index, e.x, e.y, 10, visible, 0}) words.push_back(v);
        }
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(file, words.data(), DWORD(words.size() * sizeof(int32_t)), &written, nullptr);
    CloseHandle(file);
}

}  // namespace

int main() {
    CaptureCurrentDirectory();
    HWND window = CreateWindowExA(0, "STATIC", "bench_book", WS_POPUP | WS_VISIBLE, 0, 0, 1024, 768, nullptr,
                                  nullptr, GetModuleHandleA(nullptr), nullptr);
    CAnimDoc doc;
    CAnimView view(*CCursorSet::Instance());
    doc.LinkView(&view);
    doc.BuildScene(window);
    if (!doc.background) {
        std::printf("no board background: run from dist/\n");
        return 1;
    }
    // Saves of page 1 finished and page 5 begun, in a folder of their own (the game
    // folder's saves are the player's).
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    const std::string saves = std::string(temp) + "bench_book";
    CreateDirectoryA(saves.c_str(), nullptr);
    CreateDirectoryA((saves + "\\save2").c_str(), nullptr);
    WriteSave(saves + "\\save2\\page01.sav", 1, 99);
    WriteSave(saves + "\\save2\\page05.sav", 5, 2);
    CPageSelector::Instance()->page = 2;
    doc.ChangePage(window, 2);
    view.Redraw(window);
    Pump();

    BookTarget target;
    HDC windowDC = GetDC(window);
    HDC memoryDC = CreateCompatibleDC(windowDC);
    HGDIOBJ previous = SelectObject(memoryDC, target.bitmap);
    CPictureBook book;
    const std::string gameFolder = currentDirectory;
    auto progress = [&] {
        currentDirectory = saves;
        std::vector<PageProgress> pages = ReadAllPageProgress();
        currentDirectory = gameFolder;
        return pages;
    };
    auto open = [&](CPictureBook& book) {
        const std::vector<PageProgress> pages = progress();
        book.Draw(target.image, doc.background, pages);
        BitBlt(windowDC, 0, 0, 1024, 768, memoryDC, 0, 0, SRCCOPY);
        GdiFlush();
    };

    std::vector<Job> jobs(4);
    jobs[0].work = [&] {
        doc.ChangePage(window, 2);
        view.Redraw(window);
        GdiFlush();
        Pump();
    };
    jobs[1].work = [&] { open(book); };
    jobs[2].work = [&] { progress(); };
    jobs[3].work = [&] {
        CPictureBook first;
        open(first);
    };
    TimeJobs(jobs, 0.02, 25);
    const double turn = jobs[0].best;
    std::printf("picture book: a page turn (ChangePage(2) + Redraw) %8.1f us\n", turn * 1e6);
    std::printf("           opening the book %8.1f us %6.2fx a page turn (aim at most 2x); of which reading"
                " the 30 saves %8.1f us %6.2fx\n",
                jobs[1].best * 1e6, jobs[1].best / turn, jobs[2].best * 1e6, jobs[2].best / turn);
    std::printf("           its first opening in a run, reading the images it needs %8.1f us %6.2fx (read ahead"
                " in the idle step, they are kept before it)\n",
                jobs[3].best * 1e6, jobs[3].best / turn);

    const std::vector<PageProgress> drawn = progress();
    std::printf("           (page 1 %s, page 5 %s)\n", drawn[0].state == PageProgress::Finished ? "finished" : "NOT finished",
                drawn[4].state == PageProgress::Begun ? "begun" : "NOT begun");
    for (int page : {1, 5}) DeleteFileA((saves + "\\save2\\page0" + std::to_string(page) + ".sav").c_str());
    RemoveDirectoryA((saves + "\\save2").c_str());
    RemoveDirectoryA(saves.c_str());
    SelectObject(memoryDC, previous);
    DeleteDC(memoryDC);
    ReleaseDC(window, windowDC);
    doc.DeleteContents();
    view.ReleaseWindowDC();
    DestroyWindow(window);
    return 0;
}
