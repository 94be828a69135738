#!/usr/bin/env python3
"""Chooses piece sizes and places for the 30 pages and writes src/game/PageTable.cpp.

Pages 1 and 2 keep their fixed loose and hole positions; only their sizes are chosen.
The other pages are placed by a seeded random search, so running this again gives the
same table. The rules checked here are the ones the game's tests check. How big each
kind is in life comes from tools/gen/KindSizes.cpp: on a page a bigger kind is drawn
bigger than a smaller one, except for things the scenes put far away.
"""
import random, sys

# The geometry, the button bar's top and the piece counts are the game's own, read from
# its C++ tables (use_game_tables, called by main) so the two can never disagree:
#   src/game/PieceGeometry.h   the outline offsets and pads, the shadow, the card's box
#   src/game/ScreenLayout.h    buttonBarTop
#   src/game/PageCounts.cpp    the pieces of every page
# The names below are filled from there.
LOOSE_DX = LOOSE_DY = LOOSE_PAD_R = LOOSE_PAD_B = None
HOLE_DX = HOLE_DY = HOLE_PAD_R = HOLE_PAD_B = None
SHADOW = None
CARD_W = CARD_H = None         # every card's box, its shadow included (cardWidth, cardHeight)
CARD_EDGE = None               # the card's shadow and frame: its picture ends this far inside
CARD_FRAME = None              # the frame round the picture, left and top
FIRST_HOLE = None              # page 1 and pages 3..30: the card's top-left corner
BAR_Y = None
COUNTS = None
# The solver's own: the room kept between a loose piece's image and the card.
LOOSE_GAP = 4

# Each name of this script and the C++ constant (or sum of constants) it is.
GAME_NAMES = {
    'LOOSE_DX': ('looseOutlineX',), 'LOOSE_DY': ('looseOutlineY',),
    'LOOSE_PAD_R': ('loosePadRight',), 'LOOSE_PAD_B': ('loosePadBottom',),
    'HOLE_DX': ('holeOutlineX',), 'HOLE_DY': ('holeOutlineY',),
    'HOLE_PAD_R': ('holePadRight',), 'HOLE_PAD_B': ('holePadBottom',),
    'SHADOW': ('liftedShadow',),
    'CARD_W': ('cardWidth',), 'CARD_H': ('cardHeight',),
    'CARD_EDGE': ('cardShadowSize', 'cardFrameSize'), 'CARD_FRAME': ('cardFrameSize',),
    'BAR_Y': ('buttonBarTop',),
}

def read_int_constants(path):
    """name -> value of every `const int a = 1, b = 2;` of a C++ file (comments left out)."""
    import re
    text = re.sub(r'//[^\n]*', '', open(path).read())
    values = {}
    for declaration in re.findall(r'\bconst\s+int\s+([^;{}()]+);', text):
        for item in declaration.split(','):
            m = re.fullmatch(r'\s*([A-Za-z_]\w*)\s*=\s*(-?\d+)\s*', item)
            if m:
                values[m.group(1)] = int(m.group(2))
    return values

def read_game_tables(root):
    """The values of GAME_NAMES, FIRST_HOLE and COUNTS as the game's sources give them."""
    import re
    constants = {}
    for header in ('PieceGeometry.h', 'ScreenLayout.h'):
        constants.update(read_int_constants(root + '/src/game/' + header))
    tables = {}
    for name, parts in GAME_NAMES.items():
        missing = [part for part in parts if part not in constants]
        assert not missing, "%s: no %s in src/game" % (name, ', '.join(missing))
        tables[name] = sum(constants[part] for part in parts)
    tables['FIRST_HOLE'] = (constants['cardLeft'], constants['cardTop'])
    counts = re.search(r'pieceCounts\[\w*\]\s*=\s*\{([^}]*)\}', open(root + '/src/game/PageCounts.cpp').read())
    assert counts, "src/game/PageCounts.cpp: no pieceCounts table"
    tables['COUNTS'] = [int(n) for n in re.findall(r'\d+', counts.group(1))]
    return tables

def use_game_tables(root):
    globals().update(read_game_tables(root))

