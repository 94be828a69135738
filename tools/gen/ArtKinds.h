/*
 * Declares the drawing functions, which share one signature apart from DrawOwlBody, so that a
 * caller can reach them through one kind of function pointer. The box starts at the origin, so the
 * caller moves and scales the context to place an object. bw sets the width while the height stays
 * 100, and variant chooses a colouring where a drawing has several. The indoor and living things
 * add to the context's current path, which must be empty on entry. They also leave colour, line
 * width and caps changed, so a caller that relies on those wraps the call in cairo_save and
 * cairo_restore.
 */
#pragma once
#include <cairo.h>

// The drawings of every kind of object, each in the box (0, 0)-(bw, 100).

// Sky (ArtSky.cpp)
void DrawSun(cairo_t* cr, int variant, double bw);
void DrawCloud(cairo_t* cr, int variant, double bw);
void DrawMoon(cairo_t* cr, int variant, double bw);
void DrawStar(cairo_t* cr, int variant, double bw);
void DrawBalloon(cairo_t* cr, int variant, double bw);
void DrawBird(cairo_t* cr, int variant, double bw);
void DrawPlane(cairo_t* cr, int variant, double bw);
void DrawKite(cairo_t* cr, int variant, double bw);
void DrawRocket(cairo_t* cr, int variant, double bw);
void DrawHeart(cairo_t* cr, int variant, double bw);

// Up high and far away (ArtSpace.cpp)
void DrawHotAirBalloon(cairo_t* cr, int variant, double bw);
void DrawHelicopter(cairo_t* cr, int variant, double bw);
void DrawRainbow(cairo_t* cr, int variant, double bw);
void DrawPlanet(cairo_t* cr, int variant, double bw);
void DrawEarth(cairo_t* cr, int variant, double bw);
void DrawUfo(cairo_t* cr, int variant, double bw);
void DrawComet(cairo_t* cr, int variant, double bw);

// Living things (ArtLife.cpp)
void DrawButterfly(cairo_t* cr, int variant, double bw);
// Ignores variant, so the bees look alike. The layout is for bw 125, where x and y units are
// equal.
void DrawBee(cairo_t* cr, int variant, double bw);
// Ignores variant; laid out for bw 115.
void DrawLadybug(cairo_t* cr, int variant, double bw);
// Variant sets both the green of the crown and the colour of the fruit, and the looks repeat after
// six.
void DrawTree(cairo_t* cr, int variant, double bw);
// Variant picks one of five petal colours and wraps round both ways: 5 gives the same as 0, and -1
// the same as 4.
void DrawFlower(cairo_t* cr, int variant, double bw);
// An odd variant gives an orange cap, an even one a red cap.
void DrawMushroom(cairo_t* cr, int variant, double bw);
// Variant picks one of five body colours; tail, fin and stripes are shades made from it, so a new
// colour needs only one entry.
void DrawFish(cairo_t* cr, int variant, double bw);
// Ignores variant. The duck faces right, with its tail at the left edge of the box.
void DrawDuck(cairo_t* cr, int variant, double bw);
// Ignores variant. The head is on the right, so a turtle facing left needs a negative x scale on
// the context.
void DrawTurtle(cairo_t* cr, int variant, double bw);
// Ignores variant. The layout is centred on x 70 of 140, so the body's middle is at bw / 2 for
// each width.
void DrawCrab(cairo_t* cr, int variant, double bw);
// Variant changes only the scarf, blue when odd and red when even. The snowballs grow with bw but
// their centres stay at fixed heights, so only a narrow range of widths suits it.
void DrawSnowman(cairo_t* cr, int variant, double bw);
// Variant picks one of three furs; the pale patches, nose and bow tie stay the same.
void DrawTeddy(cairo_t* cr, int variant, double bw);

// Garden and woods (ArtWoods.cpp)
void DrawOwl(cairo_t* cr, int variant, double bw);
// The owl without its face (eyes, beak, the feathers on its front), x scaled by s.
void DrawOwlBody(cairo_t* cr, double s);
void DrawFir(cairo_t* cr, int variant, double bw);
void DrawSnail(cairo_t* cr, int variant, double bw);
void DrawFrog(cairo_t* cr, int variant, double bw);

// The farm (ArtFarm.cpp)
void DrawCow(cairo_t* cr, int variant, double bw);
void DrawSheep(cairo_t* cr, int variant, double bw);
void DrawHorse(cairo_t* cr, int variant, double bw);
void DrawHen(cairo_t* cr, int variant, double bw);
void DrawPig(cairo_t* cr, int variant, double bw);
void DrawRabbit(cairo_t* cr, int variant, double bw);
void DrawBarn(cairo_t* cr, int variant, double bw);
void DrawTractor(cairo_t* cr, int variant, double bw);

// The sea (ArtSea.cpp)
void DrawWhale(cairo_t* cr, int variant, double bw);
void DrawOctopus(cairo_t* cr, int variant, double bw);
void DrawStarfish(cairo_t* cr, int variant, double bw);
void DrawShell(cairo_t* cr, int variant, double bw);
void DrawPenguin(cairo_t* cr, int variant, double bw);

