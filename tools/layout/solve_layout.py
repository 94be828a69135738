#!/usr/bin/env python3
"""Chooses piece sizes and places for the 30 pages and writes src/game/PageTable.cpp.

Pages 1 and 2 keep their fixed loose and hole positions; only their sizes are chosen.
The other pages are placed by a seeded random search, so running this again gives the
same table. The rules checked here are the ones the game's tests check.
"""
import random, sys

# Geometry shared with src/game/PieceGeometry.h.
LOOSE_DX, LOOSE_DY, LOOSE_PAD_R, LOOSE_PAD_B = 14, 7, 8, 9
HOLE_DX, HOLE_DY, HOLE_PAD_R, HOLE_PAD_B = 10, 9, 10, 9
SHADOW = 6
PIC_L, PIC_T, PIC_R, PIC_B = 284, 34, 752, 690   # the board's picture tray
CARD_R, CARD_B = 744, 684                          # right/bottom edge of every page card
FIRST_HOLE = (294, 44)                             # pages 3..30: the card's top-left corner
BAR_Y = 693

COUNTS = [8, 6, 4, 6, 4, 4, 4, 8, 12, 6, 4, 8, 10, 8, 10, 10, 10, 6, 12, 10, 8, 10, 8, 6, 7, 7, 5, 7, 11, 6]

# kind -> (aspect w/h, zone: 's' sky, 'g' ground, 'a' anywhere)
KINDS = {
    'sun': (1.0, 's'), 'cloud': (1.6, 's'), 'moon': (0.8, 's'), 'star': (1.05, 's'),
    'balloon': (0.68, 's'), 'bird': (1.4, 's'), 'plane': (1.7, 's'), 'kite': (0.8, 's'),
    'rocket': (0.6, 'a'), 'butterfly': (1.25, 'a'), 'bee': (1.25, 'a'), 'ladybug': (1.15, 'g'),
    'tree': (0.8, 'g'), 'house': (0.9, 'g'), 'flower': (0.62, 'g'), 'mushroom': (1.0, 'g'),
    'car': (1.6, 'g'), 'bus': (1.8, 'g'), 'train': (1.5, 'g'), 'truck': (1.55, 'g'),
    'boat': (1.3, 'a'), 'fish': (1.5, 'g'), 'duck': (1.15, 'g'), 'turtle': (1.45, 'g'),
    'crab': (1.4, 'g'), 'cat': (1.0, 'g'), 'dog': (1.0, 'g'), 'pig': (1.15, 'g'),
    'snowman': (0.7, 'g'), 'ball': (1.0, 'a'), 'apple': (0.95, 'a'), 'pear': (0.75, 'a'),
    'cherry': (0.9, 'a'), 'strawberry': (0.85, 'a'), 'banana': (1.5, 'a'), 'lemon': (1.35, 'a'),
    'heart': (1.1, 'a'), 'umbrella': (1.0, 'a'), 'cup': (1.2, 'a'), 'teddy': (0.85, 'a'),
}

def read_themes(path):
    """The page themes live in the generator; read the kind lists from there."""
    import re
    text = open(path).read()
    pages = re.findall(r'\{\s*"([a-z]+)",\s*\{([^}]*)\}\s*\}', text)
    out = []
    for backdrop, kinds in pages:
        out.append((backdrop, re.findall(r'"([a-z]+)"', kinds)))
    return out

def sizes_for(kind, scale):
    aspect = KINDS[kind][0]
    # scale is the side of a square of the same area
    w = int(round(scale * aspect ** 0.5))
    h = int(round(scale / aspect ** 0.5))
    return w, h

def loose_box(b, wh):
    return (b[0], b[1], b[0] + wh[0] + LOOSE_DX + LOOSE_PAD_R, b[1] + wh[1] + LOOSE_DY + LOOSE_PAD_B)

def outline_box(h, wh):
    return (h[0] + HOLE_DX, h[1] + HOLE_DY, h[0] + HOLE_DX + wh[0], h[1] + HOLE_DY + wh[1])

def hole_box(h, wh):
    return (h[0], h[1], h[0] + wh[0] + HOLE_DX + HOLE_PAD_R, h[1] + wh[1] + HOLE_DY + HOLE_PAD_B)

def overlap(a, b, gap=0):
    return a[0] < b[2] + gap and b[0] < a[2] + gap and a[1] < b[3] + gap and b[1] < a[3] + gap

