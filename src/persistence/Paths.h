#pragma once

#include <string>

// The process's current directory as captured when the main window was created, without
// a trailing backslash; empty until then. Written once, read afterwards.
extern std::string currentDirectory;

// Appends currentDirectory and then name to out. Names carry their own leading
// backslash ("\save2\page01.sav"), so no separator is added; with no directory captured
// the name stays as it is.
void MakePath(std::string& out, const std::string& name);

// True if path can be queried and is a directory.
bool DirectoryExists(const std::string& path);
// Creates one directory with default security; the platform's result.
bool MakeDirectory(const std::string& path);
// Creates path unless it is already a directory; failures are not reported.
void EnsureDirectory(const std::string& path);
// Stores the process's current directory in currentDirectory.
void CaptureCurrentDirectory();
