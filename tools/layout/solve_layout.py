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

# Where an object may stand in its scene:
#   sky      flies: wholly in the sky (never on an indoor page)
#   air      floats: in the sky outdoors, high on the wall indoors (balloons, stars, hearts)
#   wall     hangs or stands high indoors: high on the wall (in the sky outdoors)
#   ground   stands: its bottom on the ground (the floor indoors, the sea bed at sea)
#   road     drives: its bottom on the road where there is one, else on the ground
#   water    swims: wholly in the water
#   surface  sails: its bottom on the water's surface
#   any      flutters: anywhere on the card
# kind -> (aspect w/h of the drawing, where it stands)
KINDS = {
    'sun': (1.0, 'sky'), 'cloud': (1.6, 'sky'), 'moon': (0.85, 'sky'), 'star': (1.05, 'air'),
    'balloon': (0.68, 'air'), 'bird': (1.4, 'sky'), 'plane': (1.7, 'sky'), 'kite': (0.8, 'sky'),
    'rocket': (0.6, 'sky'), 'heart': (1.1, 'air'), 'airballoon': (0.8, 'sky'), 'helicopter': (1.5, 'sky'),
    'rainbow': (1.8, 'sky'), 'planet': (1.5, 'sky'), 'earth': (1.0, 'sky'), 'ufo': (1.6, 'sky'),
    'comet': (1.6, 'sky'),
    'butterfly': (1.25, 'any'), 'bee': (1.25, 'any'), 'ladybug': (1.15, 'ground'), 'tree': (0.8, 'ground'),
    'flower': (0.62, 'ground'), 'mushroom': (1.0, 'ground'), 'fish': (1.5, 'water'), 'duck': (1.15, 'ground'),
    'turtle': (1.45, 'ground'), 'crab': (1.4, 'ground'), 'cat': (1.0, 'ground'), 'dog': (1.0, 'ground'),
    'snowman': (0.7, 'ground'), 'teddy': (0.85, 'ground'),
    'owl': (0.85, 'any'), 'fir': (0.7, 'ground'), 'snail': (1.35, 'ground'), 'frog': (1.2, 'ground'),
    'cow': (1.5, 'ground'), 'sheep': (1.3, 'ground'), 'horse': (1.4, 'ground'), 'hen': (1.0, 'ground'),
    'pig': (1.4, 'ground'), 'rabbit': (0.8, 'ground'), 'barn': (1.0, 'ground'), 'tractor': (1.3, 'road'),
    'whale': (1.6, 'water'), 'octopus': (1.0, 'water'), 'starfish': (1.05, 'ground'), 'shell': (1.15, 'ground'),
    'penguin': (0.75, 'ground'),
    'house': (0.9, 'ground'), 'car': (1.6, 'road'), 'bus': (1.8, 'road'), 'train': (1.5, 'ground'),
    'truck': (1.55, 'road'), 'boat': (1.3, 'surface'), 'ball': (1.0, 'ground'), 'umbrella': (1.0, 'ground'),
    'cup': (1.2, 'ground'), 'trafficlight': (0.45, 'ground'), 'sandcastle': (1.1, 'ground'),
    'bucket': (0.9, 'ground'),
    'clock': (0.95, 'wall'), 'blocks': (1.1, 'ground'), 'drum': (1.1, 'ground'), 'lamp': (0.7, 'ground'),
    'bed': (1.5, 'ground'), 'present': (0.95, 'ground'),
    'apple': (0.95, 'ground'), 'pear': (0.75, 'ground'), 'cherry': (0.9, 'ground'), 'strawberry': (0.85, 'ground'),
    'banana': (1.5, 'ground'), 'lemon': (1.35, 'ground'), 'grapes': (0.8, 'ground'), 'watermelon': (1.6, 'ground'),
    'carrot': (0.55, 'ground'), 'cake': (1.0, 'ground'), 'icecream': (0.65, 'ground'),
}