# A kind of higher rank is drawn bigger in area than one of lower rank, by 2% a rank up
# to 15% (tests/game/PageSizesTest.cpp asks the same).
def rank_ratio(ranks_apart):
    return min(1 + 0.02 * ranks_apart, 1.15)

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
    'butterfly': (1.25, 'any'), 'bee': (1.25, 'any'), 'ladybug': (1.15, 'any'), 'tree': (0.8, 'ground'),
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
    'farm': dict(sky=(0, 0.40), ground=(0.0, 0.52, 1.0)),
    'garden': dict(sky=(0, 0.40), ground=(0.0, 0.52, 1.0)),
    'sea': dict(sky=(0, 0.28), water=(0.33, 0.88), surface=(0.33, 0.38), ground=(0.33, 0.62, 0.99)),
    'beach': dict(sky=(0, 0.36), surface=(0.42, 0.54), ground=(0.40, 0.70, 1.0)),
    'table': dict(ground=(0.0, 0.0, 1.0), indoor=True),
    'night': dict(sky=(0, 0.58), ground=(0.30, 0.72, 1.0)),
    'space': dict(sky=(0, 1.0)),
    'sky': dict(sky=(0, 0.89)),
    'road': dict(sky=(0, 0.38), ground=(0.0, 0.46, 0.62), road=(0.72, 0.98)),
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

def read_kind_sizes(path):
    """kind -> (rank, far) from the generator's table."""
    import re
    text = open(path).read()
    return {k: (int(r), f == 'true') for k, r, f in re.findall(r'\{"([a-z]+)", (\d+), (true|false)\}', text)}

SIZES = {}

def ranked_pairs(kinds):
    """(bigger, smaller) index pairs of a page's kinds whose sizes must keep their order."""
    pairs = []
    for j, a in enumerate(kinds):
        for i, b in enumerate(kinds):
            if not SIZES[a][1] and not SIZES[b][1] and SIZES[a][0] > SIZES[b][0]:
                pairs.append((j, i))
    return pairs

def area(wh):
    return wh[0] * wh[1]

def needed(kinds, j, i):
    return rank_ratio(SIZES[kinds[j]][0] - SIZES[kinds[i]][0])

def ranks_ok(kinds, whs):
    return all(area(whs[j]) >= needed(kinds, j, i) * area(whs[i]) for j, i in ranked_pairs(kinds))

# Two outlines of a page of like proportions (within ALIKE_ASPECT) differ by at least
# UNLIKE in width or height, so that no two pieces look alike (tests/game/PagePicturesTest.cpp measures the drawn outlines). The
# fixed pages keep the sizes their places give, and a page too full to keep them all
# apart keeps apart only the kinds whose drawings share an outline.
UNLIKE, ALIKE_ASPECT = 1.1, 1.2
distinct_sizes = True
# Those kinds' outlines differ by at least this factor in area (a shape inside a like
# one covers it by the inverse of the factor).
LOOKALIKE = {('heart', 'cup'): 1.26, ('apple', 'cup'): 1.3, ('snowman', 'penguin'): 1.3, ('snowman', 'fir'): 1.3,
             ('sun', 'apple'): 1.3, ('clock', 'ball'): 1.3, ('balloon', 'airballoon'): 1.3}

def apart(ka, kb, a, b):
    """Whether outlines a and b of kinds ka and kb are told apart on a page."""
    factor = LOOKALIKE.get((ka, kb), LOOKALIKE.get((kb, ka)))
    if factor:
        return max(area(a) / area(b), area(b) / area(a)) >= factor
    return not distinct_sizes or unlike(a, b)

def unlike(a, b):
    aspects = (a[0] * b[1]) / (a[1] * b[0])
    if max(aspects, 1 / aspects) >= ALIKE_ASPECT:
        return True
    return max(a[0] / b[0], b[0] / a[0], a[1] / b[1], b[1] / a[1]) >= UNLIKE

def sizes_unlike(kinds, whs):
    return all(apart(kinds[j], kinds[k], whs[j], whs[k]) for j in range(len(whs)) for k in range(j + 1, len(whs)))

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

def loose_ok(b, wh, card):
    x0, y0, x1, y1 = loose_box(b, wh)
    if not (25 <= b[0] <= 904 and 28 <= b[1] <= 565):
        return False
    if x1 > 1024 or y1 > BAR_Y:
        return False
    return x1 <= card[0] - LOOSE_GAP or x0 >= card[0] + CARD_W + LOOSE_GAP

def hole_ok(h, wh, card):
    if not (292 <= h[0] <= 632 and 42 <= h[1] <= 552):
        return False
    o = outline_box(h, wh)
    return (o[0] >= card[0] + CARD_FRAME and o[1] >= card[1] + CARD_FRAME and o[2] <= card[0] + CARD_W - CARD_EDGE
            and o[3] <= card[1] + CARD_H - CARD_EDGE)