def pointer(h, wh):
    lw, lh = wh[0] + SHADOW, wh[1] + SHADOW
    return (h[0] + HOLE_DX + lw // 2, h[1] + HOLE_DY + lh // 2)

def inside(p, box):
    return box[0] < p[0] < box[2] and box[1] < p[1] < box[3]

def loose_ok(b, wh):
    x0, y0, x1, y1 = loose_box(b, wh)
    if not (25 <= b[0] <= 904 and 28 <= b[1] <= 565):
        return False
    if x1 > 1024 or y1 > BAR_Y:
        return False
    return x1 <= PIC_L or x0 >= PIC_R

def hole_ok(h, wh, card):
    if not (292 <= h[0] <= 632 and 42 <= h[1] <= 552):
        return False
    o = outline_box(h, wh)
    return o[0] >= card[0] + 6 and o[1] >= card[1] + 6 and o[2] <= CARD_R - 6 and o[3] <= CARD_B - 6

def page_ok(bs, hs, whs, card):
    n = len(bs)
    for j in range(n):
        if not loose_ok(bs[j], whs[j]) or not hole_ok(hs[j], whs[j], card):
            return False
        for k in range(j + 1, n):
            if overlap(loose_box(bs[j], whs[j]), loose_box(bs[k], whs[k]), 6):
                return False
            if overlap(outline_box(hs[j], whs[j]), outline_box(hs[k], whs[k]), 10):
                return False
    for j in range(n):
        p = pointer(hs[j], whs[j])
        if j > 0 and not inside(p, hole_box(hs[j], whs[j])):
            return False
        for k in range(j + 1, n):
            if inside(p, hole_box(hs[k], whs[k])):
                return False
    return True

def fixed_page(kinds, bs, hs):
    card = (hs[0][0], hs[0][1])
    best = None
    for scale10 in range(1700, 500, -10):
        scale = scale10 / 10
        whs = [sizes_for(k, scale) for k in kinds]
        if page_ok(bs, hs, whs, card):
            best = whs
            break
    assert best, "fixed page does not fit"
    # Grow each piece on its own while the page stays valid.
    grown = True
    scales = [scale] * len(kinds)
    while grown:
        grown = False
        for j in range(len(kinds)):
            if scales[j] >= 136:
                continue
            trial = list(best)
            trial[j] = sizes_for(kinds[j], scales[j] + 2)
            if page_ok(bs, hs, trial, card):
                best, scales[j], grown = trial, scales[j] + 2, True
    return best

def random_page(rng, kinds):
    n = len(kinds)
    card = FIRST_HOLE
    base = min(150.0, (0.30 * (CARD_R - card[0]) * (CARD_B - card[1]) / n) ** 0.5)
    for attempt in range(4000):
        scale = base * (1.0 - 0.004 * (attempt // 40))
        whs = [sizes_for(k, scale * rng.uniform(0.9, 1.05)) for k in kinds]
        hs, bs = [FIRST_HOLE], []
        ok = True
        for j in range(1, n):
            zone = KINDS[kinds[j]][1]
            placed = False
            for _ in range(300):
                w, h = whs[j]
                ox = rng.randint(card[0] + 8, CARD_R - 8 - w)
                ylo, yhi = card[1] + 8, CARD_B - 8 - h
                if zone == 's':
                    yhi = min(yhi, card[1] + 220)
                elif zone == 'g':
                    ylo = max(ylo, card[1] + 200)
                if yhi < ylo:
                    break
                oy = rng.randint(ylo, yhi)
                hpos = (ox - HOLE_DX, oy - HOLE_DY)
                if not hole_ok(hpos, whs[j], card):
                    continue
                if any(overlap(outline_box(hpos, whs[j]), outline_box(hs[k], whs[k]), 14) for k in range(j)):
                    continue
                hs.append(hpos)
                placed = True
                break
            if not placed:
                ok = False
                break
        if not ok:
            continue
        for j in range(n):
            placed = False
            side = j % 2
            for _ in range(300):
                w = whs[j][0] + LOOSE_DX + LOOSE_PAD_R
                hgt = whs[j][1] + LOOSE_DY + LOOSE_PAD_B
                if side == 0:
                    x = rng.randint(25, PIC_L - 4 - w)
                else:
                    x = rng.randint(PIC_R + 4, min(904, 1024 - 8 - w))
                y = rng.randint(28, min(565, BAR_Y - 6 - hgt))
                if not loose_ok((x, y), whs[j]):
                    continue
                if any(overlap(loose_box((x, y), whs[j]), loose_box(bs[k], whs[k]), 10) for k in range(len(bs))):
                    continue
                bs.append((x, y))
                placed = True
                break
            if not placed:
                side = 1 - side
                ok = False
                break
        if not ok:
            continue
        if page_ok(bs, hs, whs, card):
            return bs, hs, whs
    raise SystemExit("no layout found for %s" % kinds)

PAGE1_B = [(762, 366), (109, 230), (758, 29), (124, 524), (825, 220), (28, 30), (864, 518), (35, 383)]
PAGE1_H = [(304, 68), (569, 77), (464, 163), (317, 287), (553, 328), (462, 372), (316, 475), (586, 491)]
PAGE2_B = [(797, 460), (67, 266), (65, 478), (788, 39), (60, 40), (790, 229)]
PAGE2_H = [(333, 56), (539, 88), (344, 267), (528, 261), (331, 467), (529, 438)]

def main():
    root = sys.argv[1]
    themes = read_themes(root + '/tools/gen/Themes.cpp')
    assert [len(k) for _, k in themes] == COUNTS, [len(k) for _, k in themes]
    rng = random.Random(20261220)
    rows = []
    for p, (backdrop, kinds) in enumerate(themes, start=1):
        if p == 1:
            bs, hs, whs = PAGE1_B, PAGE1_H, fixed_page(kinds, PAGE1_B, PAGE1_H)
        elif p == 2:
            bs, hs, whs = PAGE2_B, PAGE2_H, fixed_page(kinds, PAGE2_B, PAGE2_H)
        else:
            bs, hs, whs = random_page(rng, kinds)
        rows.append((p, kinds, bs, hs, whs))
    out = []
    out.append('// Where every piece of the 30 pages lies and how big its outline is.')
    out.append('// Written by tools/layout/solve_layout.py; the game and the content generator')
    out.append('// both compile this table, so the pictures and the layouts always agree.')
    out.append('#include "game/PageTable.h"')
    out.append('')
    out.append('const PiecePlace piecePlaces[piecesOnPages] = {')
    for p, kinds, bs, hs, whs in rows:
        out.append('    // page %d' % p)
        for j in range(len(kinds)):
            out.append('    {%d, %d, %d, %d, %d, %d},  // %s' % (bs[j] + hs[j] + whs[j] + (kinds[j],)))
    out.append('};')
    out.append('')
    open(root + '/src/game/PageTable.cpp', 'w').write('\n'.join(out) + '\n')

if __name__ == '__main__':
    main()
