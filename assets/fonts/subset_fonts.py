#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Cuts the installed faces the windows use down to the characters of the program's own texts.

Usage: subset_fonts.py <out-folder> <file>...

Each face listed in FACES is looked up through fontconfig and cut to the printable ASCII range
and the characters of the given files: of the string and character literals of C++ sources
(.cpp, .h), of the whole text of any other file (UTF-8, or GBK as the leaderboard files are).
Every glyph, metric, hint and layout feature of those characters is kept, and each cut is
written under a family name of its own ("kids-abc " before the installed name), so it never
stands in for the installed face. The cuts are made again only when the characters or the
installed faces changed.
"""
import re
import subprocess
import sys
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTFont

# (installed family, style, file written)
FACES = [
    ("Noto Serif CJK SC", "Regular", "kids-abc-serif-cjk-sc-regular.otf"),
    ("Noto Serif CJK SC", "Bold", "kids-abc-serif-cjk-sc-bold.otf"),
    ("Noto Sans CJK SC", "Regular", "kids-abc-sans-cjk-sc-regular.otf"),
    ("Noto Sans CJK SC", "Bold", "kids-abc-sans-cjk-sc-bold.otf"),
]
PREFIX = "kids-abc "


def read_text(path):
    data = Path(path).read_bytes()
    try:
        return data.decode("utf-8-sig")
    except UnicodeDecodeError:
        return data.decode("gbk")


# A C++ comment, or a string or character literal (its text in group 1 or 2).
CPP_TOKEN = re.compile(r'//[^\n]*|/\*.*?\*/|"((?:[^"\\\n]|\\.)*)"|\'((?:[^\'\\\n]|\\.)*)\'', re.S)


def shown_characters(path):
    text = read_text(path)
    if Path(path).suffix in (".cpp", ".h"):
        text = "".join((m.group(1) or "") + (m.group(2) or "") for m in CPP_TOKEN.finditer(text))
    return {c for c in text if ord(c) > 0x7F and c.isprintable()}


def installed_face(family, style):
    out = subprocess.run(
        ["fc-match", "--format=%{file}\n%{index}\n%{family[0]}\n%{style[0]}", f"{family}:style={style}"],
        check=True, capture_output=True, text=True).stdout.split("\n")
    if out[2:4] != [family, style]:
        sys.exit(f"subset_fonts.py: the face {family} {style} is not installed (fontconfig offers {out[2]} {out[3]})")
    return out[0], int(out[1])


def rename(font, family):
    names = font["name"]
    style = names.getDebugName(2)
    own = PREFIX + family
    full = own if style == "Regular" else f"{own} {style}"
    postscript = (own + "-" + style).replace(" ", "")
    for record in list(names.names):
        if record.nameID in (1, 16):
            names.setName(own, record.nameID, record.platformID, record.platEncID, record.langID)
        elif record.nameID in (3, 4):
            names.setName(full, record.nameID, record.platformID, record.platEncID, record.langID)
        elif record.nameID == 6:
            names.setName(postscript, record.nameID, record.platformID, record.platEncID, record.langID)
    if "CFF " in font:
        cff = font["CFF "].cff
        cff.fontNames = [postscript]
        top = cff.topDictIndex[0]
        for key in ("FamilyName", "FullName"):
            if hasattr(top, key):
                setattr(top, key, own if key == "FamilyName" else full)


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for path in sys.argv[2:]:
        chars |= shown_characters(path)
    sources = [installed_face(family, style) for family, style, _ in FACES]
    stamp = "".join(sorted(chars)) + "\n" + "".join(f"{file} {index} {Path(file).stat().st_mtime_ns}\n"
                                                   for file, index in sources)
    done = out / "characters.txt"
    if done.exists() and done.read_text(encoding="utf-8") == stamp and all((out / f[2]).exists() for f in FACES):
        return
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.glyph_names = False
    options.hinting = True
    options.prune_unicode_ranges = False
    for (family, _, name), (file, index) in zip(FACES, sources):
        font = TTFont(file, fontNumber=index, lazy=False)
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=[ord(c) for c in chars])
        subsetter.subset(font)
        rename(font, family)
        font.save(out / name)
    done.write_text(stamp, encoding="utf-8")


if __name__ == "__main__":
    main()
