#include <gtest/gtest.h>

#include <string>

#include "base/WidePath.h"

namespace {

// Accented Latin, a letter outside code page 1252, Cyrillic, Greek and CJK.
const char kManyScripts[] = u8"Jeux d'\u00e9t\u00e9 \u011f \u0418\u0433\u0440\u044b \u03a0\u03b1\u03b9\u03c7\u03bd\u03af\u03b4\u03b9\u03b1 \u904a\u622f";

TEST(WidePath, Utf8AndUtf16RoundTrip) {
    const std::wstring wide = WideFromUtf8(kManyScripts);
    EXPECT_EQ(std::wstring(L"Jeux d'\u00e9t\u00e9 \u011f \u0418\u0433\u0440\u044b \u03a0\u03b1\u03b9\u03c7\u03bd\u03af\u03b4\u03b9\u03b1 \u904a\u622f"), wide);
    EXPECT_EQ(kManyScripts, Utf8FromWide(wide));
    EXPECT_EQ(L"", WideFromUtf8(""));
    EXPECT_EQ("", Utf8FromWide(L""));
}

TEST(WidePath, OnlyLongAbsolutePathsTakeTheExtendedForm) {
    const std::string deep(300, 'a');
    const struct {
        std::string path;
        std::wstring expected;
    } cases[] = {
        {"C:\\Games\\save2\\page01.sav", L"C:\\Games\\save2\\page01.sav"},
        {"\\options2.dta", L"\\options2.dta"},
        {"C:\\" + deep, L"\\\\?\\C:\\" + std::wstring(300, L'a')},
        {"\\\\server\\share\\" + deep, L"\\\\?\\UNC\\server\\share\\" + std::wstring(300, L'a')},
        {"\\\\?\\C:\\" + deep, L"\\\\?\\C:\\" + std::wstring(300, L'a')},
        // Relative: the prefix would turn off the resolution it needs.
        {"save2\\" + deep, L"save2\\" + std::wstring(300, L'a')},
        // Just under and at the limit a folder path may have.
        {"C:\\" + std::string(244, 'b'), L"C:\\" + std::wstring(244, L'b')},
        {"C:\\" + std::string(245, 'b'), L"\\\\?\\C:\\" + std::wstring(245, L'b')},
    };
    for (const auto& c : cases) EXPECT_EQ(c.expected, SystemPath(c.path)) << c.path;
}

}  // namespace
