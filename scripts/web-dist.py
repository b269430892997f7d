#!/usr/bin/env python3
"""Assembles the served folder of the web page from a web build: the page, the module, its
resources, the manifest and icons, the service worker that keeps them under a name of this
build's own, and gzip and brotli copies of the files that shrink with them. Nothing else goes in
it, so a server of that folder shows nothing of the build.

Usage: web-dist.py OUT_DIR BUILD_DIR PAGE_SOURCE_DIR ICONS_DIR
"""
import hashlib
import json
import re
import shutil
import subprocess
import sys
from pathlib import Path

# The module and its resources: the page fetches and checks these itself.
GAME_FILES = ["orevault.wasm", "orevault.data"]
MODULE_FILES = ["orevault.js"] + GAME_FILES
# The icons the page and its manifest name, from the sizes the desktop's icon theme has.
ICONS = {"favicon.png": 64, "icon-256.png": 256, "icon-512.png": 512}
PAGE_COPIES = ["index.html", "manifest.webmanifest"]
# Made from the page's templates: made file -> template.
TEMPLATES = {"page.js": "page.js.in", "service-worker.js": "service-worker.js.in"}
# Compressed copies are kept only where they save at least this part of the file (the packed
# resources, mostly pictures, save 8%).
LEAST_SAVING = 0.05
COMPRESSORS = {".gz": ["gzip", "-9", "-n", "-k", "-f"], ".br": ["brotli", "-q", "9", "-k", "-f"]}
COMPRESSIBLE = {".html", ".js", ".wasm", ".data", ".webmanifest"}


def digest(path):
    sha = hashlib.sha256()
    with open(path, "rb") as file:
        for block in iter(lambda: file.read(1 << 20), b""):
            sha.update(block)
    return sha.hexdigest()


def fill(template, markers):
    """The template's text with each @MARKER@ it holds replaced; one left over is a mistake."""
    text = template.read_text(encoding="utf-8")
    for marker, value in markers.items():
        text = text.replace("@" + marker + "@", value)
    if re.search(r"@[A-Z_]+@", text):
        sys.exit(f"web-dist: {template} holds a marker nobody fills")
    return text


def compress(path):
    for suffix, command in COMPRESSORS.items():
        packed = path.with_name(path.name + suffix)
        subprocess.run(command + [str(path)], check=True)
        if packed.stat().st_size > path.stat().st_size * (1 - LEAST_SAVING):
            packed.unlink()


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    out, build, page, icons = (Path(argument) for argument in sys.argv[1:])
    if out.exists():
        shutil.rmtree(out)
    out.mkdir(parents=True)
    for name in MODULE_FILES:
        shutil.copy2(build / name, out / name)
    for name in PAGE_COPIES:
        shutil.copy2(page / name, out / name)
    for name, size in ICONS.items():
        shutil.copy2(icons / f"{size}x{size}" / "apps" / "org.orevault.Orevault.png", out / name)

    # The cache's name changes with any file, the templates of the two made below included.
    sources = sorted(out.iterdir()) + [page / template for template in TEMPLATES.values()]
    version = hashlib.sha256("".join(path.name + digest(path) for path in sources).encode())
    cache_name = "orevault-" + version.hexdigest()[:16]
    game_files = {name: {"size": (out / name).stat().st_size, "sha256": digest(out / name)}
                  for name in GAME_FILES}
    # What the worker fetches when it is installed: the page's small files (the browser keeps the
    # worker's own script by itself).
    page_files = {path.name for path in out.iterdir()} - set(GAME_FILES) | {"page.js"}
    markers = {
        "page.js": {"CACHE_NAME": cache_name, "GAME_FILES": json.dumps(game_files, indent=2)},
        "service-worker.js": {"CACHE_NAME": cache_name, "GAME_FILES": json.dumps(GAME_FILES),
                              "PAGE_FILES": json.dumps(["./"] + sorted(page_files))},
    }
    for made, template in TEMPLATES.items():
        (out / made).write_text(fill(page / template, markers[made]), encoding="utf-8")

    for path in sorted(out.iterdir()):
        if path.suffix in COMPRESSIBLE:
            compress(path)


if __name__ == "__main__":
    main()
