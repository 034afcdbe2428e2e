#!/usr/bin/env python3
"""Draws the wizard's banner picture and writes it as XPM data.

Run from the repository's top folder:

    python3 resources/make_banner.py            # writes resources/banner.xpm
    python3 resources/make_banner.py out.xpm    # writes elsewhere

The picture is 500 x 294 pixels in 64 colours, two characters a pixel, no transparent colour, as the
window expects. It shows a landscape whose horizon is tilted on two axes under a gradient sky, a
faint roll scale, and in the left 160 pixels (the part the window shows first) a bull's-eye level
and a tube level. Only the standard library is used and nothing is random, so the output is the
same on every run.
"""

import math
import os
import sys

WIDTH, HEIGHT = 500, 294
COLOURS = 64
SUPERSAMPLE = 3  # samples per pixel along each axis

# The tilted horizon: a point on it and its roll angle (it rises to the right).
HORIZON_X, HORIZON_Y = 300.0, 182.0
ROLL = math.radians(7.0)
SIN_ROLL, COS_ROLL = math.sin(ROLL), math.cos(ROLL)
# Pitch shows as the vanishing point of the ground grid, off the picture's middle.
VANISH_U = 95.0

# The instruments in the left column, below the caption that covers the top-left corner.
DIAL_X, DIAL_Y, DIAL_R = 80.0, 128.0, 62.0
BUBBLE_DX, BUBBLE_DY, BUBBLE_R = 14.0, -9.0, 10.5
VIAL_X, VIAL_Y, VIAL_HALF_LENGTH, VIAL_HALF_HEIGHT = 80.0, 246.0, 66.0, 13.0
VIAL_BUBBLE_U = 18.0

# The roll scale: an arc of ticks around a centre below the horizon.
SCALE_X, SCALE_Y, SCALE_R = 330.0, 205.0, 150.0


def mix(a, b, t):
    t = 0.0 if t < 0.0 else 1.0 if t > 1.0 else t
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t)


def ramp(stops, t):
    """Colour at t along stops [(t0, colour), ...] with t0 ascending."""
    if t <= stops[0][0]:
        return stops[0][1]
    for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
        if t <= t1:
            return mix(c0, c1, (t - t0) / (t1 - t0))
    return stops[-1][1]


def rgb(hex_colour):
    return tuple(int(hex_colour[i:i + 2], 16) / 255.0 for i in (1, 3, 5))


def smooth(edge0, edge1, x):
    t = (x - edge0) / (edge1 - edge0)
    t = 0.0 if t < 0.0 else 1.0 if t > 1.0 else t
    return t * t * (3.0 - 2.0 * t)


SKY = [(-300.0, rgb("#0b1f45")), (-190.0, rgb("#1f4d8a")), (-95.0, rgb("#5f9fd2")),
       (-30.0, rgb("#b9d9ea")), (0.0, rgb("#f4dcb0"))]
GROUND = [(0.0, rgb("#7d9a77")), (18.0, rgb("#4f7356")), (70.0, rgb("#2c4a38")), (160.0, rgb("#13231b"))]
HILLS = rgb("#5d7f93")
GRID = rgb("#cfe6c8")
SUN = rgb("#fff1c9")
SCALE = rgb("#f4f8ff")
POINTER = rgb("#e4f58a")  # the liquid's colour: a colour of its own would cost the sky a shade
METAL_LIGHT, METAL_DARK = rgb("#eef1f4"), rgb("#4a5560")
OUTLINE = rgb("#1a2228")
LIQUID_CENTRE, LIQUID_EDGE = rgb("#e4f58a"), rgb("#86ae36")
MARK = rgb("#2f4a12")
BUBBLE = rgb("#fbfff0")


def horizon_frame(x, y):
    """(u, d): u along the horizon to the right, d across it, positive below (into the ground)."""
    dx, dy = x - HORIZON_X, y - HORIZON_Y
    return dx * COS_ROLL - dy * SIN_ROLL, dx * SIN_ROLL + dy * COS_ROLL


