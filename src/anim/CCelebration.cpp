#include "anim/CCelebration.h"

#include <cmath>

#include "base/Log.h"
#include "persistence/CResourceFile.h"
#include "sprites/CGridSprite.h"

namespace {

const double kPi = 3.14159265358979323846;
// Pixels per second squared: the sparkles arc over and fall.
const double kGravity = 520.0;
// Waves of sparkles, this far apart.
const int kWaves = 3;
const DWORD kWaveGap = 200;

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

}  // namespace

const char CCelebration::sheetResource[] = "SparkleSheet";

CCelebration::CCelebration()
    : sheetFile(&ProgramResources()),
      sheetName(sheetResource),
      area{0, 0, 0, 0},
      startTime(0) {}

CCelebration::~CCelebration() {}

void CCelebration::SetSheetSource(CFileBase* file, const std::string& name) {
    sheetFile = file;
    sheetName = name;
}

CGridSprite* CCelebration::MakeSparkle(int i) {
    if (!sheetFile || !sheetFile->OpenRead(sheetName)) return nullptr;
    CGridSprite* sprite = new CGridSprite(i, kFirstSparkleId + i);
    const int loaded = sprite->LoadFromFile(*sheetFile);
    sheetFile->Close();
    if (!loaded || !sprite->SetColumns(kFrames) || !sprite->SetRows(kKinds)) {
        delete sprite;
        return nullptr;
    }
    // Kinds take turns within each wave; the sprite has no observer yet, so none of this
    // is reported.
    sprite->SetRow((i / kWaves) % kKinds);
    sprite->SetVisible(0);
    return sprite;
}

CCelebration::Flight CCelebration::PlanFlight(int i, const RECT& card) {
    const double cx = (card.left + card.right) / 2.0;
    const double cy = (card.top + card.bottom) / 2.0;
    const int wave = i % kWaves;
    const double angle = 2 * kPi * (i + 0.6 * Spread(i, 0.618034)) / kSparkleCount;
    const double speed = 190.0 + 170.0 * Spread(i, 0.754878);
    Flight f;
    // The first wave bursts from the middle of the card, the later ones from nearer its
    // edges, so the whole picture seems to throw them off.
    const double reach = wave == 0 ? 0.0 : 0.35 * wave;
    f.x = cx + reach * (card.right - card.left) / 2.0 * std::cos(angle);
    f.y = cy + reach * (card.bottom - card.top) / 2.0 * std::sin(angle);
    f.vx = speed * std::cos(angle);
    f.vy = speed * std::sin(angle) - 160.0;  // thrown upward a little, then falling
    f.delay = wave * kWaveGap;
    return f;
}

// Small as it appears and as it goes; in between it twinkles through the other frames.
int CCelebration::FrameAt(DWORD age) {
    if (age < 100 || age >= kLife - 120) return 0;
    return 1 + static_cast<int>((age - 100) / 90) % (kFrames - 1);
}

void CCelebration::Start(const RECT& card, const RECT& within, DWORD now) {
    End();
    area = within;
    startTime = now;
    for (int i = 0; i < kSparkleCount; ++i) {
        CGridSprite* sprite = MakeSparkle(i);
        if (!sprite) {
            LogMessage("CCelebration::Start: no sparkle sheet %s", sheetName.c_str());
            break;
        }
        const Flight flight = PlanFlight(i, card);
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
    for (size_t i = 0; i < sprites.size(); ++i) {
        CGridSprite* sprite = sprites[i];
        const Flight& f = flights[i];
        const bool flying = elapsed >= f.delay && elapsed - f.delay < kLife;
        if (!flying) {
            if (sprite->IsVisible()) sprite->Hide();
            continue;
        }
        const DWORD age = elapsed - f.delay;
        const double t = age / 1000.0;
        const int x = static_cast<int>(std::lround(f.x + f.vx * t)) - sprite->GetCellWidth() / 2;
        const int y = static_cast<int>(std::lround(f.y + f.vy * t + kGravity * t * t / 2)) -
                      sprite->GetCellHeight() / 2;
        const RECT at{x, y, x + sprite->GetCellWidth(), y + sprite->GetCellHeight()};
        if (!Inside(at, area)) {
            if (sprite->IsVisible()) sprite->Hide();
            continue;
        }
        if (x != sprite->GetX() || y != sprite->GetY()) sprite->SetPosition(x, y);
        sprite->SetColumn(FrameAt(age));
        if (!sprite->IsVisible()) sprite->Show();
    }
}

void CCelebration::End() {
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

void CCelebration::Draw(CDIBImage* destination, const RECT* clip) {
    for (CSprite* s = sparkles.First(); s; s = sparkles.Next())
        if (s->IsVisible()) s->Draw(destination, clip);
}
