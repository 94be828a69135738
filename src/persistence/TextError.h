#pragma once

// The binary streams raise their failures as a pointer to a constant text, for example
// "unexpected end of file". Callers catch TextError apart from every other exception.
using TextError = const char*;
