#pragma once
#include <string>

#include "Art.h"

// Which drawing of its kind each piece shows and which look each page's backdrop has.
// Kinds seen on many pages take turns among their drawings in page order, so the same
// drawing never shows on two pages in a row and each is shown about as often as the
// others; a drawing that suits only some scenes is kept to those, and one whose outline
// is like another kind's is kept off that kind's pages.

ObjectLook PieceLook(int page, int piece);  // page 1 to 30, piece 0 first

// The light and colours of page p's backdrop ("day", "dusk", "autumn" ...), which
// Scenery.cpp draws; each scene has its own set.
const char* BackdropLook(int page);

// Writes one line a page, "page 1 meadow/day: sun/0 cloud/2 ...": the backdrop's scene
// and look, then each piece's kind and drawing, for review and for the tests that count
// how often each drawing and each backdrop is shown.
bool WriteDrawingList(const std::string& path);
