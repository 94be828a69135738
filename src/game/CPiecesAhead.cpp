/*
 * Works through the list of one page's files a picture per call, with next as the place reached
 * and kept holding what was read until Take removes it. Naming another page in ReadNext restarts
 * the list, while Take only answers null.
 */
#include "game/CPiecesAhead.h"

#include "game/Catalogue.h"
#include "imaging/CDIBImage.h"

CPiecesAhead::CPiecesAhead() {}

CPiecesAhead::~CPiecesAhead() {}

void CPiecesAhead::StartOn(int newPage) {
    Forget();
    page = newPage;
    const PageLayout* layout = GetPageLayout(page);
    // Without a layout page keeps the number, so ReadNext finds an empty list and answers false.
    if (!layout) return;
    for (int set = 0; set < pieceSetCount; ++set)
        for (const SpriteSpec* e = layout->lists[set]; e->index != -1; ++e) files.push_back(e->index);
}

bool CPiecesAhead::ReadNext(int wanted) {
    if (wanted != page) StartOn(wanted);
    if (next >= files.size()) return false;
    const int fileIndex = files[next++];
    const char* name = DataFileName(fileIndex);
    std::unique_ptr<CDIBImage> picture(new CDIBImage(0, 0));
    // A failed read has still used up its place in files, so it is not tried again before a
    // restart.
    if (name && picture->ReadPath(name)) kept[fileIndex] = std::move(picture);
    return true;
}

std::unique_ptr<CDIBImage> CPiecesAhead::Take(int wanted, int fileIndex) {
    if (wanted != page) return nullptr;
    auto found = kept.find(fileIndex);
    if (found == kept.end()) return nullptr;
    std::unique_ptr<CDIBImage> picture = std::move(found->second);
    kept.erase(found);
    return picture;
}

void CPiecesAhead::Forget() {
    page = 0;
    next = 0;
    files.clear();
    kept.clear();
}
