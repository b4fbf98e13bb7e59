#!/usr/bin/python3
"""Lays out the browser build's files in two parts: what the title and the name entry need,
which the page preloads before the game starts (OUT/title/resources and OUT/title/fonts), and
the rest, one file the game fetches in the background (OUT/site/gasroom-rest.data, indexed by
OUT/site/gasroom-rest.json). On the way the WAV sounds become Ogg Vorbis of the same stem
(SDL_mixer decodes both; the engine takes the Ogg where the WAV is not shipped), and the sprite
sheet is split: the title's pictures go into a small sheet of their own (PicLibTitle), copied
pixel for pixel with the border around each, and leave the big one.

usage: pack_resources.py OUT --resources DIR --fonts DIR --title-files FILE [--left-out NAME...]
"""
import argparse
import io
import json
import os
import plistlib
import re
import shutil
import subprocess
import sys
import wave

from PIL import Image

SHEET_FRAMES = "PicLib.plist"
SHEET_TEXTURE = "PicLib.picture"
TITLE_FRAMES = "PicLibTitle.plist"
TITLE_TEXTURE = "PicLibTitle.picture"
# The border copied around each picture: the packer extrudes edges so scaled sprites sample
# their own colours.
BORDER = 2
# Vorbis quality (0 to 10) for the 22.05 kHz mono sounds: no audible loss against the WAV.
OGG_QUALITY = "5"


class PackError(Exception):
    pass


def read_title_files(path):
    files, frames = set(), set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            if line.startswith("frame "):
                frames.add(line[len("frame "):].strip())
            else:
                files.add(line)
    return files, frames


def parse_rect(text):
    numbers = [int(n) for n in re.findall(r"-?\d+", text)]
    if len(numbers) != 4:
        raise PackError(f"not a rectangle: {text}")
    return numbers


def format_rect(x, y, w, h):
    return f"{{{{{x},{y}}},{{{w},{h}}}}}"


def texture_box(frame):
    """The frame's pixels in its texture: (x, y, width, height); rotated frames lie on their
    side."""
    x, y, w, h = parse_rect(frame["frame"])
    return (x, y, h, w) if frame.get("rotated") else (x, y, w, h)


def split_sheet(resources, title_frames, title_dir, rest_dir):
    with open(os.path.join(resources, SHEET_FRAMES), "rb") as f:
        sheet = plistlib.load(f)
    texture = Image.open(os.path.join(resources, SHEET_TEXTURE)).convert("RGBA")
    frames = sheet["frames"]
    missing = sorted(title_frames - frames.keys())
    if missing:
        raise PackError(f"the sheet has no frames {', '.join(missing)}")

    # The title's pictures on shelves, largest first, each with its border.
    chosen = sorted(title_frames, key=lambda name: -texture_box(frames[name])[3])
    width = max(texture_box(frames[n])[2] for n in chosen) + 2 * BORDER
    placed, x, y, shelf = {}, 0, 0, 0
    row_limit = max(width, 1024)
    for name in chosen:
        w, h = texture_box(frames[name])[2:]
        if x + w + 2 * BORDER > row_limit:
            x, y, shelf = 0, y + shelf, 0
        placed[name] = (x + BORDER, y + BORDER)
        x += w + 2 * BORDER
        shelf = max(shelf, h + 2 * BORDER)
    size = (max(px + texture_box(frames[n])[2] + BORDER for n, (px, _) in placed.items()),
            y + shelf)
    title_texture = Image.new("RGBA", size, (0, 0, 0, 0))
    title_sheet = {"frames": {}, "metadata": dict(sheet["metadata"])}
    rest_texture = texture.copy()
    for name, (px, py) in placed.items():
        tx, ty, w, h = texture_box(frames[name])
        region = texture.crop((tx - BORDER, ty - BORDER, tx + w + BORDER, ty + h + BORDER))
        title_texture.paste(region, (px - BORDER, py - BORDER))
        entry = dict(frames[name])
        fx, fy, fw, fh = parse_rect(entry["frame"])
        entry["frame"] = format_rect(px, py, fw, fh)
        title_sheet["frames"][name] = entry
        # Cleared from the big sheet, which no longer lists it: its bytes would be sent twice.
        rest_texture.paste((0, 0, 0, 0), (tx, ty, tx + w, ty + h))
    title_sheet["metadata"]["size"] = f"{{{size[0]},{size[1]}}}"
    title_sheet["metadata"]["textureFileName"] = TITLE_TEXTURE
    rest_sheet = {"frames": {n: f for n, f in frames.items() if n not in title_frames},
                  "metadata": sheet["metadata"]}

    for folder, frames_plist, part, image, image_name in (
            (title_dir, TITLE_FRAMES, title_sheet, title_texture, TITLE_TEXTURE),
            (rest_dir, SHEET_FRAMES, rest_sheet, rest_texture, SHEET_TEXTURE)):
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, frames_plist), "wb") as f:
            plistlib.dump(part, f, sort_keys=True)
        image.save(os.path.join(folder, image_name), format="PNG", optimize=True)


