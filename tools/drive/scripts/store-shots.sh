#!/bin/sh
# Remakes the four store-page pictures in docs/ from store-shots.txt. The one argument is the build folder (default:
# build), which must hold a built moorfall-drive. Fails on the first command that the game refused.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
cd "$root/docs"
answers=$("$build/moorfall-drive" --level 24 <"$here/store-shots.txt")
if printf '%s\n' "$answers" | grep -v '^{"ok":true'; then exit 1; fi
ls screenshot-*.png