# The bands of each scene as fractions of the card's inner height (the card less its
# 6-pixel border), from its top; tools/gen/Scenery.cpp draws the scenes to the same
# lines. sky: (top, bottom) of the sky; ground: (lowest top, highest bottom, lowest
# bottom) of a standing object; water: (top, bottom); surface: (highest, lowest) bottom
# of a boat; road: (highest, lowest) bottom of a vehicle. indoor scenes call their sky
# the wall.
SCENES = {
    'meadow': dict(sky=(0, 0.40), ground=(0.0, 0.56, 1.0)),
    'farm': dict(sky=(0, 0.40), ground=(0.0, 0.58, 1.0)),
    'garden': dict(sky=(0, 0.40), ground=(0.0, 0.58, 1.0)),
    'sea': dict(sky=(0, 0.28), water=(0.33, 0.88), surface=(0.33, 0.38), ground=(0.33, 0.72, 0.99)),
    'beach': dict(sky=(0, 0.36), surface=(0.42, 0.54), ground=(0.40, 0.70, 1.0)),
    'table': dict(ground=(0.0, 0.0, 1.0), indoor=True),
    'night': dict(sky=(0, 0.58), ground=(0.30, 0.72, 1.0)),
    'space': dict(sky=(0, 1.0)),
    'sky': dict(sky=(0, 0.89)),
    'road': dict(sky=(0, 0.38), ground=(0.0, 0.50, 0.61), road=(0.72, 0.98)),
    'room': dict(sky=(0, 0.62), ground=(0.20, 0.74, 1.0), indoor=True),
    'party': dict(sky=(0, 0.62), ground=(0.20, 0.74, 1.0), indoor=True),
    'bedroom': dict(sky=(0, 0.62), ground=(0.20, 0.74, 1.0), indoor=True),
    'snow': dict(sky=(0, 0.45), ground=(0.0, 0.62, 1.0)),
    'rain': dict(sky=(0, 0.50), ground=(0.0, 0.66, 1.0)),
}

def fits_scene(scene, kind, top, bottom, inner_top, inner_h):
    """Whether an object whose outline spans rows top..bottom stands where it belongs."""
    s = SCENES[scene]
    f = lambda frac: inner_top + frac * inner_h
    where = KINDS[kind][1]
    if where == 'any':
        for band in ('water', 'road'):
            if band in s and f(s[band][0]) - 10 < bottom and top < f(s[band][1]):
                return False
        return True
    if where == 'road' and 'road' not in s:
        where = 'ground'
    if where in ('sky', 'air', 'wall'):
        assert 'sky' in s, (scene, kind)
        assert where != 'sky' or not s.get('indoor'), (scene, kind)
        return f(s['sky'][0]) <= top and bottom <= f(s['sky'][1])
    if where == 'water':
        return f(s['water'][0]) <= top and bottom <= f(s['water'][1])
    if where == 'surface':
        return f(s['surface'][0]) <= bottom <= f(s['surface'][1])
    if where == 'road':
        return f(s['road'][0]) <= bottom <= f(s['road'][1])
    lowest_top, high, low = s['ground']
    return f(lowest_top) <= top and f(high) <= bottom <= f(low)

def read_themes(path):
    """The page themes live in the generator; read the kind lists from there."""
    import re
    text = open(path).read()
    pages = re.findall(r'\{\s*"([a-z]+)",\s*\{([^}]*)\}\s*\}', text)
    out = []
    for backdrop, kinds in pages:
        out.append((backdrop, re.findall(r'"([a-z]+)"', kinds)))
    return out

# Every outline at least this big (short side, long side), with a pixel to spare for the
# drawing's fit into its box.
MIN_SHORT, MIN_LONG = 66, 102
MAX_LONG = 220

def min_scale(kind):
    r = KINDS[kind][0] ** 0.5
    if r >= 1:
        return max(MIN_SHORT * r, MIN_LONG / r)
    return max(MIN_SHORT / r, MIN_LONG * r)

def max_scale(kind):
    r = KINDS[kind][0] ** 0.5
    return MAX_LONG / max(r, 1 / r)

def sizes_for(kind, scale):
    aspect = KINDS[kind][0]
    # scale is the side of a square of the same area
    scale = max(scale, min_scale(kind))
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
    return o[0] >= card[0] + 6 and o[1] >= card[1] + 6 and o[2] <= CARD_R - 12 and o[3] <= CARD_B - 12

def card_inner(card):
    """Top and height of the card's picture inside its border (the card ends 6 pixels
    short of its image, which holds its shadow)."""
    return card[1] + 6, CARD_B - 12 - (card[1] + 6)

def in_scene(scene, kind, h, wh, card):
    o = outline_box(h, wh)
    top, height = card_inner(card)
    return fits_scene(scene, kind, o[1], o[3], top, height)

def big_enough(wh):
    return min(wh) >= MIN_SHORT and max(wh) >= MIN_LONG

def holes_ok(hs, whs, card, scene, kinds):
    n = len(hs)
    for j in range(n):
        if not hole_ok(hs[j], whs[j], card):
            return False
        if not big_enough(whs[j]) or not in_scene(scene, kinds[j], hs[j], whs[j], card):
            return False
        for k in range(j + 1, n):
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

