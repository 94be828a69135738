#pragma once
#include <string>
#include <vector>

#include "Pieces.h"

// The picture book's sheet (bookSheetFile in game/BookLayout.h) from every page as first
// seen and complete: each page's card cut out and made small.
bool WriteBookSheet(const std::vector<PageViews>& views, const std::string& data2);
