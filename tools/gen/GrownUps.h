#pragma once
#include <cairo.h>

#include <string>
#include <vector>

#include "Image.h"
#include "Languages.h"
#include "Text.h"

// The grown-ups' picture (game/GrownUpsLayout.h): the picture itself, the same in every
// language, with each row's own picture; every button's up and chosen face, cut from it;
// and the strip of its words in one language, with how each text fitted.
Image GrownUpsPicture();
Image GrownUpsWordsStrip(const Language& language, std::vector<TextFit>& fits);
// Writes the picture and the faces as .bmp files into folder, and the resource script
// that names them (GrownUpsFaces.rc).
bool WriteGrownUpsPictures(const std::string& folder);

// The small gear on the About picture that opens the grown-ups' picture when held.
void DrawAboutGear(cairo_t* cr);
