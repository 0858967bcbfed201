#!/usr/bin/env bash
# Side-by-side benchmark of Kelvo against ledger-cli, hledger and beancount.
#
#   bench/peers.sh BUILD_DIR
#
# Installs the peers and hyperfine from Debian's packages when missing (they are needed here
# only, never by `make test`), builds books of 10,000 and 100,000 entries with
# kelvo-make-books, checks that Kelvo's figures agree with `ledger bal` account by account in
# each currency unconverted, and (up to KELVO_BENCH_COST_CHECK entries, default 20,000, since
# ledger takes minutes over 100,000 costs) its trial balance with `ledger bal -B` at the
# reporting amounts; a disagreement fails the script. Then it times the four programs in one hyperfine run per size and prints
# each peer's median over Kelvo's, the peak memory of each, Kelvo's heap per entry and its save
# throughput.
#
# KELVO_BENCH_SIZES (default "10000 100000") and KELVO_BENCH_RUNS (default 5) change the work.
set -euo pipefail

BUILD_DIR=${1:?usage: bench/peers.sh BUILD_DIR}
SIZES=${KELVO_BENCH_SIZES:-"10000 100000"}
RUNS=${KELVO_BENCH_RUNS:-5}
COST_CHECK=${KELVO_BENCH_COST_CHECK:-20000}
HERE=$(cd "$(dirname "$0")" && pwd)

install_missing() {
    local missing=()
    command -v ledger >/dev/null || missing+=(ledger)
    command -v hledger >/dev/null || missing+=(hledger)
    command -v bean-report >/dev/null || missing+=(beancount)
    command -v hyperfine >/dev/null || missing+=(hyperfine)
    [ -x /usr/bin/time ] || missing+=(time)
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing ${missing[*]} from Debian's packages..."
    local run=()
    [ "$(id -u)" -eq 0 ] || run=(sudo)
    "${run[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" \
        >/dev/null
}
install_missing

MAKE_BOOKS="$BUILD_DIR/bench/kelvo-make-books"
BENCH_TB="$BUILD_DIR/bench/kelvo-bench-tb"
# `make bench` has built everything already; alone, the script builds the two tools it needs.
if [ ! -x "$MAKE_BOOKS" ] || [ ! -x "$BENCH_TB" ]; then
    cmake --build "$BUILD_DIR" --target kelvo-make-books kelvo-bench-tb >/dev/null
fi
WORK="$BUILD_DIR/peers"
mkdir -p "$WORK"

# Compares Kelvo's figures with ledger's; prints the first differences and fails on any.
check_agreement() {
    local base=$1 with_costs=$2
    python3 - "$base" "$BENCH_TB" "$with_costs" <<'PY'
import subprocess, sys
from decimal import Decimal
base, tb, with_costs = sys.argv[1], sys.argv[2], sys.argv[3] == "1"


def run(*args):
    return subprocess.run(args, check=True, capture_output=True, text=True).stdout

def ledger_balances(journal, *flags):
    out = run("ledger", "-f", journal, "bal", "--flat", "--no-total", *flags,
              "--balance-format", "%(account)\t%(join(scrub(display_total)))\n")
    sums = {}
    for row in out.splitlines():
        account, amounts = row.split("\t")
        code = account.split(":A", 1)[1]
        for amount in amounts.split("\\n"):
            number, currency = amount.split(" ")
            if Decimal(number) != 0:
                sums[(code, currency)] = Decimal(number.replace(",", ""))
    return sums

def compare(what, ours, theirs):
    bad = sorted(set(ours) ^ set(theirs) | {k for k in ours if k in theirs and ours[k] != theirs[k]})
    for key in bad[:10]:
        print(f"  {what} {key[0]} {key[1]}: kelvo {ours.get(key, 0)}, ledger {theirs.get(key, 0)}")
    return not bad

usd = {}
for row in (run(tb, base + ".kelvo") if with_costs else "").splitlines():
    code, name, debit, credit = row.split("\t")
    if code == "Total":
        continue
    net = Decimal(debit) - Decimal(credit)
    if net != 0:
        usd[(code, "USD")] = net
native = {}
for row in run(tb, "--native", base + ".kelvo").splitlines():
    code, currency, amount = row.split("\t")
    if Decimal(amount) != 0:
        native[(code, currency)] = Decimal(amount)
ok = compare("native", native, ledger_balances(base + ".ledger"))
print(f"  per currency, kelvo = ledger bal: {'yes' if ok else 'NO'} ({len(native)} account-currency pairs)")
if with_costs:
    same = compare("reporting", usd, ledger_balances(base + ".costs.ledger", "-B"))
    print(f"  trial balance in USD, kelvo = ledger bal -B: {'yes' if same else 'NO'} ({len(usd)} accounts)")
    ok = ok and same
else:
    print("  trial balance in USD against ledger bal -B: skipped at this size")
sys.exit(0 if ok else 1)
PY
}