def loose_all_ok(bs, whs):
    n = len(bs)
    for j in range(n):
        if not loose_ok(bs[j], whs[j]):
            return False
        for k in range(j + 1, n):
            if overlap(loose_box(bs[j], whs[j]), loose_box(bs[k], whs[k]), 6):
                return False
    return True

def page_ok(bs, hs, whs, card, scene, kinds):
    return loose_all_ok(bs, whs) and holes_ok(hs, whs, card, scene, kinds)

def grow_holes(hs, whs, card, scene, kinds, scales):
    """Makes every hole as big as the picture lets it be, smallest first, each growing
    from whichever corner has room (the first stays at the card's corner)."""
    hs, whs = list(hs), list(whs)
    grown = True
    while grown:
        grown = False
        for j in sorted(range(len(kinds)), key=lambda j: scales[j]):
            if scales[j] + 2 > max_scale(kinds[j]):
                continue
            wh = sizes_for(kinds[j], scales[j] + 2)
            dw, dh = wh[0] - whs[j][0], wh[1] - whs[j][1]
            anchors = [(0, 0)] if j == 0 else [(0, 0), (0, -dh), (-dw, 0), (-dw, -dh)]
            for ax, ay in anchors:
                th, tw = list(hs), list(whs)
                th[j], tw[j] = (hs[j][0] + ax, hs[j][1] + ay), wh
                if holes_ok(th, tw, card, scene, kinds):
                    hs, whs, scales[j], grown = th, tw, scales[j] + 2, True
                    break
    return hs, whs

def grow(bs, hs, whs, card, scene, kinds, scales):
    """Makes each piece of a page with given places as big as the page lets it be."""
    whs = list(whs)
    grown = True
    while grown:
        grown = False
        for j in sorted(range(len(kinds)), key=lambda j: scales[j]):
            if scales[j] + 2 > max_scale(kinds[j]):
                continue
            trial = list(whs)
            trial[j] = sizes_for(kinds[j], scales[j] + 2)
            if page_ok(bs, hs, trial, card, scene, kinds):
                whs, scales[j], grown = trial, scales[j] + 2, True
    return whs

def fixed_page(scene, kinds, bs, hs):
    """Sizes for a page whose places are given: each piece first as small as its own
    place allows, then all grown together."""
    card = (hs[0][0], hs[0][1])
    scales = []
    for j, k in enumerate(kinds):
        s = min_scale(k)
        while s <= max_scale(k):
            wh = sizes_for(k, s)
            if loose_ok(bs[j], wh) and hole_ok(hs[j], wh, card) and in_scene(scene, k, hs[j], wh, card):
                break
            s += 1
        else:
            raise SystemExit("piece %d (%s) does not fit its given place" % (j, k))
        scales.append(s)
    whs = [sizes_for(k, s) for k, s in zip(kinds, scales)]
    if not page_ok(bs, hs, whs, card, scene, kinds):
        raise SystemExit("fixed page does not fit: %s" % kinds)
    return grow(bs, hs, whs, card, scene, kinds, scales)

def place_hole(rng, scene, kind, wh, card, hs, whs):
    """A free place for a hole, packed from the ground up (from the top for flying
    things), a little shuffled so pages differ."""
    w, h = wh
    boxes = [outline_box(hs[k], whs[k]) for k in range(len(hs))]
    high = KINDS[kind][1] in ('sky', 'air', 'wall')
    best, best_score = None, None
    for oy in range(card[1] + 8, CARD_B - 8 - h + 1, 5):
        for ox in range(card[0] + 8, CARD_R - 8 - w + 1, 5):
            hpos = (ox - HOLE_DX, oy - HOLE_DY)
            if not in_scene(scene, kind, hpos, wh, card) or not hole_ok(hpos, wh, card):
                continue
            o = outline_box(hpos, wh)
            if any(overlap(o, b, 14) for b in boxes):
                continue
            score = rng.uniform(0, 1) if high else -(oy + h) + rng.uniform(0, 90)
            if best is None or score < best_score:
                best, best_score = hpos, score
    return best

