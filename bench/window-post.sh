#!/usr/bin/env bash
# How long the window takes to show one posted entry, on large books, as the user sees it.
#
#   bench/window-post.sh PROGRAM ENTRIES     e.g. bench/window-post.sh build-release/src/kelvo 100000
#
# Builds books of ENTRIES entries with kelvo-make-books (beside PROGRAM's build: BUILD/bench),
# starts a virtual display of 1440 × 900 and PROGRAM on it in a home of its own (under /dev/shm)
# whose last books are those, so they open at start on the transactions screen. Then, six
# times: "New transaction" › "Money out", an amount, a description and a category typed key by
# key, and Ctrl+Return, while bench/screen-still.py grabs the whole screen every 20 ms. A post's
# time runs from the key to the last change of the screen before it stays still for 300 ms.
# Prints the time from the program's start to its first screen drawn whole (the books shown),
# each post's time and the median of all but the first (the first builds the detail
# panel and the history for the first time); each post's time from the key to the end of the
# save that follows (its file renamed into place and flushed, its lock let go), and the median
# beyond the store's save delay (400 ms) of all but the first; then checks that the saved file holds every posted entry. Measure the
# optimised build (cmake -DKELVO_OPTIMISE=ON, RelWithDebInfo).
#
# KELVO_BENCH_POSTS (default 6), KELVO_BENCH_DISPLAY (default :71) and KELVO_BENCH_FOLDER (the
# folder the home and the books are made in, default /dev/shm: memory, so the save's flush to
# disk is left out; a folder on a disk counts it) change the run; put
# `taskset -c CPUS` before the script to keep it, the display and the program on those cores.
# The script ends only the display and the program it started, and removes its home.
set -euo pipefail

PROGRAM=$(realpath "${1:?usage: bench/window-post.sh PROGRAM ENTRIES}")
ENTRIES=${2:?usage: bench/window-post.sh PROGRAM ENTRIES}
POSTS=${KELVO_BENCH_POSTS:-6}
SCREEN=${KELVO_BENCH_DISPLAY:-:71}
HERE=$(cd "$(dirname "$0")" && pwd)
BUILD_DIR=$(dirname "$(dirname "$PROGRAM")")
MAKE_BOOKS="$BUILD_DIR/bench/kelvo-make-books"
[ -x "$MAKE_BOOKS" ] || cmake --build "$BUILD_DIR" --target kelvo-make-books >/dev/null

WORK=$(mktemp -d "${KELVO_BENCH_FOLDER:-/dev/shm}/kelvo-window-post.XXXXXX")
display_pid="" program_pid=""
finish() {
    [ -z "$program_pid" ] || kill "$program_pid" 2>/dev/null || true
    [ -z "$display_pid" ] || kill "$display_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$WORK"
}
trap finish EXIT

export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config" XDG_DATA_HOME="$WORK/home/.local/share"
export DISPLAY=$SCREEN
# The program never reaches the session bus of the user who runs the script.
unset DBUS_SESSION_BUS_ADDRESS
BOOKS="$WORK/books.kelvo"
"$MAKE_BOOKS" "$ENTRIES" "$BOOKS" >/dev/null
mkdir -p "$XDG_CONFIG_HOME/Kelvo"
printf '{"lastWorkspacePath": "%s", "welcomed": true, "checkUpdates": false}\n' "$BOOKS" \
    >"$XDG_CONFIG_HOME/Kelvo/preferences.json"

if xdpyinfo >/dev/null 2>&1; then
    echo "The display $SCREEN is in use: name a free one in KELVO_BENCH_DISPLAY." >&2
    exit 1
fi
Xvfb "$SCREEN" -screen 0 1440x900x24 -nolisten tcp >"$WORK/display.log" 2>&1 &
display_pid=$!
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
started=$(date +%s.%N)
"$PROGRAM" >"$WORK/program.log" 2>&1 &
program_pid=$!
echo "start to the books shown: $(python3 "$HERE/screen-still.py" since "$started" 400 120) ms"
xdotool search --sync --name Kelvo >/dev/null
still() { python3 "$HERE/screen-still.py" wait 400 120; }

# Positions at 1440 × 900: the sheet and its controls open at the same places on every run.
click() { xdotool mousemove "$1" "$2" click 1; sleep 0.3; }
slowly() { xdotool type --delay 60 "$1"; }
times=() saves=()
for post in $(seq "$POSTS"); do
    click 1256 50   # New transaction
    click 1182 92   # › Money out: the sheet opens with the amount's field focused
    still
    slowly "1$post.25"
    click 720 348   # Description
    slowly "Window post $post"
    click 720 417   # Category: its picker opens with its search field focused
    slowly 5000
    xdotool key Return
    still
    read -r shown saved renamed < <(python3 "$HERE/screen-still.py" key ctrl+Return 300 30 "$BOOKS")
    times+=("$shown") saves+=("$saved")
    echo "post $post: $shown ms; saved after $saved ms (the file renamed into place after $renamed ms)"
    still
done
printf '%s\n' "${times[@]:1}" | sort -n | awk '{t[NR] = $1} END {
    m = NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2
    printf "first post %s ms; the next %d: median %g ms, %s–%s ms\n", first, NR, m, t[1], t[NR]}' first="${times[0]}"
# The store saves 400 ms after the last change (saveDelayMilliseconds in AppStore.cpp).
printf '%s\n' "${saves[@]:1}" | sort -n | awk '{t[NR] = $1 - 400} END {
    m = NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2
    printf "post to saved beyond the save delay: first %s ms; the next %d: median %g ms, %s–%s ms\n",
        first - 400, NR, m, t[1], t[NR]}' first="${saves[0]}"

# The program saves a moment after each change: the file must come to hold every entry made
# and each posted here as it was typed (its amount, out of a bank into account 5000).
python3 - "$BOOKS" "$ENTRIES" "$POSTS" <<'PY'
import json, sys, time
from decimal import Decimal
books, made, posts = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
for _ in range(300):
    workspace = json.load(open(books))
    if len(workspace["entries"]) >= made + posts:
        break
    time.sleep(0.1)
code = {a["id"]: a["code"] for a in workspace["accounts"]}
posted = {e["memo"]: e for e in workspace["entries"] if e["memo"].startswith("Window post ")}
print(f"the file holds {len(workspace['entries'])} entries, {len(posted)} of them posted here")
wrong = []
for post in range(1, posts + 1):
    entry = posted.get(f"Window post {post}")
    debits = entry and [(code[l["accountID"]], Decimal(str(l["debit"]))) for l in entry["lines"] if Decimal(str(l["debit"]))]
    if debits != [("5000", Decimal(f"1{post}.25"))]:
        wrong.append(f"post {post}: {entry}")
if len(workspace["entries"]) != made + posts or wrong:
    sys.exit(f"the file should hold {made + posts} entries with each post as typed; " + "; ".join(wrong))
PY
