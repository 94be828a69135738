#pragma once

#include <string>

// The game's folder as captured at start (CaptureGameFolder), in UTF-8 and without a
// trailing backslash; empty until then. Written once, read afterwards. The one string,
// made on first use (app/Globals.cpp makes it in its place among the global objects).
std::string& currentDirectory();

// Appends currentDirectory() and then name to out. Names carry their own leading
// backslash ("\save2\page01.sav"), so no separator is added; with no directory captured
// the name stays as it is.
void MakePath(std::string& out, const std::string& name);

// Paths here are UTF-8 and reach the platform through SystemPath (base/WidePath.h).
// True if path can be queried and is a directory.
bool DirectoryExists(const std::string& path);
// Creates one directory with default security; the platform's result.
bool MakeDirectory(const std::string& path);
// Creates path unless it is already a directory; failures are not reported.
void EnsureDirectory(const std::string& path);
// Stores the process's current directory in currentDirectory().
void CaptureCurrentDirectory();
// The folder the running exe lies in, without a trailing backslash.
std::string ExeFolder();
// The folder whose pictures the game reads: the current directory when it holds the
// "Data2" folder; otherwise the exe's own folder when that one does, so a game started
// by its full path or from a shortcut without a working folder finds its files; failing
// both, the current directory (where the game then reports its pictures missing).
// Stores it in currentDirectory().
void CaptureGameFolder();
