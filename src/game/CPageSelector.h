#pragma once

#include "persistence/CSaveSlots.h"

class PuzzleFileOps;

// Which page of the catalogue is current. One process-wide instance; it starts on page
// 1, and the controller moves it to the page the options file remembers.
class CPageSelector : public CSaveSlots {
public:
    CPageSelector();
    virtual ~CPageSelector();

    static CPageSelector* Instance();

    // Step with wrap-around: after page 30 comes page 1, before page 1 page 30.
    void NextPage();
    void PreviousPage();

    // The save-slot name of the current page.
    const char* CurrentSaveSlot() const override;

    int page;
};

// The save files of the pages the process-wide selector chooses; made on first use, like
// the other single instances.
PuzzleFileOps* PageSaveFiles();