def hill_height(u):
    return 9.0 + 6.0 * math.sin(u * 0.021 + 0.7) + 4.0 * math.sin(u * 0.057 + 2.1) + 2.0 * math.sin(u * 0.13)


def landscape(x, y):
    u, d = horizon_frame(x, y)
    if d < 0.0:
        colour = ramp(SKY, d)
        # A low sun on the horizon, right of the middle.
        sun_d = math.hypot(u - VANISH_U, d * 1.6)
        colour = mix(colour, SUN, 0.85 * math.exp(-sun_d / 38.0) + 0.25 * math.exp(-sun_d / 140.0))
        if -d < hill_height(u):
            colour = mix(colour, HILLS, 0.55 + 0.25 * (-d / 20.0))
        return colour
    colour = ramp(GROUND, d)
    # The ground grid: rays to the vanishing point and rows that close up towards the horizon.
    depth = 900.0 / (d + 4.0)
    row_phase = abs(depth / 6.0 - round(depth / 6.0))
    row_width = 0.05 + 0.3 / (d + 6.0) * 6.0
    line = 1.0 - smooth(0.0, row_width, row_phase)
    ray = (u - VANISH_U) / (d + 4.0)
    ray_phase = abs(ray / 0.9 - round(ray / 0.9))
    line = max(line, 1.0 - smooth(0.0, 0.08, ray_phase))
    fade = smooth(0.0, 14.0, d) * (1.0 - smooth(60.0, 150.0, d) * 0.6)
    return mix(colour, GRID, 0.28 * line * fade)


def roll_scale(x, y, colour):
    dx, dy = x - SCALE_X, y - SCALE_Y
    r = math.hypot(dx, dy)
    if r < SCALE_R - 32.0 or r > SCALE_R + 3.0 or dy > -8.0:
        return colour
    angle = math.degrees(math.atan2(-dx, -dy))  # 0 straight up, positive to the left
    if abs(angle) > 62.0:
        return colour
    alpha = 0.0
    if abs(r - SCALE_R) < 0.8:
        alpha = 0.45
    step = angle / 5.0
    nearest = round(step)
    off_line = abs(step - nearest) * 5.0 * math.pi / 180.0 * r  # pixels from the tick
    length = 14.0 if nearest % 6 == 0 else 9.0 if nearest % 3 == 0 else 5.0
    if off_line < (1.0 if nearest % 3 == 0 else 0.6) and SCALE_R - length < r < SCALE_R:
        alpha = 0.6 if nearest % 3 == 0 else 0.4
    colour = mix(colour, SCALE, alpha)
    # The pointer sits where the tilted horizon's upward normal meets the scale.
    # A triangle below the ticks, its tip towards the scale.
    across = abs(angle - math.degrees(ROLL)) * math.pi / 180.0 * r
    if SCALE_R - 31.0 < r < SCALE_R - 17.0 and across < (SCALE_R - 17.0 - r) * 0.45:
        colour = mix(colour, POINTER, 0.95)
    return colour


