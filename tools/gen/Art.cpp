#include "Art.h"

#include <cstring>

#include "ArtKinds.h"

namespace {

// One drawing of a kind. A kind's drawings follow each other in the table, its first
// drawing first; the others are told apart by their order.
struct Kind {
    const char* name;
    void (*draw)(cairo_t*, int, double);
    bool givesLight = false;        // drawn in its own colours at night too
    const char* scenes = nullptr;   // the only scenes it suits, or any
};

const Kind kinds[] = {
    {"sun", DrawSun, true},
    {"cloud", DrawCloud},
    {"moon", DrawMoon, true},
    {"star", DrawStar, true},
    {"balloon", DrawBalloon},
    {"bird", DrawBird},
    {"plane", DrawPlane},
    {"kite", DrawKite},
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
    {"bee", DrawBee},
    {"ladybug", DrawLadybug},
    {"tree", DrawTree},
    {"flower", DrawFlower},
    {"mushroom", DrawMushroom},
    {"fish", DrawFish},
    {"duck", DrawDuck},
    {"turtle", DrawTurtle},
    {"crab", DrawCrab},
    {"cat", DrawCat},
    {"dog", DrawDog},
    {"snowman", DrawSnowman},
    {"teddy", DrawTeddy},
    {"owl", DrawOwl},
    {"fir", DrawFir},
    {"snail", DrawSnail},
    {"frog", DrawFrog},
    {"cow", DrawCow},
    {"sheep", DrawSheep},
    {"horse", DrawHorse},
    {"hen", DrawHen},
    {"pig", DrawPig},
    {"rabbit", DrawRabbit},
    {"barn", DrawBarn},
    {"tractor", DrawTractor},
    {"whale", DrawWhale},
    {"octopus", DrawOctopus},
    {"starfish", DrawStarfish},
    {"shell", DrawShell},
    {"penguin", DrawPenguin},
    {"house", DrawHouse},
    {"car", DrawCar},
    {"bus", DrawBus},
    {"train", DrawTrain},
    {"truck", DrawTruck},
    {"boat", DrawBoat},
    {"ball", DrawBall},
    {"umbrella", DrawUmbrella},
    {"cup", DrawCup},
    {"trafficlight", DrawTrafficLight},
    {"sandcastle", DrawSandcastle},
    {"bucket", DrawBucket},
    {"clock", DrawClock},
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
    {"icecream", DrawIceCream},
};

// The drawing of a kind's shape, or nullptr.
const Kind* Find(const char* kind, int shape) {
    int seen = 0;
    for (const Kind& k : kinds)
        if (!std::strcmp(k.name, kind) && seen++ == shape) return &k;
    return nullptr;
}

}  // namespace

bool DrawObject(cairo_t* cr, const char* kind, const ObjectLook& look, double boxWidth) {
    const Kind* k = Find(kind, look.shape);
    if (!k) return false;
    cairo_save(cr);
    const bool tint = look.moonlit && !k->givesLight;
    if (tint) cairo_push_group(cr);
    k->draw(cr, look.colours, boxWidth);
    if (tint) {
        // Moonlight: every colour towards a deep blue, the outline kept, nothing added
        // outside the drawing.
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        cairo_identity_matrix(cr);
        cairo_set_source_rgba(cr, 0x1C / 255.0, 0x2A / 255.0, 0x5C / 255.0, 0.42);
        cairo_paint(cr);
        cairo_pop_group_to_source(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        cairo_paint(cr);
    }
    cairo_restore(cr);
    return true;
}

int ShapeCount(const char* kind) {
    int n = 0;
    for (const Kind& k : kinds) n += !std::strcmp(k.name, kind);
    return n;
}

const char* ShapeScenes(const char* kind, int shape) {
    const Kind* k = Find(kind, shape);
    return k ? k->scenes : nullptr;
}
