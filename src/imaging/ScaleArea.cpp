#include "imaging/ScaleArea.h"

#include <algorithm>
#include <cstring>

#include "base/ScreenScale.h"

void ScaleArea(const ScreenScale& scale, const PixelRows& game, const PixelRows& client,
               const RECT& area) {
    const RECT& p = scale.Picture();
    const int left = std::max(area.left, p.left), right = std::min(area.right, p.right);
    const int top = std::max(area.top, p.top), bottom = std::min(area.bottom, p.bottom);
    if (left >= right || top >= bottom) return;
    const size_t bytes = size_t(right - left) * sizeof(uint32_t);
    const int* columns = scale.SourceColumns();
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
        const uint32_t* in = game.Row(source);
        for (int i = left - p.left; i < right - p.left; ++i) *out++ = in[columns[i]];
        lastSource = source;
    }
}
