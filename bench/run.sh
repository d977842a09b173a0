#!/usr/bin/env bash
# Builds the benchmarks in Release (build-bench/) and prints their figures in one table:
#   1. start-up to the first paint of the welcome window, against a bare Qt window with one label
#      and one push button, the floor of any window that shows words (offscreen, Xvfb); the empty
#      bare window beside it; and the instructions from process start to that first paint
#      (callgrind, offscreen), a figure that hardly varies between runs
#   2. peak resident memory once every window has been made and shown, against the same floor
#   3. the whole course, headless and on the real widgets
#   4. the slowest click of the course on the real widgets
# Options: --runs N (start-up runs of each program, default 21), --callgrind (also count the
# instructions of one headless walk under valgrind, a figure that does not vary between runs).
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$repo/build-bench"
runs=21
callgrind=0
while [ $# -gt 0 ]; do
    case "$1" in
        --runs) runs="$2"; shift 2 ;;
        --callgrind) callgrind=1; shift ;;
        *) echo "usage: bench/run.sh [--runs N] [--callgrind]" >&2; exit 2 ;;
    esac
done

scratch="$(mktemp -d)"
xvfb_pid=""
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

echo "Building the benchmarks (Release) in $build ..."
# Warnings are the test build's business; here they must not stop a measurement.
if ! { cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVOLO_WERROR=OFF \
           -DBUILD_TESTING=OFF -DTARVOLO_BENCH=ON &&
       cmake --build "$build" --target bench_startup_bare bench_startup_tarvolo bench_walk_headless bench_walk_qt; } \
       >"$scratch/build.log" 2>&1; then
    tail -n 30 "$scratch/build.log"
    exit 1
fi
bin="$build/bench"

if [ -z "${EPOCHREALTIME:-}" ]; then
    echo "note: this bash has no \$EPOCHREALTIME; start-up times fall back to the kernel's 10 ms ticks" >&2
fi

# value NAME OUTPUT: the value of the line "NAME value" in a program's output
value() { awk -v k="$1" '$1 == k { $1 = ""; sub(/^ /, ""); print; exit }' <<<"$2"; }
median() { printf '%s\n' "$@" | sort -g | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }
calc() { awk "BEGIN { printf \"$1\", $2 }"; }
verdict() { awk "BEGIN { print ($1) ? \"met\" : \"MISSED\" }"; }

# launch PROGRAM ARGS...: runs it with its launch time handed over, and prints its output
launch() { TARVOLO_BENCH_LAUNCH="${EPOCHREALTIME:-}" "$@" 2>/dev/null; }

# startup PLATFORM: medians of the bare window, the bare window with text and the course,
# launched in turn so that drift on the machine touches all three alike
startup() {
    export QT_QPA_PLATFORM="$1"
    local bare=() text=() course=() bare_main=() course_main=() i out
    for i in 1 2; do  # warm the caches of the disk and of fontconfig
        launch "$bin/bench_startup_bare" >/dev/null
        launch "$bin/bench_startup_tarvolo" >/dev/null
    done
    for ((i = 0; i < runs; i++)); do
        out="$(launch "$bin/bench_startup_bare")"
        bare+=("$(value startup_ms "$out")")
        bare_main+=("$(value phases_ms "$out" | awk '{ print $1 }')")
        text+=("$(value startup_ms "$(launch "$bin/bench_startup_bare" --text)")")
        out="$(launch "$bin/bench_startup_tarvolo")"
        course+=("$(value startup_ms "$out")")
        course_main+=("$(value phases_ms "$out" | awk '{ print $1 }')")
    done
    startup_bare="$(median "${bare[@]}")"
    startup_text="$(median "${text[@]}")"
    startup_course="$(median "${course[@]}")"
    startup_to_main="course $(calc "%.1f" "$(median "${course_main[@]}")"), bare $(calc "%.1f" "$(median "${bare_main[@]}")")"
    # Where the course's time goes, from a few runs that load the costly parts one by one.
    local parts="$scratch/parts" key
    : >"$parts"
    for i in 1 2 3 4 5; do launch "$bin/bench_startup_tarvolo" --breakdown | awk '$1 == "part_ms" { print $2, $3 }' >>"$parts"; done
    startup_parts=""
    for key in $(awk '!seen[$1]++ { print $1 }' "$parts"); do
        startup_parts+="$key $(calc "%.1f" "$(median $(awk -v k="$key" '$1 == k { print $2 }' "$parts"))"), "
    done
    startup_parts="${startup_parts%, }"
}

