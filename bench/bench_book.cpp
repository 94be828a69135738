// Times opening the picture book against a page turn, both measured in the same run on
// the real content, each as the game does it but for the page save both write first.
// Opening the book: every page's progress read from its save file, the 30 cards drawn
// over the board's background into the book's picture (CBookOverlay, the images kept
// from the openings before) and the view's copy of the whole picture to the window. A
// page turn: ChangePage keeping the page, then the redraw of the whole board. The book
// should take no longer than two page turns. Beside them the first opening of a run
// (every image it needs read on the way), which the idle step's read-ahead spares the
// player, and one step of that read-ahead. Each figure is the median and range over
// several runs, each run the best of its rounds. Runs in dist/, with saves made for a
// few pages so that cards of every state are drawn.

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
#include "game/PageTable.h"
#include "persistence/Paths.h"
#include "persistence/PuzzleFileOps.h"

#include "BenchBoard.h"
#include "BenchTiming.h"

int logEnabled = 0;

namespace {

void Pump() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
}

const int kRuns = 7;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// "median [lowest-highest]" of values times scale.
std::string Spread(const std::vector<double>& values, double scale = 1.0) {
    char text[96];
    std::snprintf(text, sizeof text, "%.2f [%.2f-%.2f]", Median(values) * scale,
                  *std::min_element(values.begin(), values.end()) * scale,
                  *std::max_element(values.begin(), values.end()) * scale);
    return text;
}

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
    BenchBoard board("bench_book");
    if (!board.Ready()) return 1;
    HWND window = board.window;
    CAnimDoc& doc = board.doc;
    CAnimView& view = board.view;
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

    const std::string gameFolder = currentDirectory();
    auto progress = [&] {
        currentDirectory() = saves;
        std::vector<PageProgress> pages = ReadAllPageProgress();
        currentDirectory() = gameFolder;
        return pages;
    };
    auto open = [&] {
        view.book.Open(doc.background, progress());
        view.RefreshBackground(window);
        GdiFlush();
        view.book.Close();
    };

    std::vector<double> turns, opens, reads, firsts;
    for (int run = 0; run < kRuns; ++run) {
        std::vector<Job> jobs(4);
        jobs[0].work = [&] {
            doc.ChangePage(window, 2);
            view.Redraw(window);
            GdiFlush();
            Pump();
        };
        jobs[1].work = open;
        jobs[2].work = [&] { progress(); };
        jobs[3].work = [&] {
            view.book.pictures = CPictureBook();
            open();
        };
        TimeJobs(jobs, 0.02, 5);
        turns.push_back(jobs[0].best);
        opens.push_back(jobs[1].best);
        reads.push_back(jobs[2].best);
        firsts.push_back(jobs[3].best);
    }
    std::vector<double> openRatios, readRatios, firstRatios;
    for (int run = 0; run < kRuns; ++run) {
        openRatios.push_back(opens[run] / turns[run]);
        readRatios.push_back(reads[run] / turns[run]);
        firstRatios.push_back(firsts[run] / turns[run]);
    }

    // The idle step's read-ahead from nothing kept, one step at a time.
    view.book.pictures = CPictureBook();
    std::vector<double> steps;
    for (;;) {
        const double start = Now();
        if (!view.book.ReadAhead()) break;
        steps.push_back(Now() - start);
    }
    const double turn = Median(turns);
    std::vector<double> stepRatios;
    for (double step : steps) stepRatios.push_back(step / turn);

    std::printf("picture book, %d runs, median [range]; the page turn (ChangePage(2) + Redraw) %s us\n", kRuns,
                Spread(turns, 1e6).c_str());
    std::printf("           opening the book %s us %sx a page turn (aim at most 2x)\n", Spread(opens, 1e6).c_str(),
                Spread(openRatios).c_str());
    std::printf("           of which reading the 30 saves %s us %sx\n", Spread(reads, 1e6).c_str(),
                Spread(readRatios).c_str());
    std::printf("           the first opening of a run, reading every image it needs %s us %sx (read ahead in the"
                " idle step, they are kept before it)\n",
                Spread(firsts, 1e6).c_str(), Spread(firstRatios).c_str());
    std::printf("           one read-ahead step (%zu images, one an idle pass) %s us %sx a page turn\n", steps.size(),
                Spread(steps, 1e6).c_str(), Spread(stepRatios).c_str());

    const std::vector<PageProgress> drawn = progress();
    std::printf("           (page 1 %s, page 5 %s)\n", drawn[0].state == PageProgress::Finished ? "finished" : "NOT finished",
                drawn[4].state == PageProgress::Begun ? "begun" : "NOT begun");
    for (int page : {1, 5}) DeleteFileA((saves + "\\save2\\page0" + std::to_string(page) + ".sav").c_str());
    RemoveDirectoryA((saves + "\\save2").c_str());
    RemoveDirectoryA(saves.c_str());
    doc.DeleteContents();
    view.ReleaseWindowDC();
    DestroyWindow(window);
    return 0;
}
