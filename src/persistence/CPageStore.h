#pragma once

// Where the pages a player left are kept. The document writes the page it leaves and
// asks for the page it shows; without a store every page is built fresh.
class CPageStore {
public:
    virtual ~CPageStore() {}
    // Writes every piece sprite of the current page.
    virtual void WriteSaveFile() = 0;
    // Recreates the current page's sprites from what was stored; false when nothing
    // was, and the page must be built from its layout.
    virtual bool OpenSaveFileRead() = 0;
};
