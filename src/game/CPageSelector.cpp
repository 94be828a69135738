/*
 * Holds the current page in one shared selector, steps it round the catalogue in both directions
 * and names its save slot.
 */
#include "game/CPageSelector.h"

#include "game/Catalogue.h"
#include "game/PageTable.h"
#include "persistence/PuzzleFileOps.h"

CPageSelector::CPageSelector() : page(1) {}

CPageSelector::~CPageSelector() {}

CPageSelector* CPageSelector::Instance() {
    static CPageSelector selector;
    return &selector;
}

PuzzleFileOps* PageSaveFiles() {
    // Built on first use from the shared selector, which therefore exists first and outlives it.
    static PuzzleFileOps files(*CPageSelector::Instance());
    return &files;
}

void CPageSelector::NextPage() {
    page = page >= pageCount ? 1 : page + 1;
}

void CPageSelector::PreviousPage() {
    page = page <= 1 ? pageCount : page - 1;
}

const char* CPageSelector::CurrentSaveSlot() const { return SaveSlotName(page); }
