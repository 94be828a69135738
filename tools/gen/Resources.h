#pragma once
#include <filesystem>
#include <vector>

#include "Image.h"
#include "Pieces.h"

// The exe's resources: icon, cursors, the 23 sounds and the dialog bitmaps.
bool WriteResources(const std::filesystem::path& res);
// The background tune, a Standard MIDI File, and bedtime's lullaby beside it.
bool WriteTune(const std::filesystem::path& path);
// One PNG with every page fresh and completed, numbered.
bool WriteContactSheet(const std::filesystem::path& path, const std::vector<PageViews>& views);
