#pragma once

#include "anim/CAnimViewBase.h"
#include "anim/CBookOverlay.h"
#include "anim/CCarryGesture.h"
#include "anim/CCelebration.h"
#include "anim/CHoldRing.h"
#include "anim/CHoleGlow.h"
#include "anim/CMissCounter.h"
#include "anim/CPadlockMark.h"
#include "anim/CPieceSlide.h"
#include "anim/PlacementRule.h"
#include "game/PieceGeometry.h"
#include "widgets/CButtonFaceSink.h"
#include "widgets/CButtonPulse.h"

class CAnimDoc;
class CCursorChoice;
class CPageSelector;
class CPieceGroups;
class CSoundEffects;
class CSprite;

// The board view: composes the document's scene (background, then the visible sprites
// from back to front) into the off-screen picture, and plays the pieces with the
// pointer: pick up a loose piece, drag it in front of everything, drop it into its
// hole or back where it lay.
class CAnimView : public CAnimViewBase, public CButtonFaceSink {
public:
    // The cursors the pointer side selects between.
    explicit CAnimView(CCursorChoice& cursors);
    ~CAnimView() override;

    void Compose(const RECT* r) override;
    virtual void SetDocument(CAnimDoc* doc);

    // Composition side, called by the document and the board screen.
    int NewBackground(HWND window, const CDIBImage* background);
    void AddSprite(CSprite* sprite);
    // Marks the whole board dirty and copies it to window at once.
    void RefreshBackground(HWND window);

    // Pointer side.
    void OnMouseMove(HWND window, int x, int y);
    void OnLButtonDown(HWND window, int x, int y);
    void OnLButtonUp(HWND window, int x, int y);
    // Every placed piece of the page back to its loose place, with the clear sound; a
    // piece in the hand goes back too.
    void ClearBoard(HWND window);
    // Shows a button sprite's normal (state 0) or pressed (state 1) face.
    void SetSpriteRow(int id, int state) override;
    // Ends a drag in progress by putting the piece back where it lay, so that the page
    // can be saved and rebuilt; does nothing while idle.
    void CancelDrag(HWND window);

    // The reward of a finished page, and after it, once nothing has happened for
    // kPulseWait, the next-page button's pulses. The idle step moves both on to the
    // time given (ms of GetTickCount); EndCelebration takes both away at once and copies
    // the areas they covered to the window, so nothing of them stays on the screen.
    void Animate(DWORD now);
    void EndCelebration(HWND window);
    // The player did something: the next-page button no longer waits to pulse, or stops.
    void EndPulse(HWND window);
    static constexpr DWORD kPulseWait = 4000;
    // Every loose piece of the page is placed.
    bool IsPageComplete() const;
    // The board above its buttons: where the stars and the confetti may fly.
    RECT PlayArea() const;

    void PutPieceInHole();
    void Drop(HWND window, int x, int y);
    // The pointer is over the dragged piece's own hole and the lifted sprite lies
    // within the placement tolerance of it.
    bool IsOverOwnHole(int x, int y);
    // What decides a drop of the dragged piece at (x, y).
    DropFacts FactsOfDrop(int x, int y);
    void ReturnToLoose();
    void ParkLiftedPiece();
    void EndDrag(HWND window);

    // Subtracted from the lifted sprite's position before it is compared with the hole's:
    // where the piece lies in its hole's picture, inside the hole's outline.
    static const int kPlaceOffsetX = holeOutlineX;
    static const int kPlaceOffsetY = holeOutlineY;
    // The differences in x and y must be strictly below this.
    static const int kPlaceTolerance = ::kPlaceTolerance;
    // z of a lifted piece while dragged: the front of the ordinary layer.
    static const int kDragZ = 10;

    CAnimDoc* document;
    int dragging;
    CSprite* dragged;
    int grabX;
    int grabY;
    CCursorChoice* cursors;
    CPieceGroups* groups;
    CPageSelector* pages;
    CSoundEffects* sounds;
    // Pieces placed on the page: kept here alone. It grows as a piece is placed and
    // starts again at 0 when a page is built or cleared, or at the count of placed
    // pieces the document restored from the page's save (RestartCount).
    int placedCount;
    void RestartCount(int placed) { placedCount = placed; }
    CCelebration celebration;
    CButtonPulse pulse;

    // Choices for the smallest players (the options file keeps them): a piece is taken
    // anywhere over its hole and slides in from near it; a tap picks a piece up to carry.
    bool helpingHand = false;
    bool tapToCarry = true;
    // The ring around a button a grown-up holds with the child lock on.
    void ShowHoldRing(const RECT& button, double progress);
    void HideHoldRing();
    // The padlock in the corner of the page label.
    void ShowPadlock(bool on);

    // The picture book: while it is open the view shows it in place of the board, whose
    // sprites and marks are left alone underneath.
    CBookOverlay book;
    // One of the book's images read ahead, for the idle step; nothing while a piece is in
    // the hand or gliding in, whose moves must not wait for a file.
    void ReadBookAhead();

    CCarryGesture carry;
    CMissCounter misses;
    CHoleGlow glow;
    CPieceSlide slide;
    CHoldRing holdRing;
    CPadlockMark padlock;

private:
    // The fanfare and the celebration over the card the placed pieces make up, bursting
    // from the piece just placed.
    void Celebrate(HWND window);
    // The dragged piece goes into its hole, with its sound (and the reward when it was
    // the last).
    void PlaceCurrent(HWND window);
    // The hint of a piece that missed often enough, while it is in the hand.
    void StartHint(DWORD now);
    void StopHint();
    void StartSlide(HWND window, DWORD now);
    void StepHelp(DWORD now);
    // A sliding piece lands at once (a press, a page change, the clear command).
    void FinishSlide();
    void MarkDirty(const RECT& r);

    // Set by the click that put a carried piece down: its release does nothing more.
    bool swallowRelease = false;
    HWND slideWindow = nullptr;

    // The sprite of piece k in the group starting at base, or null.
    CSprite* PieceSprite(int base, int k) const;
};
