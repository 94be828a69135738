#pragma once
#include <vector>

#include "IconWriter.h"

std::vector<IconImage> ArrowCursor();            // hot spot at the tip
std::vector<IconImage> HandCursor(bool grabbing);  // hot spot in the palm
std::vector<IconImage> ProgramIcon();            // 16 and 32 pixels
