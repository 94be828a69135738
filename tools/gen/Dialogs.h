#pragma once
#include <string>

// The dialog pictures as .bmp files for the resource compiler: AboutDialogBkg,
// OneTimeDirectionsDialogBkg (360 x 360), EndingScrnDialogBkg (1024 x 768), and the
// OK (128 x 50) and Quit (124 x 52) button faces, drawn over the dialog where they sit.
bool WriteDialogPictures(const std::string& folder);
