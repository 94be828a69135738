#pragma once
// The generated piece images as the tests read them: by the catalogue's file index, and
// the piece's own shape inside its lifted image.
#include <string>

#include "game/Catalogue.h"
#include "support/ContentFiles.h"

inline B2Image ReadPieceImage(int fileIndex) {
    // The catalogue's names are relative with backslashes; the files sit in dist/Data2.
    std::string name = DataFileName(fileIndex);
    for (char& c : name)
        if (c == '\\') c = '/';
    return ReadB2(ContentPath("dist" + name));
}

// The lifted piece's shadow is drawn in two dark colours; everything else is the piece.
inline bool IsLiftedShadow(uint32_t c) { return c == 0x282018 || c == 0x483828; }

inline bool InLiftedShape(const B2Image& lifted, int x, int y) {
    return lifted.Opaque(x, y) && !IsLiftedShadow(lifted.At(x, y));
}
