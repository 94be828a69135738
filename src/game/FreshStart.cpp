#include "game/FreshStart.h"

#include "game/Catalogue.h"
#include "game/PageRestore.h"

std::vector<SaveRecord> FreshPageRecords(int page) {
    const PageLayout* layout = GetPageLayout(page);
    // A page made whole from no records is the page as its layout has it.
    return layout ? RestorePage({}, *layout).sprites : std::vector<SaveRecord>();
}

int StartEveryPageAfresh(const PageWriter& write) {
    int written = 0;
    for (int page = 1; page <= pageCount; ++page)
        written += write(SaveSlotName(page), 0, FreshPageRecords(page)) ? 1 : 0;
    return written;
}