peak_kb() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1; }

declare -a TABLE
for n in $SIZES; do
    base="$WORK/books-$n"
    if [ ! -f "$base.kelvo" ] || [ "$MAKE_BOOKS" -nt "$base.kelvo" ]; then
        "$MAKE_BOOKS" "$n" "$base.kelvo" >/dev/null
        rm -f "$WORK/.books-$n.beancount.picklecache"
    fi
    echo "== $n entries =="
    check_agreement "$base" "$([ "$n" -le "$COST_CHECK" ] && echo 1 || echo 0)"
    bean-report "$base.beancount" balances >/dev/null # warms the cache beside the file
    hyperfine -N --style basic --warmup 1 --runs "$RUNS" --export-json "$WORK/times-$n.json" \
        -n ledger "ledger -f $base.ledger bal" \
        -n hledger "hledger -f $base.ledger bal" \
        -n bean-report "bean-report $base.beancount balances" \
        -n kelvo "$BENCH_TB $base.kelvo" >/dev/null
    rss_ledger=$(peak_kb ledger -f "$base.ledger" bal)
    rss_hledger=$(peak_kb hledger -f "$base.ledger" bal)
    rss_bean=$(peak_kb bean-report "$base.beancount" balances)
    rss_kelvo=$(peak_kb "$BENCH_TB" "$base.kelvo")
    stats=$("$BENCH_TB" --stats "$base.kelvo")
    python3 - "$WORK/times-$n.json" "$n" "$rss_ledger" "$rss_hledger" "$rss_bean" "$rss_kelvo" \
        "$(stat -c %s "$base.kelvo")" "$(stat -c %s "$base.ledger")" "$stats" <<'PY'
import json, sys
times, n, rl, rh, rb, rk, kelvo_bytes, ledger_bytes, stats = sys.argv[1:]
medians = {r["command"]: r["median"] for r in json.load(open(times))["results"]}
stats = dict(line.split("\t") for line in stats.splitlines())
k = medians["kelvo"]
rss = {"ledger": int(rl), "hledger": int(rh), "bean-report": int(rb), "kelvo": int(rk)}
print(f"  {'program':<12}{'median s':>10}{'÷ kelvo':>10}{'peak MB':>10}")
for name in ("ledger", "hledger", "bean-report", "kelvo"):
    print(f"  {name:<12}{medians[name]:>10.3f}{medians[name] / k:>10.1f}{rss[name] / 1024:>10.0f}")
entries = int(stats["entries"])
kb = int(kelvo_bytes)
print(f"  kelvo file {kb / 1e6:.1f} MB ({kb / entries:.0f} B/entry; ledger file {int(ledger_bytes) / 1e6:.1f} MB),"
      f" peak {rss['kelvo'] * 1024 / kb:.2f}× the file")
print(f"  kelvo JSON kernels: {stats['kernel']}")
print(f"  kelvo heap after load {stats['heap_bytes_per_entry']} B/entry, load {stats['load_seconds']} s,"
      f" save {stats['save_mb_per_s']} MB/s ({stats['save_seconds']} s)")
PY
done