def encode_ogg(source, target):
    """Ogg Vorbis of the WAV, checked to decode to exactly as many samples (loops stay
    sample-exact)."""
    subprocess.run(["oggenc", "-Q", "-q", OGG_QUALITY, "--serial", "1", "-o", target, source],
                   check=True)
    decoded = subprocess.run(["oggdec", "-Q", "-o", "-", target], check=True,
                             stdout=subprocess.PIPE).stdout
    with wave.open(source) as original, wave.open(io.BytesIO(decoded)) as copy:
        if original.getnframes() != copy.getnframes():
            raise PackError(f"{target} decodes to {copy.getnframes()} samples, "
                            f"{source} has {original.getnframes()}")


def write_rest_package(rest_dir, site):
    """One file of the rest's bytes and an index of where each file lies in it."""
    files, offset = [], 0
    os.makedirs(site, exist_ok=True)
    with open(os.path.join(site, "gasroom-rest.data"), "wb") as out:
        for top, _, names in sorted(os.walk(rest_dir)):
            for name in sorted(names):
                path = os.path.join(top, name)
                with open(path, "rb") as f:
                    data = f.read()
                out.write(data)
                files.append({"path": "/" + os.path.relpath(path, rest_dir),
                              "start": offset, "end": offset + len(data)})
                offset += len(data)
    with open(os.path.join(site, "gasroom-rest.json"), "w", encoding="utf-8") as f:
        json.dump({"size": offset, "files": files}, f, indent=0, sort_keys=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.strip().splitlines()[0])
    parser.add_argument("out")
    parser.add_argument("--resources", required=True)
    parser.add_argument("--fonts", required=True)
    parser.add_argument("--title-files", required=True)
    parser.add_argument("--left-out", nargs="*", default=[])
    args = parser.parse_args()

    title_files, title_frames = read_title_files(args.title_files)
    shutil.rmtree(args.out, ignore_errors=True)
    title = os.path.join(args.out, "title")
    rest = os.path.join(args.out, "rest")
    shutil.copytree(args.fonts, os.path.join(title, "fonts"))
    split_sheet(args.resources, title_frames, os.path.join(title, "resources"),
                os.path.join(rest, "resources"))

    placed = set()
    for top, _, names in os.walk(args.resources):
        for name in names:
            path = os.path.join(top, name)
            relative = os.path.relpath(path, args.resources)
            if relative in args.left_out or relative in (SHEET_FRAMES, SHEET_TEXTURE):
                continue
            part = title if relative in title_files else rest
            target = os.path.join(part, "resources", relative)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            if relative.startswith("sound/") and relative.endswith(".wav"):
                encode_ogg(path, target[:-len(".wav")] + ".ogg")
            else:
                shutil.copyfile(path, target)
            placed.add(relative)
    unknown = sorted(title_files - placed)
    if unknown:
        raise PackError(f"{args.title_files} names files resources/ lacks: {', '.join(unknown)}")
    write_rest_package(rest, os.path.join(args.out, "site"))
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except (PackError, OSError, subprocess.CalledProcessError) as error:
        print(f"pack_resources.py: {error}", file=sys.stderr)
        sys.exit(1)