// Made things (ArtThings.cpp)
void DrawHouse(cairo_t* cr, int variant, double bw);
void DrawCar(cairo_t* cr, int variant, double bw);
void DrawBus(cairo_t* cr, int variant, double bw);
void DrawTrain(cairo_t* cr, int variant, double bw);
void DrawTruck(cairo_t* cr, int variant, double bw);
void DrawBoat(cairo_t* cr, int variant, double bw);
void DrawBall(cairo_t* cr, int variant, double bw);
void DrawUmbrella(cairo_t* cr, int variant, double bw);
void DrawCup(cairo_t* cr, int variant, double bw);
void DrawTrafficLight(cairo_t* cr, int variant, double bw);
void DrawSandcastle(cairo_t* cr, int variant, double bw);
void DrawBucket(cairo_t* cr, int variant, double bw);

// Indoors (ArtHome.cpp)
void DrawClock(cairo_t* cr, int variant, double bw);
// Ignores variant: the letters and their colours are fixed.
void DrawBlocks(cairo_t* cr, int variant, double bw);
// Ignores variant; laid out for bw 110.
void DrawDrum(cairo_t* cr, int variant, double bw);
// Ignores variant. Laid out for bw 70, the narrowest of the indoor things.
void DrawLamp(cairo_t* cr, int variant, double bw);
// Variant picks one of three blanket colours, and the dots on the blanket are a lighter shade of
// the same one.
void DrawBed(cairo_t* cr, int variant, double bw);
// Variant picks the box colour from three, and the lid is a lighter shade of it; the ribbon stays
// yellow.
void DrawPresent(cairo_t* cr, int variant, double bw);

// Food (ArtFood.cpp)
void DrawApple(cairo_t* cr, int variant, double bw);
void DrawPear(cairo_t* cr, int variant, double bw);
void DrawCherry(cairo_t* cr, int variant, double bw);
void DrawStrawberry(cairo_t* cr, int variant, double bw);
void DrawBanana(cairo_t* cr, int variant, double bw);
void DrawLemon(cairo_t* cr, int variant, double bw);
void DrawGrapes(cairo_t* cr, int variant, double bw);
void DrawWatermelon(cairo_t* cr, int variant, double bw);
void DrawCarrot(cairo_t* cr, int variant, double bw);
void DrawCake(cairo_t* cr, int variant, double bw);
void DrawIceCream(cairo_t* cr, int variant, double bw);

// Other drawings of the sky's common things (ArtSkyShapes.cpp)
void DrawSunPetals(cairo_t* cr, int variant, double bw);
void DrawSunShades(cairo_t* cr, int variant, double bw);
void DrawSunSpikes(cairo_t* cr, int variant, double bw);
void DrawSunFlames(cairo_t* cr, int variant, double bw);
void DrawCloudLong(cairo_t* cr, int variant, double bw);
void DrawCloudTall(cairo_t* cr, int variant, double bw);
void DrawBirdFlying(cairo_t* cr, int variant, double bw);
void DrawParrot(cairo_t* cr, int variant, double bw);
void DrawStarPlump(cairo_t* cr, int variant, double bw);
void DrawStarTwinkle(cairo_t* cr, int variant, double bw);
void DrawBalloonBunch(cairo_t* cr, int variant, double bw);
void DrawBalloonPair(cairo_t* cr, int variant, double bw);

// Other trees, firs and houses (ArtTrees.cpp)
void DrawTreeRound(cairo_t* cr, int variant, double bw);
void DrawPalm(cairo_t* cr, int variant, double bw);
void DrawTreeAutumn(cairo_t* cr, int variant, double bw);
void DrawFirTiers(cairo_t* cr, int variant, double bw);
void DrawSpruce(cairo_t* cr, int variant, double bw);
void DrawHouseTall(cairo_t* cr, int variant, double bw);
void DrawCottage(cairo_t* cr, int variant, double bw);

// Whole animals and their other drawings (ArtPets.cpp)
void DrawCat(cairo_t* cr, int variant, double bw);
void DrawDog(cairo_t* cr, int variant, double bw);
void DrawRabbitHopping(cairo_t* cr, int variant, double bw);
void DrawRabbitStanding(cairo_t* cr, int variant, double bw);
void DrawSwallowtail(cairo_t* cr, int variant, double bw);
void DrawButterflyRound(cairo_t* cr, int variant, double bw);
void DrawTeddySitting(cairo_t* cr, int variant, double bw);
void DrawTeddyWaving(cairo_t* cr, int variant, double bw);
void DrawFrogLeaping(cairo_t* cr, int variant, double bw);

// Other cars, trains, tractors, cups and cakes (ArtToys.cpp)
void DrawCarBeetle(cairo_t* cr, int variant, double bw);
void DrawRacingCar(cairo_t* cr, int variant, double bw);
void DrawTrainWagon(cairo_t* cr, int variant, double bw);
void DrawTrainFast(cairo_t* cr, int variant, double bw);
void DrawTractorLoader(cairo_t* cr, int variant, double bw);
void DrawTractorOld(cairo_t* cr, int variant, double bw);
void DrawTeacup(cairo_t* cr, int variant, double bw);
void DrawMug(cairo_t* cr, int variant, double bw);
void DrawCupcake(cairo_t* cr, int variant, double bw);
void DrawCakeSlice(cairo_t* cr, int variant, double bw);
void DrawWallClock(cairo_t* cr, int variant, double bw);

// Second drawings of kinds met on a few pages (ArtSeconds.cpp)
void DrawTulip(cairo_t* cr, int variant, double bw);
void DrawMushroomBrown(cairo_t* cr, int variant, double bw);
void DrawSteamboat(cairo_t* cr, int variant, double bw);
void DrawPropPlane(cairo_t* cr, int variant, double bw);
void DrawDeltaKite(cairo_t* cr, int variant, double bw);
