#!/usr/bin/env bash
# Start-up time, peak memory and processor time of the game beside an empty Qt window, two shaped
# windows with their pictures (the least the game's start-up must show) and, with --peers, the
# peer games swell-foop and klickety, all on one display of their own, in one run.
#
#   bench/startup.sh [--runs N] [--peers] [--build DIR]
#
# Start-up: from launching the program to its window being mapped (a tight loop on
# xdotool search --onlyvisible --pid); the median of N runs (default 10). Peak memory: the
# largest maximum RSS that /usr/bin/time saw over the runs, each run closed one second after its
# window showed. Processor time: the median over the runs of user plus system time of the whole run
# (start-up, one second shown, closing); a program that idles adds nothing while shown.
# The game gets a fresh HOME every run; the others keep one HOME over their runs.
# Every program has one untimed warm-up run first, so that no figure pays for a cold disk cache.
# --peers installs a missing peer game with apt-get; without it a missing peer is left out.
set -euo pipefail

runs=10
peers=0
build="$(cd "$(dirname "$0")/.." && pwd)/build"
while [ $# -gt 0 ]; do
    case "$1" in
    --runs) runs="${2:?--runs needs a number}"; shift 2 ;;
    --peers) peers=1; shift ;;
    --build) build="${2:?--build needs a folder}"; shift 2 ;;
    *) echo "usage: $0 [--runs N] [--peers] [--build DIR]" >&2; exit 2 ;;
    esac
done

game="$build/bin/Drubbo"
plain="$build/bench/plainwindow"
shaped="$build/bench/shapedwindows"
for program in "$game" "$plain" "$shaped"; do
    [ -x "$program" ] || { echo "missing $program: tools/setup/build Drubbo plainwindow shapedwindows" >&2; exit 1; }
done
for tool in Xvfb xdotool /usr/bin/time; do
    command -v "$tool" >/dev/null || { echo "missing $tool (tools/setup/install-deps)" >&2; exit 1; }
done

# Peer game: package and program; its first visible window counts. Installed only on request.
peer_list=("swell-foop|/usr/games/swell-foop" "klickety|/usr/games/klickety")
available_peers=()
for entry in "${peer_list[@]}"; do
    IFS='|' read -r package program <<<"$entry"
    if ! [ -x "$program" ] && [ "$peers" = 1 ]; then
        echo "installing $package" >&2
        DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "$package" >&2 ||
            echo "could not install $package" >&2
    fi
    if [ -x "$program" ]; then
        available_peers+=("$entry")
    else
        echo "leaving out $package: not installed (--peers installs it)" >&2
    fi
done

