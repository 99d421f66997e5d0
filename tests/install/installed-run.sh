#!/usr/bin/env bash
# The installed game: `cmake --install` into a fresh prefix, which is then moved as an
# unpacked package would be; the binary, started through PATH from an unrelated folder,
# must find its own content without options and run headless.
#
#     installed-run.sh <cmake> <build folder>
set -euo pipefail
cmake=$1
build=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

"$cmake" --install "$build" --prefix "$tmp/prefix" >/dev/null
for file in bin/chopper share/applications/chopper.desktop share/icons/hicolor/256x256/apps/chopper.png \
  share/chopper/content/scenes/Launch.json; do
  [[ -e "$tmp/prefix/$file" ]] || { echo "not installed: $file" >&2; exit 1; }
done

mv "$tmp/prefix" "$tmp/moved"
mkdir "$tmp/elsewhere"
cd "$tmp/elsewhere"
export PATH="$tmp/moved/bin:$PATH"
help=$(chopper --help)
if [[ "$help" != *"$tmp/moved/share/chopper/content"* ]]; then
  echo "the installed binary does not default to its own content:" >&2
  echo "$help" | grep -i content >&2
  exit 1
fi
chopper --headless --frames 60 --data-dir "$tmp/data"