def card_inner(card):
    """Top and height of the card's picture inside its frame (the card ends 6 pixels
    short of its image, which holds its shadow)."""
    return card[1] + CARD_FRAME, CARD_H - CARD_EDGE - CARD_FRAME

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
    if not ranks_ok(kinds, whs) or not sizes_unlike(kinds, whs):
        return False
    for j in range(n):
        p = pointer(hs[j], whs[j])
        if j > 0 and not inside(p, hole_box(hs[j], whs[j])):
            return False
        for k in range(j + 1, n):
            if inside(p, hole_box(hs[k], whs[k])):
                return False
    return True

def loose_all_ok(bs, whs, card):
    n = len(bs)
    for j in range(n):
        if not loose_ok(bs[j], whs[j], card):
            return False
        for k in range(j + 1, n):
            if overlap(loose_box(bs[j], whs[j]), loose_box(bs[k], whs[k]), 6):
                return False
    return True

def page_ok(bs, hs, whs, card, scene, kinds):
    return loose_all_ok(bs, whs, card) and holes_ok(hs, whs, card, scene, kinds)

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
    place allows, then the bigger kinds grown until they are bigger than the smaller
    ones, then all grown together."""
    card = (hs[0][0], hs[0][1])
    scales = []
    def own_place_ok(j, wh):
        return loose_ok(bs[j], wh, card) and hole_ok(hs[j], wh, card) and in_scene(scene, kinds[j], hs[j], wh, card)
    for j, k in enumerate(kinds):
        s = min_scale(k)
        while s <= max_scale(k):
            if own_place_ok(j, sizes_for(k, s)):
                break
            s += 1
        else:
            raise SystemExit("piece %d (%s) does not fit its given place" % (j, k))
        scales.append(s)
    whs = [sizes_for(k, s) for k, s in zip(kinds, scales)]
    for _ in range(1000):
        short = [(j, i) for j, i in ranked_pairs(kinds) if area(whs[j]) < needed(kinds, j, i) * area(whs[i])]
        if not short:
            break
        j, i = short[0]
        wh = sizes_for(kinds[j], scales[j] + 1)
        if scales[j] + 1 > max_scale(kinds[j]) or not own_place_ok(j, wh):
            raise SystemExit("the %s cannot be drawn bigger than the %s at their given places" % (kinds[j], kinds[i]))
        scales[j] += 1
        whs[j] = wh
    if not page_ok(bs, hs, whs, card, scene, kinds):
        raise SystemExit("fixed page does not fit: %s" % kinds)
    return grow(bs, hs, whs, card, scene, kinds, scales)

def picture_centre(card):
    return card[0] + (CARD_FRAME + CARD_W - CARD_EDGE) / 2, card[1] + (CARD_FRAME + CARD_H - CARD_EDGE) / 2

def place_hole(rng, scene, kind, wh, card, hs, whs, middle=False):
    """A free place for a hole, packed from the ground up (from the top for flying
    things), a little shuffled so pages differ. With middle, while nothing covers the
    picture's centre, the place nearest it."""
    w, h = wh
    boxes = [outline_box(hs[k], whs[k]) for k in range(len(hs))]
    cx, cy = picture_centre(card)
    middle = middle and not any(b[0] < cx < b[2] and b[1] < cy < b[3] for b in boxes)
    high = KINDS[kind][1] in ('sky', 'air', 'wall')
    # Swimmers keep to the upper water, leaving the sea bed to what stands on it.
    swims = KINDS[kind][1] == 'water'
    best, best_score = None, None
    for oy in range(card[1] + 8, card[1] + CARD_H - 8 - h + 1, 5):
        for ox in range(card[0] + 8, card[0] + CARD_W - 8 - w + 1, 5):
            hpos = (ox - HOLE_DX, oy - HOLE_DY)
            if not in_scene(scene, kind, hpos, wh, card) or not hole_ok(hpos, wh, card):
                continue
            o = outline_box(hpos, wh)
            if any(overlap(o, b, 14) for b in boxes):
                continue
            score = rng.uniform(0, 1) if high else oy + rng.uniform(0, 90) if swims else -(oy + h) + rng.uniform(0, 90)
            if not high:
                # Close up to a neighbour or the card's edge on either side, so a row of
                # standing things leaves its room in one piece.
                lefts = [card[0] + CARD_FRAME] + [b[2] + 10 for b in boxes if b[1] < o[3] and o[1] < b[3] and b[2] <= o[0]]
                rights = [card[0] + CARD_W - CARD_EDGE] + [b[0] - 10 for b in boxes if b[1] < o[3] and o[1] < b[3] and b[0] >= o[2]]
                score += 1.5 * min(o[0] - max(lefts), min(rights) - o[2])
            if middle:
                score = abs((o[0] + o[2]) / 2 - cx) + abs((o[1] + o[3]) / 2 - cy) + rng.uniform(0, 20)
            if best is None or score < best_score:
                best, best_score = hpos, score
    return best

