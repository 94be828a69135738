#include "Art.h"

#include <cstring>

#include "ArtKinds.h"

namespace {

struct Kind {
    const char* name;
    void (*draw)(cairo_t*, int, double);
};

const Kind kinds[] = {
    {"sun", DrawSun},         {"cloud", DrawCloud},       {"moon", DrawMoon},         {"star", DrawStar},
    {"balloon", DrawBalloon}, {"bird", DrawBird},         {"plane", DrawPlane},       {"kite", DrawKite},
    {"rocket", DrawRocket},   {"heart", DrawHeart},       {"butterfly", DrawButterfly}, {"bee", DrawBee},
    {"ladybug", DrawLadybug}, {"tree", DrawTree},         {"flower", DrawFlower},     {"mushroom", DrawMushroom},
    {"fish", DrawFish},       {"duck", DrawDuck},         {"turtle", DrawTurtle},     {"crab", DrawCrab},
    {"cat", DrawCat},         {"dog", DrawDog},           {"pig", DrawPig},           {"snowman", DrawSnowman},
    {"teddy", DrawTeddy},     {"house", DrawHouse},       {"car", DrawCar},           {"bus", DrawBus},
    {"train", DrawTrain},     {"truck", DrawTruck},       {"boat", DrawBoat},         {"ball", DrawBall},
    {"umbrella", DrawUmbrella}, {"cup", DrawCup},         {"apple", DrawApple},       {"pear", DrawPear},
    {"cherry", DrawCherry},   {"strawberry", DrawStrawberry}, {"banana", DrawBanana}, {"lemon", DrawLemon},
};

}  // namespace

void DrawObject(cairo_t* cr, const char* kind, int variant, double boxWidth) {
    for (const Kind& k : kinds)
        if (!std::strcmp(k.name, kind)) {
            cairo_save(cr);
            k.draw(cr, variant, boxWidth);
            cairo_restore(cr);
            return;
        }
    // An unknown kind is a mistake in the theme table; a star keeps the page playable.
    DrawStar(cr, variant, boxWidth);
}
