/*
 * Renders the whole book into a private picture on opening, then serves clipped copies of it; Draw
 * copies nothing until an Open has succeeded.
 */
#include "anim/CBookOverlay.h"

#include <algorithm>

#include "game/ids/ScreenSize.h"

bool CBookOverlay::Open(const CDIBImage* background, const std::vector<PageProgress>& pages) {
    // Stays closed if Create fails below, even when the book was open before.
    open = false;
    // Made once: every opening draws the whole picture again.
    if ((picture.GetWidth() != screenWidth || picture.GetHeight() != screenHeight) &&
        !picture.Create(screenWidth, screenHeight))
        return false;
    pictures.Draw(picture, background, pages);
    open = true;
    return true;
}

void CBookOverlay::Draw(CDIBImage* target, const RECT& clip) const {
    if (!open || !target) return;
    const int right = std::min<int>({clip.right, picture.GetWidth(), target->GetWidth()});
    const int bottom = std::min<int>({clip.bottom, picture.GetHeight(), target->GetHeight()});
    // Both pictures share coordinates, so one trimmed rectangle serves both: a left of -5 becomes
    // 0.
    const int left = std::max<int>(clip.left, 0), top = std::max<int>(clip.top, 0);
    if (right <= left || bottom <= top) return;
    picture.Blit(target, left, top, right - left, bottom - top, left, top, -1);
}
