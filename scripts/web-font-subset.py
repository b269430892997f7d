#!/usr/bin/env python3
"""Cuts the CJK system font down to the characters the game's texts use, for the web page.

The whole font is some 19 MB, more than the rest of the page; the texts of the CJK languages use
a few hundred of its characters. The cut keeps those and printable ASCII, in the font's first
face (the one the desktop opens), and needs Debian's fonttools (pyftsubset).

Usage: web-font-subset.py OUT_FONT FONT TEXT_FILE...
"""

import subprocess
import sys
import tempfile


def main(out_font, font, text_files):
    characters = set()
    for path in text_files:
        with open(path, encoding="utf-8") as text:
            characters.update(text.read())
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt") as chars:
        chars.write("".join(sorted(c for c in characters if c.isprintable())))
        chars.flush()
        subprocess.run(["pyftsubset", font, "--font-number=0", f"--text-file={chars.name}",
                        "--unicodes=U+0020-007E", "--layout-features=*", "--no-hinting",
                        f"--output-file={out_font}"], check=True)


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2], sys.argv[3:])
