#!/usr/bin/env bash
# Makes the README's screenshots from the documents in docs/examples: the
# window with each document, under a virtual display, and the exports of one
# of them. Run it after a build; it writes into docs/screenshots.
#   tools/screenshots.sh [BUILD]      (BUILD defaults to build)
# Needs xvfb, xdotool and imagemagick (.ci/deps installs them).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
vezla="$PWD/$build/src/app/vezla"
out="$PWD/docs/screenshots"
[ -x "$vezla" ] || { echo "no program at $vezla: build first" >&2; exit 1; }
mkdir -p "$out"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"
# A settings folder of the run's own: the user's kept settings (a screen
# calibration, say) must not change the pictures, nor the run their list of
# recent documents.
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
export XDG_CONFIG_HOME="$config"

# One screenshot of the window showing a document, at a window size a
# laptop screen has.
shoot() {
  local document="$1" shot="$2"
  xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
    set -e
    "$0" "$1" &
    pid=$!
    win=$(xdotool search --sync --onlyvisible --name "Vezla" | head -n 1)
    xdotool windowmove "$win" 0 0 windowsize --sync "$win" 1280 800
    sleep 1
    # Fit the page into the larger view: the fit command'"'"'s key, Ctrl+0,
    # pressed over the view, wherever the tool bar has its button.
    xdotool mousemove --window "$win" 400 400 key --clearmodifiers ctrl+0 mousemove --window "$win" 640 790
    sleep 1.5
    import -window root "$2"
    kill "$pid"
  ' "$vezla" "$document" "$shot"
}

for doc in docs/examples/*.vez; do
  name=$(basename "$doc" .vez)
  shoot "$PWD/$doc" "$out/window-$name.png"
  echo "window with $doc: $out/window-$name.png"
done

# The exports of the examples at 96 dpi: what a reader of the PNG sees.
for doc in docs/examples/*.vez; do
  name=$(basename "$doc" .vez)
  "$vezla" --export "$out/export-$name.png" --dpi 96 "$doc"
  echo "export of $doc: $out/export-$name.png"
done
