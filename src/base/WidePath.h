#pragma once

#include <string>

// Paths are kept as UTF-8 everywhere in the game and turned into UTF-16 only where they
// meet a wide-character file call, so a folder named in any script works whatever the
// system's code page is.

std::wstring WideFromUtf8(const std::string& utf8);
std::string Utf8FromWide(const std::wstring& wide);

// The form to hand to a wide-character file call: UTF-16 and, when the path is too long
// for the classic limit, absolute and not yet prefixed, in the "\\?\" form that lifts it
// ("\\?\UNC\server\share\..." for a network path). Shorter or relative paths stay as
// they are, since the prefix also turns off the normalisation they may rely on.
std::wstring SystemPath(const std::string& utf8Path);