# memory PLATFORM: peak resident memory of the bare window (with and without text) and of the
# course with every window made and shown; anonymous and file-backed parts from the last run
memory() {
    export QT_QPA_PLATFORM="$1"
    local bare=() text=() course=() i out_bare out
    for i in 1 2 3; do
        out_bare="$(launch "$bin/bench_startup_bare" --memory)"
        bare+=("$(value hwm_kb "$out_bare")")
        text+=("$(value hwm_kb "$(launch "$bin/bench_startup_bare" --memory --text)")")
        out="$(launch "$bin/bench_startup_tarvolo" --all-windows)"
        course+=("$(value hwm_kb "$out")")
    done
    memory=("$(median "${bare[@]}")" "$(median "${course[@]}")" "$(median "${text[@]}")"
            "$(value welcome_hwm_kb "$out")" "$(value files_read "$out")"
            "$(value anon_kb "$out_bare")" "$(value file_kb "$out_bare")" "$(value shmem_kb "$out_bare")"
            "$(value anon_kb "$out")" "$(value file_kb "$out")" "$(value shmem_kb "$out")")
}

# walk_widgets PLATFORM: the whole course on the widgets, in five fresh processes
walk_widgets() {
    export QT_QPA_PLATFORM="$1"
    local total=() handler=() slowest=() steps=() warm=() i out
    for i in 1 2 3 4 5; do
        out="$("$bin/bench_walk_qt" 2>/dev/null)" || { echo "walk on $1 failed: $out" >&2; return 1; }
        total+=("$(value cold_total_ms "$out")")
        handler+=("$(value cold_handler_ms "$out")")
        slowest+=("$(value cold_slowest_ms "$out")")
        steps+=("$(value cold_slowest_step "$out")")
        warm+=("$(value warm_slowest_ms "$out")")
    done
    walk_total="$(median "${total[@]}")"
    walk_handler="$(median "${handler[@]}")"
    walk_slowest="$(median "${slowest[@]}")"
    walk_slowest_warm="$(median "${warm[@]}")"
    walk_step="$(printf '%s\n' "${steps[@]}" | sort | uniq -c | sort -rn | awk '{ print $2; exit }')"
}

# A display of its own for the X11 figures, on a free display number.
start_xvfb() {
    command -v Xvfb >/dev/null || { echo "Xvfb is not installed: the X11 figures are skipped"; return 1; }
    local fdfile="$scratch/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -noreset 3>"$fdfile" 2>/dev/null &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$fdfile" ] && break
        sleep 0.1
    done
    [ -s "$fdfile" ] || { echo "Xvfb did not start: the X11 figures are skipped"; return 1; }
    export DISPLAY=":$(head -n1 "$fdfile")"
}

# A fixed environment and no address randomisation, so that valgrind's counts repeat.
norandom=()
command -v setarch >/dev/null && norandom=("$(command -v setarch)" -R)
# instructions PROGRAM ARGS...: the instructions from process start to the welcome window's first
# paint, offscreen; the median of three runs, as fontconfig's XML reader salts its hashes at random
# and so varies by a few hundredths of a percent
instructions() {
    local counts=() i out="$scratch/startup.callgrind"
    for i in 1 2 3; do
        rm -f "$out" "$out".*
        (cd / && env -i QT_QPA_PLATFORM=offscreen QT_HASH_SEED=0 HOME="$HOME" "${norandom[@]}" \
            "$(command -v valgrind)" --tool=callgrind --dump-before='*firstPaintReached*' \
            --callgrind-out-file="$out" "$@" >/dev/null 2>&1)
        [ -s "$out.1" ] || { echo "?"; return; }
        counts+=("$(awk '$1 == "summary:" || $1 == "totals:" { print $2; exit }' "$out.1")")
    done
    median "${counts[@]}"
}