def place_loose(rng, wh, side, bs, whs):
    """A free place beside the picture, on the given side if there is room, packed from
    the top."""
    w = wh[0] + LOOSE_DX + LOOSE_PAD_R
    hgt = wh[1] + LOOSE_DY + LOOSE_PAD_B
    boxes = [loose_box(bs[k], whs[k]) for k in range(len(bs))]
    for s in (side, 1 - side):
        xs = range(25, PIC_L - 4 - w + 1, 5) if s == 0 else range(PIC_R + 4, min(904, 1024 - 8 - w) + 1, 5)
        best, best_score = None, None
        for y in range(28, min(565, BAR_Y - 6 - hgt) + 1, 5):
            for x in xs:
                if not loose_ok((x, y), wh):
                    continue
                box = loose_box((x, y), wh)
                if any(overlap(box, b, 10) for b in boxes):
                    continue
                score = y + rng.uniform(0, 60)
                if best is None or score < best_score:
                    best, best_score = (x, y), score
        if best:
            return best
    return None

def random_page(rng, scene, kinds):
    n = len(kinds)
    card = FIRST_HOLE
    base = min(190.0, (0.30 * (CARD_R - card[0]) * (CARD_B - card[1]) / n) ** 0.5)
    for attempt in range(400):
        scale = base * (1.0 - 0.02 * (attempt // 4))
        scales = [max(min_scale(k), scale * rng.uniform(0.9, 1.05)) for k in kinds]
        whs = [sizes_for(k, s) for k, s in zip(kinds, scales)]
        if not in_scene(scene, kinds[0], FIRST_HOLE, whs[0], card):
            continue
        # Hardest to place first: the biggest pieces.
        order = sorted(range(1, n), key=lambda j: -whs[j][0] * whs[j][1])
        placed = {0: FIRST_HOLE}
        for j in order:
            h = place_hole(rng, scene, kinds[j], whs[j], card, list(placed.values()), [whs[k] for k in placed])
            if h is None:
                break
            placed[j] = h
        if len(placed) < n:
            continue
        hs = [placed[j] for j in range(n)]
        if not holes_ok(hs, whs, card, scene, kinds):
            continue
        hs, big = grow_holes(hs, whs, card, scene, kinds, list(scales))
        # The loose pieces must find room beside the picture too: shrink the pieces
        # back towards the sizes the holes were placed at until they do.
        for step in range(11):
            t = step / 10
            trial = [(round(b[0] + (w[0] - b[0]) * t), round(b[1] + (w[1] - b[1]) * t)) for b, w in zip(big, whs)]
            if not holes_ok(hs, trial, card, scene, kinds):
                continue
            bsd = {}
            for j in order_loose(trial):
                b = place_loose(rng, trial[j], len(bsd) % 2, list(bsd.values()), [trial[k] for k in bsd])
                if b is None:
                    break
                bsd[j] = b
            if len(bsd) == n:
                bs = [bsd[j] for j in range(n)]
                if page_ok(bs, hs, trial, card, scene, kinds):
                    return bs, hs, trial
    raise SystemExit("no layout found for %s" % kinds)

def order_loose(whs):
    return sorted(range(len(whs)), key=lambda j: -whs[j][0] * whs[j][1])

# Pages laid out again from another seed because their first layout gave two drawn
# outlines of like shape and size (tests/game/PagePicturesTest.cpp measures them).
RESEEDED = {17: 1, 22: 2, 25: 2}

PAGE1_B = [(762, 366), (109, 230), (758, 29), (124, 524), (825, 220), (28, 30), (864, 518), (35, 383)]
PAGE1_H = [(304, 68), (569, 77), (464, 163), (317, 287), (553, 328), (462, 372), (316, 475), (586, 491)]
PAGE2_B = [(797, 460), (67, 266), (65, 478), (788, 39), (60, 40), (790, 229)]
PAGE2_H = [(333, 56), (539, 88), (344, 267), (528, 261), (331, 467), (529, 438)]

def main():
    root = sys.argv[1]
    themes = read_themes(root + '/tools/gen/Themes.cpp')
    assert [len(k) for _, k in themes] == COUNTS, [len(k) for _, k in themes]
    rows = []
    for p, (backdrop, kinds) in enumerate(themes, start=1):
        assert len(set(kinds)) == len(kinds), "page %d shows a kind twice" % p
        if p == 1:
            bs, hs, whs = PAGE1_B, PAGE1_H, fixed_page(backdrop, kinds, PAGE1_B, PAGE1_H)
        elif p == 2:
            bs, hs, whs = PAGE2_B, PAGE2_H, fixed_page(backdrop, kinds, PAGE2_B, PAGE2_H)
        else:
            rng = random.Random(20261220 + 1000 * p + RESEEDED.get(p, 0))
            bs, hs, whs = random_page(rng, backdrop, kinds)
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
