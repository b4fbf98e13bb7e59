#!/usr/bin/env python3
"""Renders the game's SVG pictures, cuts the frames and packs them into the sprite sheet.

Reads assets/pictures/frames.txt (the list of renders and frames, described at its top), writes
PicLib.picture (a PNG under that name) and PicLib.plist (format 2, untrimmed frames) to the output
folder, and every single frame as NAME into --frames for the checker. Byte-identical from run to
run: rsvg and Pillow are deterministic and nothing here depends on time or ordering of a dict.
"""
import argparse
import os
import re
import shlex
import subprocess
import sys

from PIL import Image

SCREEN_H = 640
SHEET_W = 2432  # the width that packs the current frames smallest
PAD = 2  # every frame's edge pixels are repeated this far so scaled sprites do not bleed


def parse_table(path):
    renders, frames = {}, []
    with open(path, encoding="utf-8") as f:
        for lineno, raw in enumerate(f, 1):
            line = raw.strip()
            if not line or line.startswith("#"):
                continue
            words = shlex.split(line)
            opts = dict(w.split("=", 1) for w in words if "=" in w)
            args = [w for w in words if "=" not in w]
            if args[0] == "render" and len(args) == 5:
                renders[args[1]] = dict(svg=args[2], w=int(args[3]), h=int(args[4]), **opts)
            elif args[0] == "frame" and len(args) == 3:
                frames.append(dict(name=args[1], render=args[2], **opts))
            else:
                sys.exit(f"{path}:{lineno}: cannot read '{raw.rstrip()}'")
    for fr in frames:
        if fr["render"] not in renders:
            sys.exit(f"{path}: frame {fr['name']} names unknown render {fr['render']}")
    return renders, frames


def variant_css(opts):
    rules = []
    for sel in filter(None, opts.get("show", "").split(",")):
        rules.append(f"{sel}{{display:inline !important}}")
    for sel in filter(None, opts.get("hide", "").split(",")):
        rules.append(f"{sel}{{display:none !important}}")
    if "style" in opts:
        rules.append(opts["style"])
    return "\n".join(rules)


def render(name, frame_def, src_dir, work):
    svg_path = os.path.join(src_dir, frame_def["svg"])
    with open(svg_path, encoding="utf-8") as f:
        svg = f.read()
    if "view" in frame_def:
        # A variant may look at part of the drawing: the same scene seen closer.
        box = frame_def["view"].replace(",", " ")
        svg, n = re.subn(r'viewBox="[^"]*"', f'viewBox="{box}"', svg, count=1)
        if n != 1:
            sys.exit(f"{svg_path}: no viewBox to replace for render {name}")
    tmp_svg = os.path.join(work, f"{name}.svg")
    with open(tmp_svg, "w", encoding="utf-8") as f:
        f.write(svg)
    css_path = os.path.join(work, f"{name}.css")
    with open(css_path, "w", encoding="utf-8") as f:
        f.write(variant_css(frame_def))
    out = os.path.join(work, f"{name}.png")
    subprocess.run(["rsvg-convert", "-w", str(frame_def["w"]), "-h", str(frame_def["h"]), "-s", css_path,
                    "-o", out, tmp_svg], check=True)
    im = Image.open(out).convert("RGBA")
    if im.size != (frame_def["w"], frame_def["h"]):
        sys.exit(f"render {name}: got {im.size}, wanted {frame_def['w']}x{frame_def['h']}")
    return im


def cut(frame, im):
    if "crop" not in frame:
        return im
    # Crops are given as the scenes place the frame: bottom-left corner, y up.
    x, y, w, h = (int(v) for v in frame["crop"].split(","))
    top = im.height - y - h
    if x < 0 or top < 0 or x + w > im.width or top + h > im.height:
        sys.exit(f"frame {frame['name']}: crop outside its render")
    return im.crop((x, top, x + w, top + h))


def skyline_place(skyline, w, h):
    """Lowest, then leftmost, spot for a w x h box on the skyline [(x, y, width), ...]."""
    best = None
    for i, (x, _, _) in enumerate(skyline):
        if x + w > SHEET_W:
            break
        top, reach, j = 0, 0, i
        while reach < w:
            top = max(top, skyline[j][1])
            reach = skyline[j][0] + skyline[j][2] - x
            j += 1
        if best is None or (top, x) < best:
            best = (top, x)
    return best


