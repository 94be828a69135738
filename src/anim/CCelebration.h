#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "sprites/CSpriteList.h"

class CDIBImage;
class CDirtyRectSink;
class CFileBase;
class CGridSprite;

// The reward of a finished page, over about two seconds: the finished picture flashes
// bright inside a golden glow, big stars burst out of the piece placed last and spread
// over the whole card, and confetti tumbles down over the whole board. Stars and confetti
// are sprites of a list of their own, drawn in front of the scene, so each of their
// changes reaches the view as dirty rectangles like any sprite's; the glow reports the
// card's area itself whenever its strength changes. Once it is over the board is exactly
// what the scene draws. Time is given by the caller (milliseconds), so a step can be
// tested at any moment.
class CCelebration {
public:
    static constexpr DWORD kDuration = 2000;  // from the start to the last confetti gone
    static constexpr int kStarCount = 20;
    static constexpr int kConfettiCount = 90;
    // The sheets: kinds (colours) in rows, the frames of a twinkle (tumble) in columns.
    static constexpr int kStarKinds = 3, kStarFrames = 4;
    static constexpr int kConfettiColours = 6, kConfettiFrames = 4;
    // The glow's strength goes from 0 to kGlowSteps; it reaches this far beyond the card.
    static constexpr int kGlowSteps = 32;
    static constexpr int kHalo = 16;
    // Identifiers of the star and confetti sprites, clear of every piece, button and label.
    static constexpr int kFirstSparkleId = 20000;
    // The program's data resources that hold the two sheets.
    static const char sheetResource[];
    static const char confettiResource[];

    CCelebration();
    ~CCelebration();

    // Where the sheets are read: `stars` and `confetti` opened in `file` (by default the
    // program's resources sheetResource and confettiResource). The file is not owned.
    void SetSheetSource(CFileBase* file, const std::string& stars, const std::string& confetti);
    void SetView(CDirtyRectSink* view);

    // A celebration of the page whose picture covers `card`, the stars bursting from the
    // middle of `from` (the piece placed last), beginning at `now`. Stars and confetti
    // show only while they lie wholly inside `area`, and the glow stays inside it. One
    // still running ends first. Without both sheets nothing runs.
    void Start(const RECT& card, const RECT& from, const RECT& area, DWORD now);
    // Puts everything where it is at `now`; at kDuration the celebration ends.
    void Step(DWORD now);
    // Takes everything away at once; the areas it covered become dirty.
    void End();

    // Running from Start until it runs out or End takes it away.
    bool IsRunning() const { return !sprites.empty(); }
    DWORD StartTime() const { return startTime; }
    // Stars and confetti on show, and where.
    int ShownCount() const;
    std::vector<RECT> ShownStars() const;
    std::vector<RECT> ShownConfetti() const;
    // The glow's strength now, 0 to kGlowSteps, and the strength at any time after the start.
    int Glow() const { return glow; }
    static int GlowAt(DWORD elapsed);
    // What the glow covers: the card and its halo, within the area.
    RECT GlowArea() const;
    // Draws the glow, the confetti and the stars into destination, within clip when given.
    void Draw(CDIBImage* destination, const RECT* clip);

private:
    // Where a star or a flake starts, where it goes, and when it shows.
    struct Flight {
        double x, y;    // start, at the cell's centre
        double tx, ty;  // a star's resting place on the card
        double vy;      // a flake's fall, pixels per second
        double sway;    // a flake's sideways swing, radians at the start
        DWORD delay;    // after the start
        DWORD life;     // from its delay on
    };
    static Flight PlanStar(int i, const RECT& card, const RECT& from);
    static Flight PlanFlake(int i, const RECT& area);
    // Where sprite i is (its cell's centre) and which frame it shows at `age` of its life.
    POINT StarAt(const Flight& f, DWORD age) const;
    POINT FlakeAt(int i, const Flight& f, DWORD age) const;
    static int StarFrameAt(DWORD age, DWORD life);
    CGridSprite* MakeSprite(const std::string& sheet, int rows, int columns, int i, int row);
    std::vector<RECT> Shown(size_t from, size_t to) const;
    void SetGlow(int strength);

    CFileBase* sheetFile;
    std::string starSheet;
    std::string confettiSheet;
    CDirtyRectSink* view;
    CSpriteList sparkles;
    // The confetti first (kept behind), then the stars; owned by the list.
    std::vector<CGridSprite*> sprites;
    std::vector<Flight> flights;
    size_t firstStar;
    RECT card;
    RECT area;
    DWORD startTime;
    int glow;

    CCelebration(const CCelebration&) = delete;
    CCelebration& operator=(const CCelebration&) = delete;
};