def bullseye(x, y, colour):
    dx, dy = x - DIAL_X, y - DIAL_Y
    r = math.hypot(dx, dy)
    if r > DIAL_R + 12.0:
        return colour
    # A soft shadow under the instrument.
    shadow = math.hypot(dx - 4.0, dy - 5.0)
    colour = mix(colour, (0.0, 0.0, 0.0), 0.45 * (1.0 - smooth(DIAL_R - 2.0, DIAL_R + 9.0, shadow)))
    if r > DIAL_R:
        return colour
    if r > DIAL_R - 9.0:
        # The bezel: brushed metal lit from the upper left.
        light = 0.5 - 0.5 * (dx + dy) / (r * 1.4142 + 1e-9)
        band = (r - (DIAL_R - 9.0)) / 9.0
        colour = mix(METAL_DARK, METAL_LIGHT, light * (0.55 + 0.45 * math.sin(band * math.pi)))
        if r > DIAL_R - 1.2 or r < DIAL_R - 8.0:
            colour = mix(colour, OUTLINE, 0.8)
        return colour
    colour = mix(LIQUID_CENTRE, LIQUID_EDGE, (r / (DIAL_R - 9.0)) ** 1.6)
    # Rings and cross hair to read the bubble against.
    for ring in (BUBBLE_R + 2.5, 30.0, 44.0):
        if abs(r - ring) < 0.7:
            colour = mix(colour, MARK, 0.75)
    if (abs(dx) < 0.6 or abs(dy) < 0.6) and r > BUBBLE_R + 2.5:
        colour = mix(colour, MARK, 0.45)
    for tick in range(0, 360, 15):
        a = math.radians(tick)
        along = dx * math.cos(a) + dy * math.sin(a)
        across = -dx * math.sin(a) + dy * math.cos(a)
        if abs(across) < 0.6 and DIAL_R - 15.0 < along < DIAL_R - 9.0:
            colour = mix(colour, MARK, 0.7)
    colour = bubble(dx - BUBBLE_DX, dy - BUBBLE_DY, BUBBLE_R, colour)
    # The glass: a highlight across the upper left.
    glint = math.hypot(dx + 16.0, dy + 18.0)
    if r < DIAL_R - 10.0 and 30.0 < glint < 40.0 and dx + dy < -10.0:
        colour = mix(colour, (1.0, 1.0, 1.0), 0.35 * math.sin((glint - 30.0) / 10.0 * math.pi))
    return colour


def bubble(bx, by, radius, colour):
    rb = math.hypot(bx, by)
    if rb > radius:
        # Its shadow in the liquid.
        return mix(colour, MARK, 0.25 * (1.0 - smooth(radius, radius + 3.0, rb)))
    colour = mix(BUBBLE, LIQUID_CENTRE, (rb / radius) ** 3)
    if rb > radius - 1.1:
        colour = mix(colour, MARK, 0.8)
    spot = math.hypot(bx + radius * 0.35, by + radius * 0.35)
    return mix(colour, (1.0, 1.0, 1.0), 0.9 * (1.0 - smooth(0.0, radius * 0.35, spot)))


def tube_level(x, y, colour):
    # The level lies on the tilted ground, so it is turned with the horizon and its bubble runs uphill.
    dx, dy = x - VIAL_X, y - VIAL_Y
    u = dx * COS_ROLL - dy * SIN_ROLL
    v = dx * SIN_ROLL + dy * COS_ROLL
    body_u, body_v = VIAL_HALF_LENGTH + 8.0, VIAL_HALF_HEIGHT + 6.0
    shadow = max(abs(u - 3.0) - body_u, abs(v - 4.0) - body_v)
    colour = mix(colour, (0.0, 0.0, 0.0), 0.45 * (1.0 - smooth(-2.0, 6.0, shadow)))
    edge = max(abs(u) - body_u, abs(v) - body_v)
    if edge > 0.0:
        return colour
    if edge > -1.2:
        return mix(colour, OUTLINE, 0.85)
    # The body: an aluminium bar with a window for the vial.
    colour = mix(METAL_LIGHT, METAL_DARK, (v + body_v) / (2.0 * body_v) * 0.8 + 0.1)
    vial = max(abs(u) - VIAL_HALF_LENGTH, abs(v) - VIAL_HALF_HEIGHT)
    if vial > 0.0:
        return colour
    if vial > -1.2:
        return mix(colour, OUTLINE, 0.85)
    colour = mix(LIQUID_CENTRE, LIQUID_EDGE, abs(v) / VIAL_HALF_HEIGHT * 0.9)
    for mark in (-13.0, 13.0, -40.0, 40.0):
        if abs(u - mark) < 0.6:
            colour = mix(colour, MARK, 0.7 if abs(mark) < 20.0 else 0.45)
    bx = (u - VIAL_BUBBLE_U) / 2.4
    colour = bubble(bx, v, VIAL_HALF_HEIGHT - 4.0, colour)
    if -VIAL_HALF_HEIGHT + 2.0 < v < -VIAL_HALF_HEIGHT + 4.5:
        colour = mix(colour, (1.0, 1.0, 1.0), 0.35)
    return colour