def place_loose(rng, wh, side, bs, whs, card):
    """A free place beside the picture, on the given side if there is room, packed from
    the top."""
    w = wh[0] + LOOSE_DX + LOOSE_PAD_R
    hgt = wh[1] + LOOSE_DY + LOOSE_PAD_B
    boxes = [loose_box(bs[k], whs[k]) for k in range(len(bs))]
    left, right = card[0] - 10, card[0] + CARD_W + 8
    for s in (side, 1 - side):
        xs = range(25, left - 4 - w + 1, 5) if s == 0 else range(right + 4, min(904, 1024 - 8 - w) + 1, 5)
        best, best_score = None, None
        for y in range(28, min(565, BAR_Y - 6 - hgt) + 1, 5):
            for x in xs:
                if not loose_ok((x, y), wh, card):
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

def rank_scales(rng, kinds, scale):
    """Starting sizes round scale that keep the page's kinds in order of their size in
    life: each rank a step above the one below, far things anywhere."""
    n = len(kinds)
    scales = [max(min_scale(k), scale * rng.uniform(0.9, 1.05)) for k in kinds]
    near = sorted((j for j in range(n) if not SIZES[kinds[j]][1]), key=lambda j: SIZES[kinds[j]][0])
    # Side growth from the smallest rank to each one, centred on scale.
    low_rank = SIZES[kinds[near[0]]][0] if near else 0
    high_rank = SIZES[kinds[near[-1]]][0] if near else 0
    growth = lambda r: (1.02 * rank_ratio(r - low_rank)) ** 0.5
    low = scale / growth(high_rank) ** 0.5
    for idx, j in enumerate(near):
        s = max(min_scale(kinds[j]), low * growth(SIZES[kinds[j]][0]) * rng.uniform(0.98, 1.02))
        while any(area(sizes_for(kinds[j], s)) < 1.01 * needed(kinds, j, i) * area(sizes_for(kinds[i], scales[i]))
                  for i in near[:idx] if SIZES[kinds[i]][0] < SIZES[kinds[j]][0]):
            s += 1
        scales[j] = s
    # Sizes apart: of two pieces that would match, the one of higher rank (else the bigger)
    # grows, and the ranks' order is kept again, until nothing changes.
    wh = lambda j: sizes_for(kinds[j], scales[j])
    rank = lambda j: (SIZES[kinds[j]][0] if not SIZES[kinds[j]][1] else -1, area(wh(j)))
    for _ in range(2000):
        alike = [(j, i) for j in range(n) for i in range(n)
                 if i != j and rank(j) >= rank(i) and not apart(kinds[j], kinds[i], wh(j), wh(i))]
        short = [(j, i) for j, i in ranked_pairs(kinds) if area(wh(j)) < 1.01 * needed(kinds, j, i) * area(wh(i))]
        if not alike and not short:
            break
        scales[(alike or short)[0][0]] += 1
    return scales

def empty_middle(hs, whs, card):
    """The largest share of the card's picture that an empty rectangle through the
    picture's centre covers (touching no hole outline)."""
    left, top = card[0] + CARD_FRAME, card[1] + CARD_FRAME
    right, bottom = card[0] + CARD_W - CARD_EDGE, card[1] + CARD_H - CARD_EDGE
    cx, cy = picture_centre(card)
    boxes = [outline_box(h, wh) for h, wh in zip(hs, whs)]
    best = 0
    for x0 in [left] + [b[2] for b in boxes if b[2] <= cx]:
        for x1 in [right] + [b[0] for b in boxes if b[0] >= cx]:
            across = [b for b in boxes if b[0] < x1 and x0 < b[2]]
            if any(b[1] < cy < b[3] for b in across):
                continue
            y0 = max([top] + [b[3] for b in across if b[3] <= cy])
            y1 = min([bottom] + [b[1] for b in across if b[1] >= cy])
            best = max(best, (x1 - x0) * (y1 - y0))
    return best / ((right - left) * (bottom - top))

