#!/usr/bin/env python3
"""offline_site.py SW_TEMPLATE SITE_DIR: writes SITE_DIR/sw.js, the service worker that keeps
the site for offline play, from the template with the site's build hash and file list filled in.

The hash covers every file's name and bytes, so any change to the site makes a new worker, whose
cache replaces the old one whole."""
import hashlib
import json
import os
import sys


def site_files(site):
    files = []
    for folder, _, names in os.walk(site):
        for name in names:
            path = os.path.relpath(os.path.join(folder, name), site).replace(os.sep, "/")
            if path != "sw.js":
                files.append(path)
    return sorted(files)


def main():
    template, site = sys.argv[1], sys.argv[2]
    files = site_files(site)
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0")
        with open(os.path.join(site, name), "rb") as f:
            digest.update(hashlib.sha256(f.read()).digest())
    with open(template, encoding="utf-8") as f:
        text = f.read()
    for mark in ('"@BUILD@"', '["@FILES@"]'):
        if text.count(mark) != 1:
            sys.exit(f"offline_site.py: {template} must hold {mark} once")
    text = text.replace('"@BUILD@"', json.dumps(digest.hexdigest()[:16]))
    text = text.replace('["@FILES@"]', json.dumps(files, ensure_ascii=False))
    with open(os.path.join(site, "sw.js"), "w", encoding="utf-8") as f:
        f.write(text)
    print(f"sw.js: build {digest.hexdigest()[:16]}, {len(files)} files")


if __name__ == "__main__":
    main()
