#!/usr/bin/env bash
# Builds the browser version (scripts/build-web.sh) and serves its site on this machine; open the
# address it prints in a browser. PORT (default 8045) chooses the port.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build-web.sh"
site=${WEB_BUILD_DIR:-$root/build-web}/site
port=${PORT:-8045}
echo "the game: http://127.0.0.1:$port/  (Ctrl+C stops the server)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
