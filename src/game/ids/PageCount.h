#pragma once

// The number of pages of the catalogue, 1 to pageCount: the pages themselves are game
// content (game/PageTable.h), the page last shown is kept in the options file.
const int pageCount = 30;
