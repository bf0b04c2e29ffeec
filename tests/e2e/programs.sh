# Shared by the end-to-end scripts that run the programs, sourced with display.sh: the steps and
# their failure, the set-up of a run, starting and ending a program from "$work/bin" with its
# output checked, finding and clicking its windows, and shots of the screen compared by region.
# screenshot needs $shots.

started=$SECONDS
step="start"
# Names the step under way, for the failure message, and tells the time it starts at.
begin() {
    step="$1"
    echo "[$((SECONDS - started)) s] $step"
}
fail() {
    echo "FAIL at $step: $*" >&2
    if [ -n "${work:-}" ]; then
        for log in "$work"/*.log; do
            [ -f "$log" ] && [ "$log" != "$work/xvfb.log" ] && sed "s|^|$(basename "$log" .log): |" "$log" >&2
        done
    fi
    exit 1
}

# set_up_programs <bin folder>: a work folder removed at the end, with a copy of the programs,
# the shipped skins (the editor saves into its Skins/) and the ball sets, a display, and a fresh
# home with a data folder and a fixed language, whatever the host has.
xvfb_pid=""
pid=""
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    chmod -R u+w "$work" 2>/dev/null || true
    rm -rf "$work"
}
set_up_programs() {
    work="$(mktemp -d)"
    trap cleanup EXIT
    mkdir "$work/bin"
    cp -r "$1/Drubbo" "$1/DrubboSkinCreator" "$work/bin/"
    copy_shipped_skins "$1" "$work/bin"
    [ -d "$1/Balls" ] && cp -r "$1/Balls" "$work/bin/"
    start_display
    export HOME="$work/home"
    export XDG_RUNTIME_DIR="$work/runtime"
    export LANG=C.UTF-8 LC_ALL=C.UTF-8
    unset XDG_CONFIG_HOME XDG_DATA_HOME QT_QPA_PLATFORM LANGUAGE
    mkdir -p "$HOME/.local/share/Drubbo/Users" "$HOME/.config"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
}

# --- Output check: the only lines a program may print are those of a machine without sound. ----
allowed=(
    # Qt Multimedia tells once that there is no sound server; the game goes on silent.
    '^PulseAudioService: pa_context_connect\(\) failed$'
)
check_output() {
    local log="$1" pattern
    local rest="$work/rest.txt"
    cp "$log" "$rest"
    for pattern in "${allowed[@]}"; do
        grep -Ev "$pattern" "$rest" >"$rest.new" || true
        mv "$rest.new" "$rest"
    done
    [ ! -s "$rest" ] || fail "$(basename "$log") printed: $(cat "$rest")"
}

# --- Programs and windows. ----------------------------------------------------------------------
run=0
log=""
start() {
    run=$((run + 1))
    log="$work/run$run-$1.log"
    "$work/bin/$1" >"$log" 2>&1 &
    pid=$!
}
# Ends the current run and checks its status and output; $1 is the status it must end with.
ended() { ! kill -0 "$pid" 2>/dev/null; }
finish() {
    poll 15 ended || fail "the program still runs"
    local status=0
    wait "$pid" || status=$?
    pid=""
    [ "$status" = "$1" ] || fail "the program ended with status $status"
    check_output "$log"
}
window_of() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1; }
shown() {
    kill -0 "$pid" 2>/dev/null || fail "the program ended: $(cat "$log")"
    [ -n "$(window_of "$1")" ]
}
gone() { [ -z "$(window_of "$1")" ]; }
X=0 Y=0 WIDTH=0 HEIGHT=0
place_of() { eval "$(xdotool getwindowgeometry --shell "$(window_of "$1")")"; }

# Clicks at a point of the window placed last; the pointer arrives first, so a button sees it.
click() {
    xdotool mousemove $((X + $1)) $((Y + $2))
    sleep 0.2
    xdotool click 1
}
# drag <x> <y> <dx> <dy>: presses the left button at a point of the window placed last and moves
# it by dx, dy in seven steps, as a hand does, before letting go.
drag() {
    local i
    xdotool mousemove $((X + $1)) $((Y + $2))
    sleep 0.2
    xdotool mousedown 1
    for i in 1 2 3 4 5 6 7; do
        xdotool mousemove $((X + $1 + $3 * i / 7)) $((Y + $2 + $4 * i / 7))
        sleep 0.05
    done
    xdotool mouseup 1
}
shoot() { import -window root -depth 8 "$work/shot.png" 2>/dev/null; }
# crop <name> <x> <y> <w> <h>: a region of the last shot, window coordinates, into <name>.png
crop() {
    "$convert_tool" "$work/shot.png" -crop "$4x$5+$((X + $2))+$((Y + $3))" +repage "$work/$1.png"
}
# screenshot <file> <width> <height>: the window placed last, from the last shot, into the
# screenshot folder; one over 600 KB keeps 256 colours (undithered, so flat areas stay flat).
screenshot() {
    local file="$shots/$1"
    "$convert_tool" "$work/shot.png" -crop "$2x$3+$X+$Y" +repage -strip "$file"
    if [ "$(stat -c %s "$file")" -gt 600000 ]; then
        "$convert_tool" "$file" +dither -colors 256 "$file"
    fi
}
# Pixels of two crops that differ by more than a few percent.
differing() { compare -metric AE -fuzz 4% "$work/$1.png" "$work/$2.png" null: 2>&1 || true; }
same() { [ "$(differing "$1" "$2")" = 0 ]; }

