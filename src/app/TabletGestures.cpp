#include "app/TabletGestures.h"

#include <tpcshrd.h>

const wchar_t tabletPropertyName[] = L"MicrosoftTabletPenServiceProperty";
const DWORD tabletGestureFlags = TABLET_DISABLE_PRESSANDHOLD | TABLET_DISABLE_PENTAPFEEDBACK |
                                 TABLET_DISABLE_PENBARRELFEEDBACK | TABLET_DISABLE_FLICKS |
                                 TABLET_DISABLE_FLICKFALLBACKKEYS;

void OptOutOfTabletGestures(HWND window) {
    // The documented way: the name is made an atom for the time of the call.
    const ATOM atom = GlobalAddAtomW(tabletPropertyName);
    SetPropW(window, tabletPropertyName, reinterpret_cast<HANDLE>(static_cast<ULONG_PTR>(tabletGestureFlags)));
    if (atom) GlobalDeleteAtom(atom);
}

void ForgetTabletGestures(HWND window) { RemovePropW(window, tabletPropertyName); }