echo "Measuring start-up ($runs runs of each program on each platform), memory and the course ..."
startup offscreen
s_off=("$startup_bare" "$startup_text" "$startup_course" "$startup_parts" "$startup_to_main")
memory offscreen
m_off=("${memory[@]}")
walk_widgets offscreen
w_off=("$walk_total" "$walk_handler" "$walk_slowest" "$walk_step" "$walk_slowest_warm")
have_x=0
if start_xvfb; then
    have_x=1
    startup xcb
    s_x=("$startup_bare" "$startup_text" "$startup_course" "$startup_parts" "$startup_to_main")
    memory xcb
    m_x=("${memory[@]}")
    walk_widgets xcb
    w_x=("$walk_total" "$walk_handler" "$walk_slowest" "$walk_step" "$walk_slowest_warm")
fi
unset QT_QPA_PLATFORM
have_valgrind=0
if command -v valgrind >/dev/null; then
    have_valgrind=1
    ir_course="$(instructions "$bin/bench_startup_tarvolo")"
    ir_text="$(instructions "$bin/bench_startup_bare" --text)"
    ir_bare="$(instructions "$bin/bench_startup_bare")"
fi
headless="$("$bin/bench_walk_headless")" || { echo "headless walk failed: $headless" >&2; exit 1; }

echo
printf '%-40s %-12s %-16s %-16s %-10s %-12s %s\n' "Figure" "Platform" "Tarvolo" "Floor (text)" "Ratio/diff" "Empty window" "Goal"
row() { printf '%-40s %-12s %-16s %-16s %-10s %-12s %s\n' "$@"; }
startup_rows() {  # PLATFORM bare text course
    local ratio; ratio="$(calc "%.2f" "$4 / $3")"
    row "1 start-up to first paint (median)" "$1" "$(calc "%.1f ms" "$4")" "$(calc "%.1f ms" "$3")" "$ratio" \
        "$(calc "%.1f ms" "$2")" "ratio <= 1.10: $(verdict "$ratio <= 1.10")"
}
instruction_row() {  # course text bare
    if [ "$1" = "?" ] || [ "$2" = "?" ] || [ "$3" = "?" ]; then
        row "  instructions to first paint" "offscreen" "callgrind failed" "" "" "" ""
        return
    fi
    row "  instructions to first paint" "offscreen" "$(calc "%.1f M" "$1 / 1e6")" "$(calc "%.1f M" "$2 / 1e6")" \
        "$(calc "%.3f" "$1 / $2")" "$(calc "%.1f M" "$3 / 1e6")" "(callgrind, median of 3)"
}
memory_row() {  # PLATFORM bare course text
    local over; over="$(calc "%.1f" "($3 - $4) / 1024")"
    row "2 peak memory, all 14 windows shown" "$1" "$(calc "%.1f MB" "$3 / 1024")" "$(calc "%.1f MB" "$4 / 1024")" \
        "+$over MB" "$(calc "%.1f MB" "$2 / 1024")" "<= +3 MB: $(verdict "$over <= 3")"
}
startup_rows offscreen "${s_off[0]}" "${s_off[1]}" "${s_off[2]}"
[ $have_x = 1 ] && startup_rows "Xvfb" "${s_x[0]}" "${s_x[1]}" "${s_x[2]}"
if [ $have_valgrind = 1 ]; then
    instruction_row "$ir_course" "$ir_text" "$ir_bare"
