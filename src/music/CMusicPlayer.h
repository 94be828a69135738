#pragma once

// What the rest of the game talks to about music: builds the tune's full path, follows
// the application's activation and starts and stops the sequencer.

#include <windows.h>

#include <string>

class CMidiSequencer;

// The game's own tune, in the game's folder; the one the player plays unless told another.
extern const char gameTune[];

class CPlaylistEntry {
public:
    virtual ~CPlaylistEntry() = default;
    std::string path;  // UTF-8 full path
    const char* name = nullptr;
};

class CMusicPlayer {
public:
    explicit CMusicPlayer(CMidiSequencer& sequencer);
    // On the process-wide sequencer.
    CMusicPlayer();
    virtual ~CMusicPlayer() = default;

    // Plays the first of `names` (a file in `folder`, or in the current directory while
    // `folder` is empty) on a device chosen for `owner`, at once if the application is
    // active, else on its next activation.
    void Play(const char* const* names, HWND owner);
    void Resume();
    void Stop();
    // Deactivation stops the music; activation starts it again from the beginning once
    // `enabled` is set, unless the player turned the music off.
    void OnActivate(int isActive, HWND window);
    // The player's switch. Off stops the tune and closes the device, as a deactivation
    // does, and keeps Play and activation from starting it; on starts the tune from its
    // beginning at once if the game is active and the music was started.
    void SetMusicOn(int on, HWND window);
    // The tune played from now on (a file name in the game's folder, kept by the caller):
    // started from its beginning at once if the game is active and the music was started
    // and is on, and again on every activation after. The player's switch still rules it.
    void PlayTune(const char* name, HWND window);
    const char* Tune() const { return tune; }

    CPlaylistEntry playlist[1];
    int currentEntry = 0;
    int active = 0;
    int enabled = 0;  // set once the main window has started the music
    int musicOn = 1;
    // The game's folder (UTF-8, no trailing backslash), set before Play.
    std::string folder;

private:
    CMidiSequencer& sequencer;
    const char* tune = gameTune;
};
