/*
 * Turns a kind name and a shape number into one drawing function from a fixed table, runs it, and
 * answers questions about the same table rows. Drawing, scene lookup and the not-with lookup share
 * one search, so a shape number means the same row in all three, and the count tells how far those
 * numbers run. The drawing goes straight to the caller's cairo context, or through a temporary
 * group when a moonlit tint must be laid over it first. The table is constant and nothing is kept
 * between calls.
 */
#include "Art.h"

#include <cstring>

#include "ArtKinds.h"

namespace {

// One drawing of a kind. A kind's drawings follow each other in the table, its first
// drawing first; the others are told apart by their order.
struct Kind {
    const char* name;
    // Takes the context, the colouring number and the box width; the height is not passed because
    // it is fixed at 100.
    void (*draw)(cairo_t*, int, double);
    bool givesLight = false;        // drawn in its own colours at night too
    const char* scenes = nullptr;   // the only scenes or looks it suits, or any
    const char* notWith = nullptr;  // kinds whose outline is too like its own to share a page
};

// Row order is data: the shape number is a row's place among the rows of its name, so a row put in
// before others of its kind renumbers them. A notWith entry can stand on one side only: four sun
// drawings name earth, while the earth row names nothing.
const Kind kinds[] = {
    {"sun", DrawSun, true, nullptr, "earth"},
    {"sun", DrawSunPetals, true},
    {"sun", DrawSunShades, true, nullptr, "earth"},
    {"sun", DrawSunSpikes, true, nullptr, "earth"},
    {"sun", DrawSunFlames, true, nullptr, "earth"},
    {"cloud", DrawCloud},
    {"cloud", DrawCloudLong},
    {"cloud", DrawCloudTall},
    {"moon", DrawMoon, true},
    {"star", DrawStar, true},
    {"star", DrawStarPlump, true, nullptr, "earth"},
    {"star", DrawStarTwinkle, true},
    {"balloon", DrawBalloon},
    {"balloon", DrawBalloonBunch},
    {"balloon", DrawBalloonPair},
    {"bird", DrawBird},
    {"bird", DrawBirdFlying},
    {"bird", DrawParrot},
    {"plane", DrawPlane},
    {"plane", DrawPropPlane},
    {"kite", DrawKite},
    {"kite", DrawDeltaKite},
    {"rocket", DrawRocket},
    {"heart", DrawHeart},
    {"airballoon", DrawHotAirBalloon},
    {"helicopter", DrawHelicopter},
    {"rainbow", DrawRainbow},
    {"planet", DrawPlanet},
    {"earth", DrawEarth},
    {"ufo", DrawUfo, true},
    {"comet", DrawComet, true},
    {"butterfly", DrawButterfly},
    {"butterfly", DrawSwallowtail},
    {"butterfly", DrawButterflyRound, false, nullptr, "ladybug"},
    {"bee", DrawBee},
    {"ladybug", DrawLadybug},
    {"tree", DrawTree},
    {"tree", DrawTreeRound},
    {"tree", DrawPalm, false, "sea beach road"},
    {"tree", DrawTreeAutumn, false, "autumn evening sunset"},
    {"flower", DrawFlower},
    {"flower", DrawTulip},
    {"mushroom", DrawMushroom},
    {"mushroom", DrawMushroomBrown},
    {"fish", DrawFish},
    {"duck", DrawDuck},
    {"turtle", DrawTurtle},
    {"crab", DrawCrab},
    {"cat", DrawCat},
    {"dog", DrawDog},
    {"snowman", DrawSnowman},
    {"teddy", DrawTeddy},
    {"teddy", DrawTeddySitting},
    {"teddy", DrawTeddyWaving},
    {"owl", DrawOwl},
    {"fir", DrawFir},
    {"fir", DrawFirTiers},
    {"fir", DrawSpruce},
    {"snail", DrawSnail},
    {"frog", DrawFrog},
    {"frog", DrawFrogLeaping},
    {"cow", DrawCow},
    {"sheep", DrawSheep},
    {"horse", DrawHorse},
    {"hen", DrawHen},
    {"pig", DrawPig},
    {"rabbit", DrawRabbit},
    {"rabbit", DrawRabbitHopping},
    {"rabbit", DrawRabbitStanding},
    {"barn", DrawBarn},
    {"tractor", DrawTractor},
    {"tractor", DrawTractorLoader},
    {"tractor", DrawTractorOld},
    {"whale", DrawWhale},
    {"octopus", DrawOctopus},
    {"starfish", DrawStarfish},
    {"shell", DrawShell},
    {"penguin", DrawPenguin},
    {"house", DrawHouse},
    {"house", DrawHouseTall},
    {"house", DrawCottage, false, nullptr, "penguin"},
    {"car", DrawCar},
    {"car", DrawCarBeetle, false, nullptr, "train"},
    {"car", DrawRacingCar},
    {"bus", DrawBus},
    {"train", DrawTrain},
    {"train", DrawTrainWagon},
    {"train", DrawTrainFast, false, nullptr, "car"},
    {"truck", DrawTruck},
    {"boat", DrawBoat},
    {"boat", DrawSteamboat},
    {"ball", DrawBall},
    {"umbrella", DrawUmbrella},
    {"cup", DrawCup},
    {"cup", DrawTeacup},
    {"cup", DrawMug},
    {"trafficlight", DrawTrafficLight},
    {"sandcastle", DrawSandcastle},
    {"bucket", DrawBucket},
    {"clock", DrawClock},
    {"clock", DrawWallClock, false, nullptr, "heart"},
    {"blocks", DrawBlocks},
    {"drum", DrawDrum},
    {"lamp", DrawLamp, true},
    {"bed", DrawBed},
    {"present", DrawPresent},
    {"apple", DrawApple},
    {"pear", DrawPear},
    {"cherry", DrawCherry},
    {"strawberry", DrawStrawberry},
    {"banana", DrawBanana},
    {"lemon", DrawLemon},
    {"grapes", DrawGrapes},
    {"watermelon", DrawWatermelon},
    {"carrot", DrawCarrot},
    {"cake", DrawCake},
    {"cake", DrawCupcake},
    {"cake", DrawCakeSlice},
    {"icecream", DrawIceCream},
};

// The drawing of a kind's shape, or nullptr.
const Kind* Find(const char* kind, int shape) {
    // seen goes up only on a name match, since && skips its right side otherwise. For "cloud" and
    // shape 2, DrawCloud and DrawCloudLong count as 0 and 1 and DrawCloudTall matches. A negative
    // or too large shape runs off the end.
    int seen = 0;
    for (const Kind& k : kinds)
        if (!std::strcmp(k.name, kind) && seen++ == shape) return &k;
    return nullptr;
}

}  // namespace

