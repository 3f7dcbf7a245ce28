#!/usr/bin/env bash
# Builds the benchmarks in Release (into build-bench/, or $BENCH_BUILD_DIR) and prints one table:
# start-up, keystroke to screen, memory and the minute, each on a private X server, beside a bare
# Qt window where there is one to compare with; the page in Chromium, WebKitGTK and Firefox, each
# beside a bare page in the same engine; and the core's micro-benchmarks. About 13 minutes.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BENCH_BUILD_DIR:-$root/build-bench}
runs=31
display="$root/tests/support/with-display.sh"
bin=$build/bench

"$root/scripts/setup.sh" program test bench web
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DMOJIPON_BENCH=ON -DMOJIPON_WEB=ON >/dev/null
cmake --build "$build" >/dev/null

results=$(mktemp)
# The drill is timed as installed, its icon beside it, as a person starts it.
installed=$(mktemp -d)
trap 'rm -rf "$results" "$installed"' EXIT
cmake --install "$build" --prefix "$installed" >/dev/null
echo "start-up: $runs runs of each program, in turns, after a warm-up..." >&2
"$display" "$bin/startup_observer" "$runs" "drill=$installed/bin/mojipon" "bare=$bin/bare_window" >>"$results"
echo "keystrokes..." >&2
"$display" "$bin/key_latency" >>"$results"
echo "1,000 games..." >&2
"$display" "$bin/games_memory" >>"$results"
echo "a full game's minute..." >&2
"$display" "$bin/minute_ticks" >>"$results"
engines="chromium webkit firefox"
for engine in $engines; do
    echo "the page in $engine beside a bare page, 1,000 games and its minute..." >&2
    # WebKitGTK's browser needs an X display; the others run headless.
    wrap=()
    [ "$engine" = webkit ] && wrap=("$display" --no-wm)
    # Each engine's figures with the machine's load as they were taken (1-minute average).
    echo "web.$engine.load_average $(cut -d' ' -f1 /proc/loadavg)" >>"$results"
    "${wrap[@]}" /usr/bin/python3 "$root/bench/web_page.py" "$build/web/site" --engine "$engine" \
        >>"$results"
done
echo "the core..." >&2
"$bin/core_benchmark" --benchmark_format=csv 2>/dev/null |
    awk -F, 'NR > 1 { gsub(/"/, "", $1); printf "core.%s_ns %.0f\n", $1, $4 }' >>"$results"

