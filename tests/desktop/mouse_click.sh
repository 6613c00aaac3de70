#!/usr/bin/env bash
# The game in a real window on an X server with no sound device: the splash opens, and a real mouse click,
# through the window system's events, reaches a button of the kit's showcase.
# Usage: mouse_click.sh GAME OUTPUT_FOLDER
set -euo pipefail
game=$1
out=$2
mkdir -p "$out"
data=$(mktemp -d)
display=":$((100 + $$ % 800))"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$data"
}
trap cleanup EXIT

Xvfb "$display" -screen 0 720x1280x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=$display SDL_AUDIODRIVER=no-such-device
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

window_of() {  # waits for the game's window and prints its id
  for _ in $(seq 100); do
    local id
    id=$(xdotool search --onlyvisible --name '^Quorvane$' 2>/dev/null | head -n 1) || true
    if [[ -n "$id" ]]; then echo "$id"; return 0; fi
    sleep 0.1
  done
  return 1
}

"$game" --data-dir "$data/splash" --size 540x960 2>"$out/splash.log" &
pids+=($!)
window=$(window_of) || { echo "no splash window" >&2; cat "$out/splash.log" >&2; exit 1; }
sleep 1
import -window root "$out/splash.png"
kill "${pids[-1]}"
wait "${pids[-1]}" 2>/dev/null || true

"$game" --scene KitShowcaseScene --data-dir "$data/kit" --size 540x960 2>"$out/click.log" &
pids+=($!)
window=$(window_of) || { echo "no showcase window" >&2; cat "$out/click.log" >&2; exit 1; }
sleep 1
xdotool mousemove --window "$window" 270 801 click 1
for _ in $(seq 50); do
  if grep -q "PlayButton tapped" "$out/click.log"; then
    if grep -E " error " "$out/splash.log" "$out/click.log"; then echo "errors were logged" >&2; exit 1; fi
    echo "1 passed, 0 failed"
    exit 0
  fi
  sleep 0.1
done
echo "the click did not reach the button" >&2
cat "$out/click.log" >&2
exit 1
