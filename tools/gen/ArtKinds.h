#pragma once
#include <cairo.h>

// One drawing per kind of object, each in the box (0, 0)-(bw, 100).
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
void DrawButterfly(cairo_t* cr, int variant, double bw);
void DrawBee(cairo_t* cr, int variant, double bw);
void DrawLadybug(cairo_t* cr, int variant, double bw);
void DrawTree(cairo_t* cr, int variant, double bw);
void DrawFlower(cairo_t* cr, int variant, double bw);
void DrawMushroom(cairo_t* cr, int variant, double bw);
void DrawFish(cairo_t* cr, int variant, double bw);
void DrawDuck(cairo_t* cr, int variant, double bw);
void DrawTurtle(cairo_t* cr, int variant, double bw);
void DrawCrab(cairo_t* cr, int variant, double bw);
void DrawCat(cairo_t* cr, int variant, double bw);
void DrawDog(cairo_t* cr, int variant, double bw);
void DrawPig(cairo_t* cr, int variant, double bw);
void DrawSnowman(cairo_t* cr, int variant, double bw);
void DrawTeddy(cairo_t* cr, int variant, double bw);
void DrawHouse(cairo_t* cr, int variant, double bw);
void DrawCar(cairo_t* cr, int variant, double bw);
void DrawBus(cairo_t* cr, int variant, double bw);
void DrawTrain(cairo_t* cr, int variant, double bw);
void DrawTruck(cairo_t* cr, int variant, double bw);
void DrawBoat(cairo_t* cr, int variant, double bw);
void DrawBall(cairo_t* cr, int variant, double bw);
void DrawUmbrella(cairo_t* cr, int variant, double bw);
void DrawCup(cairo_t* cr, int variant, double bw);
void DrawApple(cairo_t* cr, int variant, double bw);
void DrawPear(cairo_t* cr, int variant, double bw);
void DrawCherry(cairo_t* cr, int variant, double bw);
void DrawStrawberry(cairo_t* cr, int variant, double bw);
void DrawBanana(cairo_t* cr, int variant, double bw);
void DrawLemon(cairo_t* cr, int variant, double bw);