value() { awk -v key="$1" '$1 == key { print $2; found = 1 } END { exit !found }' "$results"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
row() { printf '| %s | %s | %s | %s | %s |\n' "$@"; }

drill_start=$(value startup.drill.median_ms)
bare_start=$(value startup.bare.median_ms)
drill_rss=$(value memory.drill.idle_rss_kib)
bare_rss=$(value memory.bare.idle_rss_kib)
drill_pss=$(value memory.drill.idle_pss_kib)
bare_pss=$(value memory.bare.idle_pss_kib)
games_rss=$(value memory.games.after_rss_kib)
games_pss=$(value memory.games.after_pss_kib)

echo "$(nproc) cores, $(grep -m1 '^model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//'), Qt $(qtpaths6 --qt-version), $(date -u +%Y-%m-%d)"
echo
row "Measure" "Mojipon" "Bare Qt window or page" "Ratio" "Target"
row "---" "---:" "---:" "---:" "---"
row "Start-up, exec to first painted frame, median of $runs (ms)" "$drill_start" "$bare_start" \
    "$(ratio "$drill_start" "$bare_start")" "≤ 1.05 ×"
row "Start-up, exec to window mapped, median (ms)" "$(value startup.drill.mapped_median_ms)" \
    "$(value startup.bare.mapped_median_ms)" "" ""
row "Start-up, fastest / slowest (ms)" \
    "$(value startup.drill.min_ms) / $(value startup.drill.max_ms)" \
    "$(value startup.bare.min_ms) / $(value startup.bare.max_ms)" "" ""
row "Memory at idle after start, RSS (KiB)" "$drill_rss" "$bare_rss" "$(ratio "$drill_rss" "$bare_rss")" "≤ 1.10 ×"
row "Memory at idle after start, PSS (KiB)" "$drill_pss" "$bare_pss" "$(ratio "$drill_pss" "$bare_pss")" "≤ 1.10 ×"
row "Memory after 1,000 games, RSS (KiB; bare: at idle)" "$games_rss" "$bare_rss" \
    "$(ratio "$games_rss" "$bare_rss")" "≤ 1.10 ×"
row "Memory after 1,000 games, PSS (KiB; bare: at idle)" "$games_pss" "$bare_pss" \
    "$(ratio "$games_pss" "$bare_pss")" "≤ 1.10 ×"
row "Growth from game 100 to 1,000: RSS / heap in use (KiB)" \
    "$(value memory.games.growth_rss_kib) / $(value memory.games.growth_heap_kib)" "" "" "none"
row "Key to line painted, $(value keys.count) keys: median / p99 / max (µs)" \
    "$(value keys.painted_median_us) / $(value keys.painted_p99_us) / $(value keys.painted_max_us)" "" "" ""
row "Key to frame on the X server: median / p99 / max (µs)" \
    "$(value keys.frame_median_us) / $(value keys.frame_p99_us) / $(value keys.frame_max_us)" "" "" "p99 < 1000"
row "The minute, $(value minute.ticks) ticks: largest error (ms)" "$(value minute.max_abs_error_ms)" "" "" "≤ 5"
row "The minute: error of the first / last tick (ms)" \
    "$(value minute.first_error_ms) / $(value minute.last_error_ms)" "" "" "no build-up"
for engine in $engines; do
    web() { value "web.$engine.$1"; }
    page_shown=$(web page.shown_median_ms)
    bare_shown=$(web bare.shown_median_ms)
    page_ready=$(web page.ready_median_ms)
    bare_ready=$(web bare.ready_median_ms)
    page_key=$(web page.key_painted_p99_ms)
    bare_key=$(web bare.key_painted_p99_ms)
    row "Page in $engine: load average as it began; alone: web_page.py SITE --engine $engine" \
        "$(web load_average)" "" "" ""
    row "Page in $engine: everything it loads, $(web files) files, gzip (bytes)" "$(web bytes_gzip)" "" "" "≤ 100 KB"
    row "Page in $engine: load to ？ painted, median of $(web loads) (ms; bare page beside)" \
        "$page_shown" "$bare_shown" "$(ratio "$page_shown" "$bare_shown")" "≤ 1.2 ×"
    page_contentful=$(web page.contentful_median_ms)
    bare_contentful=$(web bare.contentful_median_ms)
    row "Page in $engine: load to first contentful paint, the engine's own, median (ms)" \
        "$page_contentful" "$bare_contentful" "$(ratio "$page_contentful" "$bare_contentful")" ""
    row "Page in $engine: load to ready to play (its module started), median (ms)" \
        "$page_ready" "$bare_ready" "$(ratio "$page_ready" "$bare_ready")" ""
    row "Page in $engine: key to line painted, $(web page.keys) keys, p99 (ms; bare page beside)" \
        "$page_key" "$bare_key" "$(ratio "$page_key" "$bare_key")" "≤ 1.25 ×"
    row "Page in $engine: key handled / line painted, median/p99 (ms)" \
        "$(web page.key_handled_median_p99_ms) / $(web page.key_painted_median_p99_ms)" \
        "$(web bare.key_handled_median_p99_ms) / $(web bare.key_painted_median_p99_ms)" "" ""
    row "Page in $engine: wasm memory / nodes / JS heap at games $(web games.marks) (bytes)" \
        "$(web games.wasm) / $(web games.nodes) / $(web games.heap)" "" "" "flat"
    row "Page in $engine: the minute, $(web minute.ticks) ticks: largest error (ms)" \
        "$(web minute.max_abs_error_ms)" "" "" "≤ 1.5"
    row "Page in $engine: the minute: error of the first / last tick (ms)" \
        "$(web minute.first_error_ms) / $(web minute.last_error_ms)" "" "" "no build-up"
done
row "Core: judge a hit / a miss (ns)" "$(value core.judgeHit_ns) / $(value core.judgeMiss_ns)" "" "" ""
row "Core: an ordinary tick / a caption to UTF-8 (ns)" \
    "$(value core.tick_ns) / $(value core.captionToUtf8_ns)" "" "" ""
