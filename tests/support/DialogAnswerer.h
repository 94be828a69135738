#pragma once

#include <windows.h>

#include <functional>
#include <vector>

// While one exists, every dialog that code under test opens on this thread is ended
// shortly after it appears, as if its button had been clicked (WM_COMMAND IDOK, or the
// command `answer` names), so a test can run through modal dialogs. The size of each
// dialog seen is kept.
class DialogAnswerer {
public:
    DialogAnswerer();
    ~DialogAnswerer();
    DialogAnswerer(const DialogAnswerer&) = delete;
    DialogAnswerer& operator=(const DialogAnswerer&) = delete;

    // The command each dialog is answered with: IDOK unless a test says otherwise; set
    // back when the answerer goes.
    static WPARAM answer;
    // Width and height of each dialog answered, in order.
    static std::vector<SIZE> seen;
    // Called while each dialog is on the screen, just before it is answered; cleared
    // when the answerer goes.
    static std::function<void()> whileShown;

private:
    UINT_PTR timer;
};
