#include "imaging/ScaleArea.h"

#include <algorithm>
#include <cstring>

#include "imaging/PixelGroups.h"

namespace {

using PixelGroups::hasSsse3;
using PixelGroups::Load24;

inline uint32_t LoadPixel(const unsigned char* in, int bytesPerPixel, int column) {
    if (bytesPerPixel == 3) return Load24(in + 3 * column);
    uint32_t pixel;
    std::memcpy(&pixel, in + 4 * column, 4);
    return pixel;
}

}  // namespace

ScaleKernel::ScaleKernel(const ScreenScale& s) : scale(s) {
    const RECT& p = scale.Picture();
    const int width = p.right - p.left;
    const int* columns = scale.SourceColumns();
    groups.resize(size_t(width / 4));
    for (size_t g = 0; g < groups.size(); ++g) {
        Group& group = groups[g];
        const int* c = columns + 4 * g;
        const int first = c[0];
        const bool within = c[3] - first <= 3;
        // A load takes 16 bytes from the first pixel on; the row must hold them.
        group.offset24 = within && 3 * first + 16 <= 3 * scale.GameWidth() ? 3 * first : -1;
        group.offset32 = within && 4 * first + 16 <= 4 * scale.GameWidth() ? 4 * first : -1;
        for (int j = 0; j < 4; ++j) {
            const int at = within ? c[j] - first : 0;
            for (int b = 0; b < 4; ++b) {
                group.shuffle24[4 * j + b] = b < 3 ? static_cast<unsigned char>(3 * at + b) : 0x80;
                group.shuffle32[4 * j + b] = static_cast<unsigned char>(4 * at + b);
            }
        }
    }
}

// Client columns from (a multiple of 4) to `to` of one row, counted from the picture's
// left edge, as far as whole groups with a shuffle reach; returns the column it stopped
// at. One function with the instructions enabled, so the loop is not a call per group.
template <int bytesPerPixel>
__attribute__((target("ssse3"))) int ScaleKernel::ShuffleRow(const unsigned char* in,
                                                             uint32_t* out, int from,
                                                             int to) const {
    const Group* group = groups.data() + from / 4;
    int i = from;
    for (; i + 4 <= to; i += 4, out += 4, ++group) {
        const int offset = bytesPerPixel == 3 ? group->offset24 : group->offset32;
        if (offset < 0) break;
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + offset));
        const __m128i order = _mm_loadu_si128(reinterpret_cast<const __m128i*>(
            bytesPerPixel == 3 ? group->shuffle24 : group->shuffle32));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_shuffle_epi8(pixels, order));
    }
    return i;
}

void ScaleKernel::CopyRow(const unsigned char* in, int bytesPerPixel, uint32_t* out, int from,
                          int to) const {
    const int* columns = scale.SourceColumns();
    int i = from;
    if (hasSsse3) {
        for (; i < to && (i & 3); ++i) *out++ = LoadPixel(in, bytesPerPixel, columns[i]);
        const int stop = bytesPerPixel == 3 ? ShuffleRow<3>(in, out, i, to)
                                            : ShuffleRow<4>(in, out, i, to);
        out += stop - i;
        i = stop;
    }
    for (; i < to; ++i) *out++ = LoadPixel(in, bytesPerPixel, columns[i]);
}

void ScaleKernel::Copy(const SourceRows& game, const PixelRows& client, const RECT& area) const {
    const RECT& p = scale.Picture();
    const int left = std::max(area.left, p.left), right = std::min(area.right, p.right);
    const int top = std::max(area.top, p.top), bottom = std::min(area.bottom, p.bottom);
    if (left >= right || top >= bottom) return;
    const size_t bytes = size_t(right - left) * sizeof(uint32_t);
    int lastSource = -1;
    for (int y = top; y < bottom; ++y) {
        uint32_t* out = client.Row(y) + left;
        const int source = scale.SourceRow(y - p.top);
        // When enlarging, neighbouring rows often show the same game row: copy the one
        // just made instead of gathering it again.
        if (source == lastSource) {
            std::memcpy(out, client.Row(y - 1) + left, bytes);
            continue;
        }
        CopyRow(game.Row(source), game.bytesPerPixel, out, left - p.left, right - p.left);
        lastSource = source;
    }
}

void ScaleArea(const ScreenScale& scale, const SourceRows& game, const PixelRows& client,
               const RECT& area) {
    ScaleKernel(scale).Copy(game, client, area);
}