bool DrawObject(cairo_t* cr, const char* kind, const ObjectLook& look, double boxWidth) {
    const Kind* k = Find(kind, look.shape);
    // Returns before cairo_save, so a failed lookup leaves the context as it was.
    if (!k) return false;
    cairo_save(cr);
    const bool tint = look.moonlit && !k->givesLight;
    // The group holds this drawing alone on a transparent layer, so the tint can follow its alpha
    // and leave the page behind it untouched.
    if (tint) cairo_push_group(cr);
    k->draw(cr, look.colours, boxWidth);
    if (tint) {
        // Moonlight: every colour towards a deep blue, the outline kept, nothing added
        // outside the drawing.
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        cairo_identity_matrix(cr);
        // At 42 percent, an opaque white pixel gets 0.42 * 28 + 0.58 * 255, about 160, in red, and
        // likewise about 166 in green and 187 in blue.
        cairo_set_source_rgba(cr, 0x1C / 255.0, 0x2A / 255.0, 0x5C / 255.0, 0.42);
        cairo_paint(cr);
        // Popping also restores the state from before the push, which ends the operator and matrix
        // set for the tint.
        cairo_pop_group_to_source(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        cairo_paint(cr);
    }
    cairo_restore(cr);
    return true;
}

int ShapeCount(const char* kind) {
    int n = 0;
    // The whole name must match, so "star" counts 3 and leaves "starfish" out. Valid shapes run
    // from 0 to the count less one.
    for (const Kind& k : kinds) n += !std::strcmp(k.name, kind);
    return n;
}

const char* ShapeScenes(const char* kind, int shape) {
    const Kind* k = Find(kind, shape);
    // nullptr means either no limit or no such drawing; ("tree", 2) is the palm and gives "sea
    // beach road".
    return k ? k->scenes : nullptr;
}

const char* ShapeNotWith(const char* kind, int shape) {
    const Kind* k = Find(kind, shape);
    return k ? k->notWith : nullptr;
}