else
    row "  instructions to first paint" "offscreen" "no valgrind" "" "" "" "(skipped)"
fi
memory_row offscreen "${m_off[0]}" "${m_off[1]}" "${m_off[2]}"
[ $have_x = 1 ] && memory_row "Xvfb" "${m_x[0]}" "${m_x[1]}" "${m_x[2]}"
hl_total="$(value median_total_ms "$headless")"
row "3 whole course, handler time" "headless" "$(calc "%.3f ms" "$hl_total")" "" "" "" "< 5 ms: $(verdict "$hl_total < 5")"
row "  whole course on the widgets" "offscreen" "$(calc "%.1f ms" "${w_off[0]}")" "" "" "" "< 300 ms: $(verdict "${w_off[0]} < 300")"
[ $have_x = 1 ] && row "  whole course on the widgets" "Xvfb" "$(calc "%.1f ms" "${w_x[0]}")" "" "" "" "(no goal)"
row "4 slowest click to repaint" "offscreen" "$(calc "%.2f ms" "${w_off[2]}")" "" "" "" "< 4 ms: $(verdict "${w_off[2]} < 4")"
[ $have_x = 1 ] && row "4 slowest click to repaint" "Xvfb" "$(calc "%.2f ms" "${w_x[2]}")" "" "" "" "(no goal)"

echo
echo "Details"
echo "- start-up, from launch to main (loading the libraries): ${s_off[4]} ms offscreen$([ $have_x = 1 ] && echo "; ${s_x[4]} ms Xvfb")"
echo "- start-up parts of the course, offscreen (ms, medians of 5): ${s_off[3]}"
[ $have_x = 1 ] && echo "- start-up parts of the course, Xvfb (ms, medians of 5): ${s_x[3]}"
mb() { calc "%.1f" "$1 / 1024"; }
memory_detail() {  # PLATFORM memory...
    local -a m=("${@:2}")
    echo "- memory, $1: the welcome window alone $(mb "${m[3]}") MB; resident at the end, anonymous +" \
        "file-backed + shared: course $(mb "${m[8]}") + $(mb "${m[9]}") + $(mb "${m[10]}") MB," \
        "bare $(mb "${m[5]}") + $(mb "${m[6]}") + $(mb "${m[7]}") MB"
}
memory_detail offscreen "${m_off[@]}"
[ $have_x = 1 ] && memory_detail Xvfb "${m_x[@]}"
echo "- picture files read with every window made: ${m_off[4]} of the 24 pictures$([ "${m_off[4]}" = 24 ] &&
    echo ", so each file once (the sky bitmap of twelve windows, each icon)")"
echo "- headless: $(value steps "$headless") steps, median of $(value walks "$headless") walks; first walk $(calc "%.3f ms" "$(value first_total_ms "$headless")")"
widget_detail() {  # PLATFORM walk...
    echo "- widgets, $1, first walk in a fresh process (median of 5): handlers $(calc "%.1f" "$3") of" \
        "$(calc "%.1f" "$2") ms; slowest step $5; slowest step once warm $(calc "%.2f" "$6") ms"
}
widget_detail offscreen "${w_off[@]}"
[ $have_x = 1 ] && widget_detail Xvfb "${w_x[@]}"

if [ $callgrind = 1 ]; then
    echo
    if command -v valgrind >/dev/null; then
        out="$scratch/callgrind.out"
        (cd / && env -i "${norandom[@]}" "$(command -v valgrind)" --tool=callgrind --collect-atstart=no \
            --toggle-collect='*walkRoad*' --callgrind-out-file="$out" "$bin/bench_walk_headless" --once >/dev/null 2>&1)
        echo "- callgrind: one headless walk of the whole course, $(awk '$1 == "totals:" || $1 == "summary:" { print $2; exit }' "$out") instructions"
    else
        echo "- callgrind: valgrind is not installed, skipped"
    fi
fi