# No empty rectangle through the middle of a picture covers more than this share of it.
EMPTY_MIDDLE = 0.25

def random_page(rng, scene, kinds):
    n = len(kinds)
    card = FIRST_HOLE
    base = min(190.0, (0.30 * (CARD_W - CARD_EDGE) * (CARD_H - CARD_EDGE) / n) ** 0.5)
    fallback = None
    for attempt in range(400):
        scale = base * (1.0 - 0.02 * (attempt // 4))
        scales = rank_scales(rng, kinds, scale)
        whs = [sizes_for(k, s) for k, s in zip(kinds, scales)]
        if not in_scene(scene, kinds[0], FIRST_HOLE, whs[0], card):
            continue
        # Hardest to place first: the biggest pieces.
        order = sorted(range(1, n), key=lambda j: -whs[j][0] * whs[j][1])
        placed = {0: FIRST_HOLE}
        for j in order:
            h = place_hole(rng, scene, kinds[j], whs[j], card, list(placed.values()), [whs[k] for k in placed],
                           middle=attempt % 2 == 1)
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
                b = place_loose(rng, trial[j], len(bsd) % 2, list(bsd.values()), [trial[k] for k in bsd], card)
                if b is None:
                    break
                bsd[j] = b
            if len(bsd) == n:
                bs = [bsd[j] for j in range(n)]
                if page_ok(bs, hs, trial, card, scene, kinds):
                    empty = empty_middle(hs, trial, card)
                    if empty <= EMPTY_MIDDLE:
                        return bs, hs, trial
                    if fallback is None or empty < fallback[0]:
                        fallback = (empty, (bs, hs, trial))
                    break
    if fallback:
        print("page of %s: the emptiest middle left is %.2f of the picture" % (kinds, fallback[0]))
        return fallback[1]
    raise SystemExit("no layout found for %s" % kinds)

def order_loose(whs):
    return sorted(range(len(whs)), key=lambda j: -whs[j][0] * whs[j][1])

# Pages laid out again from another seed because their first layout gave two drawn
# outlines of like shape and size (tests/game/PagePicturesTest.cpp measures them).
RESEEDED = {}

PAGE1_B = [(762, 366), (109, 230), (758, 29), (124, 524), (825, 220), (28, 30), (864, 518), (35, 383)]
PAGE1_H = [(304, 68), (569, 77), (464, 163), (317, 287), (553, 328), (462, 372), (316, 475), (586, 491)]
PAGE2_B = [(797, 460), (67, 266), (65, 478), (788, 39), (60, 40), (790, 229)]
PAGE2_H = [(333, 56), (539, 88), (344, 267), (528, 261), (331, 467), (529, 438)]

def main():
    root = sys.argv[1]
    use_game_tables(root)
    themes = read_themes(root + '/tools/gen/Themes.cpp')
    SIZES.update(read_kind_sizes(root + '/tools/gen/KindSizes.cpp'))
    for p, (_, kinds) in enumerate(themes, start=1):
        for k in kinds:
            assert k in SIZES, "page %d: no size rank for a %s" % (p, k)
    assert [len(k) for _, k in themes] == COUNTS, [len(k) for _, k in themes]
    rows = []
    for p, (backdrop, kinds) in enumerate(themes, start=1):
        assert len(set(kinds)) == len(kinds), "page %d shows a kind twice" % p
        global distinct_sizes
        distinct_sizes = p > 2
        if p == 1:
            bs, hs, whs = PAGE1_B, PAGE1_H, fixed_page(backdrop, kinds, PAGE1_B, PAGE1_H)
        elif p == 2:
            bs, hs, whs = PAGE2_B, PAGE2_H, fixed_page(backdrop, kinds, PAGE2_B, PAGE2_H)
        else:
            seed = 20261220 + 1000 * p + RESEEDED.get(p, 0)
            try:
                bs, hs, whs = random_page(random.Random(seed), backdrop, kinds)
            except SystemExit:
                print("page %d: too full to keep its sizes apart" % p)
                distinct_sizes = False
                bs, hs, whs = random_page(random.Random(seed), backdrop, kinds)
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
