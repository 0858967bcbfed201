#!/usr/bin/env bash
# Start-up costs of the programs, each timed from outside with hyperfine, process start included.
#
#   bench/startup.sh BUILD_DIR
#
# Times, on books of one entry (the smallest kelvo-make-books writes) and of 10,000 entries:
#   - kelvo-bench-tb: loads the books file and prints its trial balance;
#   - kelvo --mcp --file BOOKS: the MCP server started and answering "initialize" (input ends,
#     so it quits);
#   - kelvo-window --mcp --file BOOKS: the same server run from the window program's binary,
#     which loads the whole window toolkit (the cost the command avoids).
# Then, for each program, the number of shared libraries it loads and the dynamic loader's
# own time and relocations (LD_DEBUG=statistics). Each table gives the load average it was
# measured under.
#
# KELVO_BENCH_RUNS (default 30) changes the work. On a shared machine read the minimum: the
# median carries other programs' load.
set -euo pipefail

BUILD_DIR=$(cd "${1:?usage: bench/startup.sh BUILD_DIR}" && pwd)
RUNS=${KELVO_BENCH_RUNS:-30}
command -v hyperfine >/dev/null || { echo "hyperfine is needed (apt-get install hyperfine)"; exit 1; }

MAKE_BOOKS="$BUILD_DIR/bench/kelvo-make-books"
BENCH_TB="$BUILD_DIR/bench/kelvo-bench-tb"
KELVO="$BUILD_DIR/src/kelvo"
WINDOW="$BUILD_DIR/src/kelvo-window"
if [ ! -x "$MAKE_BOOKS" ] || [ ! -x "$BENCH_TB" ] || [ ! -x "$KELVO" ]; then
    cmake --build "$BUILD_DIR" --target kelvo-make-books kelvo-bench-tb kelvo >/dev/null
fi
WORK="$BUILD_DIR/startup"
mkdir -p "$WORK"
INIT="$WORK/initialize.jsonl"
printf '%s\n' '{"jsonrpc":"2.0","id":1,"method":"initialize","params":{"protocolVersion":"2025-06-18","clientInfo":{"name":"bench"}}}' >"$INIT"
# The servers run in a home of their own, so the bench never reads or writes the user's settings.
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/config" XDG_DATA_HOME="$WORK/home/data"
mkdir -p "$HOME"

for n in 1 10000; do
    books="$WORK/books-$n.kelvo"
    [ -f "$books" ] && [ "$books" -nt "$MAKE_BOOKS" ] || "$MAKE_BOOKS" "$n" "$books" >/dev/null
    echo "== books of $n entries ($(stat -c %s "$books") bytes; load average $(cut -d' ' -f1-3 /proc/loadavg)) =="
    hyperfine -N --style basic --warmup 3 --runs "$RUNS" --export-json "$WORK/times-$n.json" \
        -n kelvo-bench-tb "$BENCH_TB $books" \
        -n "kelvo --mcp" "sh -c 'exec $KELVO --mcp --file $books <$INIT >/dev/null 2>&1'" \
        -n "kelvo-window --mcp" "sh -c 'exec $WINDOW --mcp --file $books <$INIT >/dev/null 2>&1'" >/dev/null
    python3 - "$WORK/times-$n.json" <<'PY'
import json, sys
print(f"  {'program':<22}{'min ms':>9}{'mean ms':>9}{'median ms':>11}{'user ms':>9}{'sys ms':>8}")
for r in json.load(open(sys.argv[1]))["results"]:
    print(f"  {r['command']:<22}{r['min'] * 1e3:>9.1f}{r['mean'] * 1e3:>9.1f}{r['median'] * 1e3:>11.1f}"
          f"{r['user'] * 1e3:>9.1f}{r['system'] * 1e3:>8.1f}")
PY
done

echo "== the dynamic loader =="
books="$WORK/books-1.kelvo"
for program in "$BENCH_TB" "$KELVO" "$WINDOW"; do
    arguments=(--mcp --file "$books")
    [ "$program" = "$BENCH_TB" ] && arguments=("$books")
    # A statically linked program (the trial-balance program where the static libraries are
    # installed) has no dynamic loader to measure.
    if ! ldd "$program" >/dev/null 2>&1; then
        printf '  %-16s statically linked\n' "$(basename "$program")"
        continue
    fi
    libraries=$(ldd "$program" | grep -c '=>')
    stats=$(LD_DEBUG=statistics "$program" "${arguments[@]}" <"$INIT" 2>&1 >/dev/null |
        awk '/total startup time/{cycles=$(NF-1)} /[0-9]+:[ \t]+number of relocations:/{relocations=$NF}
             END{printf "%.1f M cycles, %d symbol relocations", cycles / 1e6, relocations}')
    printf '  %-16s %3d libraries, %s\n' "$(basename "$program")" "$libraries" "$stats"
done
