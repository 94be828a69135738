#pragma once

#include <functional>
#include <vector>

#include "persistence/SaveRecord.h"

// A fresh start: every page back to new, as a child first sees it. Each page's save is
// replaced by the save of its fresh page, one page at a time and each one whole (the page
// store writes it through a temporary and a rename), so a run cut off at any moment
// leaves every page either as it was or new, and every file one the game reads.

// The save records of page 1 to 30 as it is built fresh, in the order its save holds
// them (the back of the scene first); none for another number.
std::vector<SaveRecord> FreshPageRecords(int page);

// Writes one page's save: its slot name ("\save2\page01.sav"), placed count and
// records; false when the file could not be written (the store then holds the page).
using PageWriter = std::function<bool(const char* slot, int placedCount, const std::vector<SaveRecord>&)>;

// Every page's fresh save through write, page 1 first. Returns the pages written.
int StartEveryPageAfresh(const PageWriter& write);