def shade(x, y):
    colour = landscape(x, y)
    colour = roll_scale(x, y, colour)
    colour = bullseye(x, y, colour)
    return tube_level(x, y, colour)


def render():
    n = SUPERSAMPLE
    offsets = [(i + 0.5) / n for i in range(n)]
    pixels = []
    for py in range(HEIGHT):
        for px in range(WIDTH):
            r = g = b = 0.0
            for oy in offsets:
                for ox in offsets:
                    c = shade(px + ox, py + oy)
                    r, g, b = r + c[0], g + c[1], b + c[2]
            k = 255.0 / (n * n)
            pixels.append((r * k, g * k, b * k))
    return pixels


def median_cut(pixels, count):
    """A palette of `count` colours: split the box with the widest spread at its median, repeatedly."""
    boxes = [sorted(pixels)]
    while len(boxes) < count:
        best, best_spread, best_axis = None, -1.0, 0
        for index, box in enumerate(boxes):
            if len(box) < 2:
                continue
            for axis in range(3):
                values = [p[axis] for p in box]
                spread = (max(values) - min(values)) * math.sqrt(len(box))
                if spread > best_spread:
                    best, best_spread, best_axis = index, spread, axis
        if best is None:
            break
        box = sorted(boxes.pop(best), key=lambda p: (p[best_axis], p))
        middle = len(box) // 2
        boxes += [box[:middle], box[middle:]]
    palette = []
    for box in boxes:
        palette.append(tuple(min(255, max(0, int(round(sum(p[i] for p in box) / len(box))))) for i in range(3)))
    return sorted(set(palette))


BAYER4 = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]


def quantize(pixels, palette):
    cache = {}
    indices = []
    for i, (r, g, b) in enumerate(pixels):
        x, y = i % WIDTH, i // WIDTH
        offset = (BAYER4[y % 4][x % 4] + 0.5) / 16.0 - 0.5
        key = (int(r + offset * 10.0), int(g + offset * 10.0), int(b + offset * 10.0))
        index = cache.get(key)
        if index is None:
            index = min(range(len(palette)),
                        key=lambda k: (palette[k][0] - key[0]) ** 2 * 3 + (palette[k][1] - key[1]) ** 2 * 4
                        + (palette[k][2] - key[2]) ** 2 * 2)
            cache[key] = index
        indices.append(index)
    return indices


def pixel_keys(count):
    first, second = "abcdefgh", "01234567"
    return [first[i // 8] + second[i % 8] for i in range(count)]


def write_xpm(path, palette, indices):
    keys = pixel_keys(len(palette))
    lines = ['"%d %d %d 2",' % (WIDTH, HEIGHT, len(palette))]
    lines += ['"%s c #%02x%02x%02x",' % (keys[k], *palette[k]) for k in range(len(palette))]
    for y in range(HEIGHT):
        row = "".join(keys[i] for i in indices[y * WIDTH:(y + 1) * WIDTH])
        lines.append('"%s"%s' % (row, "," if y < HEIGHT - 1 else ""))
    with open(path, "w", newline="\n") as out:
        out.write("/* XPM */\n")
        out.write("/* made by make_banner.py in this folder; change the script, not this file */\n")
        out.write("const char* const BannerXpm[] = {\n")
        out.write("\n".join(lines))
        out.write("\n};\n")


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "banner.xpm")
    pixels = render()
    palette = median_cut(pixels, COLOURS)
    if len(palette) != COLOURS:
        sys.exit("the picture has too few distinct colours for a %d-colour palette" % COLOURS)
    write_xpm(path, palette, quantize(pixels, palette))


if __name__ == "__main__":
    main()
