#!/usr/bin/python3
"""Writes copies of font files that keep only the characters the game can draw: every character
of the texts given and printable ASCII, and in the faces named by --typed also all of GB2312
(what a typed Chinese name can hold: a name is drawn in its field's face alone). A collection
(.ttc) keeps its first face, still as a collection, so it opens as the original does.

usage: subset_fonts.py OUT_DIR --text FILE [--text FILE ...] [--gbk-text FILE ...]
                       [--typed FONT_FILE_NAME ...] FONT...
"""
import argparse
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont


def gb2312_characters():
    chars = set()
    for lead in range(0xA1, 0xF8):
        for trail in range(0xA1, 0xFF):
            try:
                chars.add(bytes([lead, trail]).decode("gb2312"))
            except UnicodeDecodeError:
                pass
    return chars


def subset_face(font, characters):
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.glyph_names = False
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in characters])
    subsetter.subset(font)


def main():
    parser = argparse.ArgumentParser(description=__doc__.strip().splitlines()[0])
    parser.add_argument("out_dir")
    parser.add_argument("--text", action="append", default=[], help="a UTF-8 text file")
    parser.add_argument("--gbk-text", action="append", default=[], help="a GBK text file")
    parser.add_argument("--typed", action="append", default=[],
                        help="the file name of a face that draws typed text")
    parser.add_argument("fonts", nargs="+")
    args = parser.parse_args()

    characters = {chr(c) for c in range(0x20, 0x7F)}
    for path in args.text:
        with open(path, encoding="utf-8") as f:
            characters |= set(f.read())
    for path in args.gbk_text:
        with open(path, "rb") as f:
            characters |= set(f.read().decode("gbk", errors="replace"))
    characters = {c for c in characters if c.isprintable() and c != "\ufffd"}
    typed = characters | gb2312_characters()

    os.makedirs(args.out_dir, exist_ok=True)
    for path in args.fonts:
        out = os.path.join(args.out_dir, os.path.basename(path))
        kept = typed if os.path.basename(path) in args.typed else characters
        if path.lower().endswith(".ttc"):
            collection = TTCollection(path, lazy=False)
            face = collection.fonts[0]
            subset_face(face, kept)
            collection.fonts = [face]
            collection.save(out)
        else:
            face = TTFont(path, lazy=False)
            subset_face(face, kept)
            face.save(out)
        print(f"{os.path.basename(path)}: {os.path.getsize(path) / 1e6:.1f} MB -> "
              f"{os.path.getsize(out) / 1e6:.1f} MB")
    return 0


if __name__ == "__main__":
    sys.exit(main())
