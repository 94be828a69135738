#pragma once
#include <filesystem>
#include <vector>

#include "Pieces.h"

// Pictures for a person to look at, written only when asked for (brixgen --review DIR):
// every page as first seen and completed at full size, its backdrop alone with the
// holes' boxes drawn on it, and one sheet with every drawing of every kind, each on a
// light and on a night card.
bool WriteReview(const std::filesystem::path& dir, const std::vector<PageViews>& views);