def skyline_add(skyline, x, y, w):
    out = []
    for sx, sy, sw in skyline:
        if sx + sw <= x or sx >= x + w:
            out.append((sx, sy, sw))
            continue
        if sx < x:
            out.append((sx, sy, x - sx))
        if sx + sw > x + w:
            out.append((x + w, sy, sx + sw - x - w))
    out.append((x, y, w))
    out.sort()
    merged = [out[0]]
    for sx, sy, sw in out[1:]:
        px, py, pw = merged[-1]
        if py == sy:
            merged[-1] = (px, py, pw + sw)
        else:
            merged.append((sx, sy, sw))
    return merged


def pack(images):
    """Skyline packing, tallest first, names breaking ties: a stable layout for stable output."""
    order = sorted(images, key=lambda n: (-images[n].height, -images[n].width, n))
    skyline, places = [(0, 0, SHEET_W)], {}
    for name in order:
        w, h = images[name].width + 2 * PAD, images[name].height + 2 * PAD
        top, x = skyline_place(skyline, w, h)
        places[name] = (x + PAD, top + PAD)
        skyline = skyline_add(skyline, x, top + h, w)
    height = (max(y for _, y, _ in skyline) + 3) // 4 * 4
    sheet = Image.new("RGBA", (SHEET_W, height), (0, 0, 0, 0))
    for name in order:
        im = images[name]
        px, py = places[name]
        w, h = im.size
        sheet.paste(im, (px, py))
        # Extrude the edges into the padding.
        for i in range(1, PAD + 1):
            sheet.paste(im.crop((0, 0, w, 1)), (px, py - i))
            sheet.paste(im.crop((0, h - 1, w, h)), (px, py + h - 1 + i))
        for i in range(1, PAD + 1):
            sheet.paste(sheet.crop((px, py - PAD, px + 1, py + h + PAD)), (px - i, py - PAD))
            sheet.paste(sheet.crop((px + w - 1, py - PAD, px + w, py + h + PAD)),
                        (px + w - 1 + i, py - PAD))
    return sheet, places


def plist(images, places, sheet_size, texture):
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" '
           '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
           '<plist version="1.0">', '<dict>', '    <key>frames</key>', '    <dict>']
    for name in sorted(images):
        w, h = images[name].size
        x, y = places[name]
        out += [f'        <key>{name}</key>', '        <dict>',
                '            <key>frame</key>', f'            <string>{{{{{x},{y}}},{{{w},{h}}}}}</string>',
                '            <key>offset</key>', '            <string>{0,0}</string>',
                '            <key>rotated</key>', '            <false/>',
                '            <key>sourceColorRect</key>',
                f'            <string>{{{{0,0}},{{{w},{h}}}}}</string>',
                '            <key>sourceSize</key>', f'            <string>{{{w},{h}}}</string>',
                '        </dict>']
    out += ['    </dict>', '    <key>metadata</key>', '    <dict>',
            '        <key>format</key>', '        <integer>2</integer>',
            '        <key>size</key>', f'        <string>{{{sheet_size[0]},{sheet_size[1]}}}</string>',
            '        <key>textureFileName</key>', f'        <string>{texture}</string>',
            '    </dict>', '</dict>', '</plist>', '']
    return "\n".join(out)


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--pictures", required=True, help="assets/pictures")
    ap.add_argument("--out", required=True, help="resources folder")
    ap.add_argument("--work", required=True, help="scratch folder for renders")
    ap.add_argument("--frames", required=True, help="folder for the single frames")
    a = ap.parse_args()
    renders, frames = parse_table(os.path.join(a.pictures, "frames.txt"))
    os.makedirs(a.frames, exist_ok=True)
    done = {name: render(name, frame_def, a.pictures, a.work) for name, frame_def in sorted(renders.items())}
    images = {}
    for fr in frames:
        if fr["name"] in images:
            sys.exit(f"frame {fr['name']} listed twice")
        images[fr["name"]] = cut(fr, done[fr["render"]])
        images[fr["name"]].save(os.path.join(a.frames, fr["name"]), format="PNG")
    sheet, places = pack(images)
    sheet.save(os.path.join(a.out, "PicLib.picture"), format="PNG", optimize=True)
    with open(os.path.join(a.out, "PicLib.plist"), "w", encoding="utf-8") as f:
        f.write(plist(images, places, sheet.size, "PicLib.picture"))
    print(f"sprite sheet: {len(images)} frames in {sheet.size[0]} x {sheet.size[1]}")


if __name__ == "__main__":
    main()