work="$(mktemp -d)"
xvfb_pid=""
bus_pid=""
run_pid=""
cleanup() {
    [ -n "$run_pid" ] && kill "$run_pid" 2>/dev/null || true
    [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The game runs from a copy beside the shipped skins as the build made them: a new player takes the
# first skin of the list, which a skin kept in the program folder could be.
[ -d "$build/shipped/Skins" ] || { echo "missing $build/shipped/Skins: tools/setup/build Drubbo" >&2; exit 1; }
mkdir "$work/bin"
cp "$game" "$work/bin/"
cp -r "$build/shipped/Skins" "$work/bin/"
game="$work/bin/Drubbo"

# -noreset: a reset between two runs would turn the next program away.
Xvfb -displayfd 9 -screen 0 1280x1024x24 -nolisten tcp -noreset 9>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
unset QT_QPA_PLATFORM XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME

# One session bus for every program, as on a desktop: a KDE program ends without one.
if command -v dbus-daemon >/dev/null; then
    dbus-daemon --session --fork --print-address=8 --print-pid=7 8>"$work/bus" 7>"$work/bus.pid"
    export DBUS_SESSION_BUS_ADDRESS="$(head -n1 "$work/bus")"
    bus_pid="$(head -n1 "$work/bus.pid")"
else
    unset DBUS_SESSION_BUS_ADDRESS
    echo "no dbus-daemon: a program that needs a session bus is left out" >&2
fi

now_ms() { echo $(($(date +%s%N) / 1000000)); }

fresh_home() {
    export HOME="$1"
    export XDG_RUNTIME_DIR="$1/runtime"
    mkdir -p "$HOME/.config" "$HOME/.local/share/Drubbo/Users"
    [ -d "$XDG_RUNTIME_DIR" ] || mkdir -m 700 "$XDG_RUNTIME_DIR"
}

give_up() {
    echo "$1; its output:" >&2
    sed 's/^/  /' "$work/program.log" >&2
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    wait "$run_pid" 2>/dev/null || true
    run_pid=""
}

# One run of a program: prints the milliseconds until each title (in order) showed, then the
# peak RSS in kB. The titles are regular expressions; "" is any visible window of the program.
run_once() {
    local program="$1"
    shift
    local start pid="" window title times=()
    start="$(now_ms)"
    /usr/bin/time -f '%M %U %S' -o "$work/rss" "$program" >"$work/program.log" 2>&1 &
    run_pid=$!
    # The program is the child of time.
    while [ -z "$pid" ]; do
        pid="$(pgrep -P "$run_pid" | head -n1 || true)"
        kill -0 "$run_pid" 2>/dev/null || { give_up "$program ended at start-up"; return 1; }
    done
    for title in "$@"; do
        local deadline=$(($(now_ms) + 60000))
        while :; do
            if [ -n "$title" ]; then
                window="$(xdotool search --all --onlyvisible --pid "$pid" --name "$title" 2>/dev/null | head -n1 || true)"
            else
                window="$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n1 || true)"
            fi
            [ -n "$window" ] && break
            kill -0 "$pid" 2>/dev/null || { give_up "$program ended at start-up"; return 1; }
            [ "$(now_ms)" -lt "$deadline" ] || { give_up "$program showed no window '$title'"; return 1; }
            sleep 0.005
        done
        times+=($(($(now_ms) - start)))
    done
    # Let the first frames be drawn before closing, so that they count towards the peak.
    sleep 1
    kill "$pid" 2>/dev/null || true
    wait "$run_pid" 2>/dev/null || true
    run_pid=""
    # time prefixes a line when the program ended by a signal: the figures are the last line.
    # Prints the times, the processor milliseconds, then the peak kB.
    tail -n1 "$work/rss" | awk -v t="${times[*]}" '{ printf "%s %d %s\n", t, ($2 + $3) * 1000, $1 }'

}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

# measure <label> <fresh home each run: 0|1> <program> <titles...>: one line per title,
# "label|median ms|peak kB|median cpu ms", from "row label=title" pairs.
results=()
measure() {
    local name="$1" fresh="$2" program="$3"
    shift 3
    local labels=() titles=() pair
    for pair in "$@"; do
        labels+=("${pair%%=*}")
        titles+=("${pair#*=}")
    done
    local home="$work/home-$name" line run
    rm -rf "$home"
    fresh_home "$home"
    run_once "$program" "${titles[@]}" >/dev/null || return 1 # warm-up
    : >"$work/samples"
    for run in $(seq "$runs"); do
        if [ "$fresh" = 1 ]; then
            rm -rf "$home"
            fresh_home "$home"
        fi
        run_once "$program" "${titles[@]}" >>"$work/samples" || return 1
        echo "  $name run $run: $(tail -n1 "$work/samples")" >&2
    done
    local peak cpu i
    peak="$(awk '{ print $NF }' "$work/samples" | sort -n | tail -n1)"
    cpu="$(awk '{ print $(NF - 1) }' "$work/samples" | median)"
    for i in "${!labels[@]}"; do
        line="${labels[$i]}|$(awk -v c=$((i + 1)) '{ print $c }' "$work/samples" | median)|$peak|$cpu"
        results+=("$line")
    done
}

measure plain 0 "$plain" "plain Qt window=^Plain Qt window$" || exit 1
measure shaped 0 "$shaped" "two shaped windows=^Shaped back$" || exit 1
measure game 1 "$game" "Drubbo, player window=^Wybierz Gracza" "Drubbo, main window=^Vexa BRUNTEL" || exit 1
measured_peers=()
for entry in "${available_peers[@]}"; do
    IFS='|' read -r package program <<<"$entry"
    if measure "$package" 0 "$program" "$package="; then
        measured_peers+=("$entry")
    else
        echo "leaving out $package: it did not start here" >&2
    fi
done

# The table, with ratios to the plain window and to the faster peer.
plain_ms="" plain_kb="" peer_ms=""
for line in "${results[@]}"; do
    IFS='|' read -r label ms kb cpu <<<"$line"
    [ "$label" = "plain Qt window" ] && plain_ms="$ms" plain_kb="$kb"
    for entry in "${measured_peers[@]}"; do
        [ "$label" = "${entry%%|*}" ] || continue
        if [ -z "$peer_ms" ] || [ "$ms" -lt "$peer_ms" ]; then peer_ms="$ms"; fi
    done
done
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else printf "-" }'; }
echo
echo "$runs runs each, $(nproc) cores, $(date -u +%Y-%m-%d)"
printf '| %-22s | %10s | %7s | %6s | %13s | %11s | %19s |\n' program "start-up ms" "peak MB" "CPU ms" "start / plain" "mem / plain" "start / faster peer"
printf '|%s|%s|%s|%s|%s|%s|%s|\n' "------------------------" "------------:" "--------:" "-------:" "--------------:" "------------:" "--------------------:"
for line in "${results[@]}"; do
    IFS='|' read -r label ms kb cpu <<<"$line"
    printf '| %-22s | %11s | %7s | %6s | %13s | %11s | %19s |\n' "$label" "$ms" "$(awk -v k="$kb" 'BEGIN { printf "%.1f", k / 1024 }')" "$cpu" \
        "$(ratio "$ms" "$plain_ms")" "$(ratio "$kb" "$plain_kb")" "$([ -n "$peer_ms" ] && ratio "$ms" "$peer_ms" || echo -)"
done
