#include <windows.h>

#include "app/Log.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    LogMessage("start");
    return 0;
}
