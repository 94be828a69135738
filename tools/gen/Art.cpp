#include "Art.h"

#include <cstring>

#include "ArtKinds.h"

namespace {

struct Kind {
    const char* name;
    void (*draw)(cairo_t*, int, double);
};

const Kind kinds[] = {
    {"sun", DrawSun},
    {"cloud", DrawCloud},
    {"moon", DrawMoon},
    {"star", DrawStar},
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
    {"ufo", DrawUfo},
    {"comet", DrawComet},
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
    {"lamp", DrawLamp},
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

}  // namespace

bool DrawObject(cairo_t* cr, const char* kind, int variant, double boxWidth) {
    for (const Kind& k : kinds)
        if (!std::strcmp(k.name, kind)) {
            cairo_save(cr);
            k.draw(cr, variant, boxWidth);
            cairo_restore(cr);
            return true;
        }
    return false;
}
