#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "sprites/CSpriteList.h"

class CDIBImage;
class CDirtyRectSink;
class CFileBase;
class CGridSprite;

// The reward of a finished page: sparkles burst out of the picture card, twinkle, fall
// and are gone after kDuration ms. They are sprites of a list of their own, drawn in
// front of the scene, so each of their changes reaches the view as dirty rectangles like
// any sprite's; once the last one is gone the board is exactly what the scene draws.
// Time is given by the caller (milliseconds), so a step can be tested at any moment.
class CCelebration {
public:
    static const DWORD kDuration = 1600;  // from the start to the last sparkle gone
    static const DWORD kLife = 1200;      // of one sparkle
    static const int kSparkleCount = 30;
    // The sparkle sheet: kinds in rows, the frames of a twinkle in columns.
    static const int kKinds = 3;
    static const int kFrames = 4;
    // Identifiers of the sparkle sprites, clear of every piece, button and label.
    static const int kFirstSparkleId = 20000;
    // The program's data resource that holds the sparkle sheet.
    static const char sheetResource[];

    CCelebration();
    ~CCelebration();

    // Where the sparkle sheet is read: `name` opened in `file` (by default the program's
    // resource sheetResource). The file is not owned.
    void SetSheetSource(CFileBase* file, const std::string& name);
    void SetView(CDirtyRectSink* view) { sparkles.SetView(view); }

    // A burst from `card` beginning at `now`; sparkles show only while they lie wholly
    // inside `area`. One still running ends first. Without a sparkle sheet nothing runs.
    void Start(const RECT& card, const RECT& area, DWORD now);
    // Puts every sparkle where it is at `now`; at kDuration the celebration ends.
    void Step(DWORD now);
    // Takes every sparkle away at once; the areas they covered become dirty.
    void End();

    // Running while it has sparkles: Start makes them, End takes them all away.
    bool IsRunning() const { return !sprites.empty(); }
    DWORD StartTime() const { return startTime; }
    // Sparkles on show.
    int ShownCount() const;
    // Draws the shown sparkles into destination, within clip when given.
    void Draw(CDIBImage* destination, const RECT* clip);

private:
    // Where a sparkle starts, how it flies and when it appears.
    struct Flight {
        double x, y;    // start, at the cell's centre
        double vx, vy;  // pixels per second
        DWORD delay;    // after the start
    };
    static Flight PlanFlight(int i, const RECT& card);
    static int FrameAt(DWORD age);
    CGridSprite* MakeSparkle(int i);

    CFileBase* sheetFile;
    std::string sheetName;
    CSpriteList sparkles;
    std::vector<CGridSprite*> sprites;  // in the order made; owned by the list
    std::vector<Flight> flights;
    RECT area;
    DWORD startTime;

    CCelebration(const CCelebration&) = delete;
    CCelebration& operator=(const CCelebration&) = delete;
};
