#include "anim/CCelebration.h"

#include <algorithm>
#include <cmath>

#include "anim/CDirtyRects.h"
#include "base/Log.h"
#include "imaging/CDIBImage.h"
#include "persistence/CResourceFile.h"
#include "sprites/CDirtyRectSink.h"
#include "sprites/CGridSprite.h"
#include "widgets/Glow.h"

namespace {

const double kPi = 3.14159265358979323846;
// The stars reach their places on the card in this long, slowing down as they arrive,
// then float up a little while they twinkle.
const DWORD kStarFlight = 650;
const double kStarRise = 0.03;  // pixels per ms
// The card is shared among the stars in a grid of this many columns and rows.
const int kStarColumns = 5, kStarRows = 4;
// The glow: up to its full strength in kGlowRise, held, then gone by kGlowEnd.
const DWORD kGlowRise = 150, kGlowHold = 450, kGlowEnd = 1300;
// At full strength the picture goes this far (of 256) towards white, and the halo
// next to the card this far towards gold.
const int kWashAt256 = 140;
const int kHaloAt256 = 230;
const uint32_t kGold = 0xFFC83C;

CResourceFile& ProgramResources() {
    static CResourceFile resources(GetModuleHandleA(nullptr));
    return resources;
}

// The fractional part of i times an irrational number: spread, repeatable, no two alike.
double Spread(int i, double step) {
    const double v = i * step;
    return v - std::floor(v);
}

bool Inside(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

RECT Inflated(const RECT& r, int by) { return RECT{r.left - by, r.top - by, r.right + by, r.bottom + by}; }

}  // namespace

const char CCelebration::sheetResource[] = "SparkleSheet";
const char CCelebration::confettiResource[] = "ConfettiSheet";

CCelebration::CCelebration()
    : sheetFile(&ProgramResources()),
      starSheet(sheetResource),
      confettiSheet(confettiResource),
      view(nullptr),
      firstStar(0),
      card{0, 0, 0, 0},
      area{0, 0, 0, 0},
      startTime(0),
      glow(0) {}

CCelebration::~CCelebration() {}

void CCelebration::SetSheetSource(CFileBase* file, const std::string& stars, const std::string& confetti) {
    sheetFile = file;
    starSheet = stars;
    confettiSheet = confetti;
}

void CCelebration::SetView(CDirtyRectSink* sink) {
    view = sink;
    sparkles.SetView(sink);
}

CGridSprite* CCelebration::MakeSprite(const std::string& sheet, int rows, int columns, int i, int row) {
    if (!sheetFile || !sheetFile->OpenRead(sheet)) return nullptr;
    CGridSprite* sprite = new CGridSprite(i, kFirstSparkleId + i);
    const int loaded = sprite->LoadFromFile(*sheetFile);
    sheetFile->Close();
    if (!loaded || !sprite->SetColumns(columns) || !sprite->SetRows(rows)) {
        delete sprite;
        return nullptr;
    }
    // The sprite has no observer yet, so none of this is reported.
    sprite->SetRow(row);
    sprite->SetVisible(0);
    return sprite;
}

// Each star has a cell of the card's grid to itself and lands somewhere inside it, so
// together they cover the card whichever piece they burst from.
CCelebration::Flight CCelebration::PlanStar(int i, const RECT& card, const RECT& from) {
    const double w = card.right - card.left, h = card.bottom - card.top;
    const int column = i % kStarColumns, row = (i / kStarColumns) % kStarRows;
    Flight f;
    f.x = (from.left + from.right) / 2.0;
    f.y = (from.top + from.bottom) / 2.0;
    f.tx = card.left + w * (column + 0.25 + 0.5 * Spread(i, 0.618034)) / kStarColumns;
    f.ty = card.top + h * (row + 0.25 + 0.5 * Spread(i, 0.754878)) / kStarRows;
    f.vy = 0;
    f.sway = 0;
    // A quick ripple rather than all at once.
    f.delay = static_cast<DWORD>((i * 3 % 5) * 50);
    f.life = 1250 + static_cast<DWORD>(150 * Spread(i, 0.569840));
    return f;
}

// Flakes start spread over the width, some above the top and some already over the
// upper half, so the board is full of them at once; they are gone between 1.5 s and
// 1.95 s after the start.
CCelebration::Flight CCelebration::PlanFlake(int i, const RECT& area) {
    const double w = area.right - area.left, h = area.bottom - area.top;
    Flight f;
    f.x = area.left + w * (i + Spread(i, 0.618034)) / kConfettiCount;
    f.y = area.top - 200 + (0.5 * h + 200) * Spread(i, 0.754878);
    f.tx = f.ty = 0;
    f.vy = 230 + 200 * Spread(i, 0.569840);
    f.sway = 2 * kPi * Spread(i, 0.414214);
    f.delay = static_cast<DWORD>(300 * Spread(i, 0.324718));
    const DWORD end = 1500 + static_cast<DWORD>(450 * Spread(i, 0.207107));
    f.life = end - f.delay;
    return f;
}

POINT CCelebration::StarAt(const Flight& f, DWORD age) const {
    const double u = std::min(1.0, age / double(kStarFlight));
    const double eased = 1 - (1 - u) * (1 - u) * (1 - u);
    const double rise = age > kStarFlight ? kStarRise * (age - kStarFlight) : 0.0;
    return POINT{static_cast<LONG>(std::lround(f.x + (f.tx - f.x) * eased)),
                 static_cast<LONG>(std::lround(f.y + (f.ty - f.y) * eased - rise))};
}

POINT CCelebration::FlakeAt(int i, const Flight& f, DWORD age) const {
    const double t = age / 1000.0;
    const double swing = (18 + 10 * (i % 3)) * std::sin(f.sway + 5.2 * t);
    return POINT{static_cast<LONG>(std::lround(f.x + swing)),
                 static_cast<LONG>(std::lround(f.y + f.vy * t + 60 * t * t))};
}

// Smaller as it appears and as it goes; in between it twinkles through the other frames.
int CCelebration::StarFrameAt(DWORD age, DWORD life) {
    if (age < 90 || age + 150 >= life) return 0;
    return 1 + static_cast<int>((age - 90) / 100) % (kStarFrames - 1);
}

int CCelebration::GlowAt(DWORD elapsed) {
    if (elapsed >= kGlowEnd) return 0;
    if (elapsed < kGlowRise) return static_cast<int>(kGlowSteps * elapsed / kGlowRise);
    if (elapsed < kGlowHold) return kGlowSteps;
    // Fading out, slowly at first.
    const double left = double(kGlowEnd - elapsed) / (kGlowEnd - kGlowHold);
    return static_cast<int>(std::ceil(kGlowSteps * left * (2 - left)));
}

RECT CCelebration::GlowArea() const {
    RECT r;
    if (!RectIntersect(Inflated(card, kHalo), area, &r)) return RECT{0, 0, 0, 0};
    return r;
}

void CCelebration::SetGlow(int strength) {
    if (strength == glow) return;
    glow = strength;
    if (view) view->AddDirtyRect(GlowArea());
}

void CCelebration::Start(const RECT& pictureCard, const RECT& from, const RECT& within, DWORD now) {
    End();
    card = pictureCard;
    area = within;
    startTime = now;
    firstStar = kConfettiCount;
    const int total = kConfettiCount + kStarCount;
    for (int i = 0; i < total; ++i) {
        const bool star = i >= kConfettiCount;
        const int k = star ? i - kConfettiCount : i;
        CGridSprite* sprite = star ? MakeSprite(starSheet, kStarKinds, kStarFrames, i, k % kStarKinds)
                                   : MakeSprite(confettiSheet, kConfettiColours, kConfettiFrames, i,
                                                k % kConfettiColours);
        if (!sprite) {
            LogMessage("CCelebration::Start: no sheet %s", (star ? starSheet : confettiSheet).c_str());
            End();
            return;
        }
        const Flight flight = star ? PlanStar(k, card, from) : PlanFlake(k, area);
        // Where it will first show, so its first move reports no area far from there.
        sprite->SetPosition(static_cast<int>(flight.x) - sprite->GetCellWidth() / 2,
                            static_cast<int>(flight.y) - sprite->GetCellHeight() / 2);
        sparkles.Add(sprite);
        sprites.push_back(sprite);
        flights.push_back(flight);
    }
}

void CCelebration::Step(DWORD now) {
    if (!IsRunning()) return;
    const DWORD elapsed = now - startTime;
    if (elapsed >= kDuration) {
        End();
        return;
    }
    // First, so the card's area is the first dirty entry and the sprites over it merge in.
    SetGlow(GlowAt(elapsed));
    for (size_t i = 0; i < sprites.size(); ++i) {
        CGridSprite* sprite = sprites[i];
        const Flight& f = flights[i];
        const bool flying = elapsed >= f.delay && elapsed - f.delay < f.life;
        if (!flying) {
            if (sprite->IsVisible()) sprite->Hide();
            continue;
        }
        const DWORD age = elapsed - f.delay;
        const bool star = i >= firstStar;
        const POINT centre = star ? StarAt(f, age) : FlakeAt(static_cast<int>(i), f, age);
        const int x = centre.x - sprite->GetCellWidth() / 2;
        const int y = centre.y - sprite->GetCellHeight() / 2;
        const RECT at{x, y, x + sprite->GetCellWidth(), y + sprite->GetCellHeight()};
        if (!Inside(at, area)) {
            if (sprite->IsVisible()) sprite->Hide();
            continue;
        }
        if (x != sprite->GetX() || y != sprite->GetY()) sprite->SetPosition(x, y);
        sprite->SetColumn(star ? StarFrameAt(age, f.life)
                               : static_cast<int>(age / (70 + 12 * (i % 4))) % kConfettiFrames);
        if (!sprite->IsVisible()) sprite->Show();
    }
}

void CCelebration::End() {
    SetGlow(0);
    for (CGridSprite* sprite : sprites)
        if (sprite->IsVisible()) sprite->Hide();
    sparkles.DeleteAll();
    sprites.clear();
    flights.clear();
}

int CCelebration::ShownCount() const {
    int count = 0;
    for (const CGridSprite* sprite : sprites) count += sprite->IsVisible() ? 1 : 0;
    return count;
}

std::vector<RECT> CCelebration::Shown(size_t from, size_t to) const {
    std::vector<RECT> shown;
    for (size_t i = from; i < to && i < sprites.size(); ++i) {
        if (!sprites[i]->IsVisible()) continue;
        RECT r;
        sprites[i]->GetRect(r);
        shown.push_back(r);
    }
    return shown;
}

std::vector<RECT> CCelebration::ShownStars() const { return Shown(firstStar, sprites.size()); }

std::vector<RECT> CCelebration::ShownConfetti() const { return Shown(0, firstStar); }

void CCelebration::Draw(CDIBImage* destination, const RECT* clip) {
    if (glow > 0) {
        RECT within = GlowArea();
        // The picture washed towards white, and around it a golden halo.
        if (!clip || RectIntersect(within, *clip, &within))
            DrawGlow(destination, card, kHalo, kWashAt256 * glow / kGlowSteps, kHaloAt256 * glow / kGlowSteps,
                     kGold, within);
    }
    for (CSprite* s = sparkles.First(); s; s = sparkles.Next())
        if (s->IsVisible()) s->Draw(destination, clip);
}
