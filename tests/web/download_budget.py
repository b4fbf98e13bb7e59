#!/usr/bin/env python3
"""Checks the browser site's download against its budget: what the page fetches before the title
(every file of the site but the rest the game fetches late, gasroom-rest.*, and the licences)
weighs at most 5 MB as a host serves it compressed (the gzip copies: every host that compresses
does gzip, and brotli only does better), and every brotli and gzip copy holds its file as it is
now (a stale copy would be served in place of the file).

usage: download_budget.py SITE_DIR
Exit status 77 (a skip for CTest) when the site has not been built.
"""
import gzip
import os
import subprocess
import sys

BUDGET = 5_000_000
LATE = ("gasroom-rest.data", "gasroom-rest.json")


def main():
    site = sys.argv[1]
    if not os.path.isfile(os.path.join(site, "gasroom.wasm")):
        print("skipped: no built site (scripts/build-web.sh)")
        return 77
    failures = []
    first = {}
    for top, _, names in os.walk(site):
        for name in sorted(names):
            path = os.path.join(top, name)
            if name.endswith((".br", ".gz")):
                continue
            with open(path, "rb") as f:
                data = f.read()
            for suffix, unpack in ((".gz", gzip.decompress), (".br", lambda packed: subprocess.run(
                    ["brotli", "-d", "-c"], input=packed, stdout=subprocess.PIPE,
                    check=True).stdout)):
                try:
                    with open(path + suffix, "rb") as f:
                        packed = f.read()
                except FileNotFoundError:
                    failures.append(f"{path} has no {suffix} copy")
                    continue
                if unpack(packed) != data:
                    failures.append(f"{path}{suffix} does not hold {name} as it is")
            relative = os.path.relpath(path, site)
            if name not in LATE and not relative.startswith("licences" + os.sep):
                first[relative] = os.path.getsize(path + ".gz")
    for name in ("index.html", "gasroom.js", "gasroom.wasm", "gasroom.data"):
        if name not in first:
            failures.append(f"the site has no {name}")
    total = sum(first.values())
    for name, size in sorted(first.items(), key=lambda item: -item[1]):
        print(f"{size / 1e6:7.2f} MB  {name}")
    print(f"{total / 1e6:7.2f} MB  before the title, gzip (budget {BUDGET / 1e6:.0f} MB)")
    if total > BUDGET:
        failures.append(f"{total / 1e6:.2f} MB arrive before the title, over the budget")
    for failure in failures:
        print(f"FAILED: {failure}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
