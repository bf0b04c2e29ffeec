# Shared by the end-to-end scripts, sourced after they define fail(); start_display needs $work:
# the tools they need, polling, an X display of their own, and the skins the build ships.

# need_tools <tool...>: skips the test (77) when one is missing, except on CI, where the tools
# are part of the setup and their absence is a failure. Sets convert_tool: ImageMagick by its
# own path, as a convert elsewhere on PATH may be a stand-in.
need_tools() {
    convert_tool=/usr/bin/convert
    [ -x "$convert_tool" ] || convert_tool="$(command -v magick || true)"
    local missing=() tool
    for tool in Xvfb xdotool import "$@"; do command -v "$tool" >/dev/null || missing+=("$tool"); done
    [ -n "$convert_tool" ] || missing+=(convert)
    if [ ${#missing[@]} -gt 0 ]; then
        [ -n "${CI:-}" ] && fail "missing ${missing[*]} (tools/setup/install-deps installs them)"
        echo "SKIP: missing ${missing[*]}"
        exit 77
    fi
}

# Polls a command until it succeeds, every 0.1 s for at most $1 seconds of the clock.
poll() {
    local deadline=$((SECONDS + $1))
    shift
    while ! "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# Starts Xvfb on a free display, which it tells on a file descriptor, whatever DISPLAY says;
# sets xvfb_pid and DISPLAY.
display_ready() { [ -s "$work/display" ]; }
start_display() {
    Xvfb -displayfd 9 -screen 0 1280x1024x24 -br -nolisten tcp 9>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    poll 20 display_ready || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    export DISPLAY=":$(head -n1 "$work/display")"
}

# copy_shipped_skins <bin folder> <to>: the skins the build writes (tools/skingen), by name, into
# <to>/Skins: as the build made them (build/shipped/ beside build/bin/), or else from the program
# folder, which may also hold its player's skins, one of which might come first.
copy_shipped_skins() {
    local skin from="$1/../shipped/Skins"
    [ -d "$from" ] || from="$1/Skins"
    mkdir -p "$2/Skins"
    for skin in Drubbo Las Noc; do
        [ -f "$from/$skin/skin.all" ] || fail "no shipped skin $skin in $from"
        cp -r "$from/$skin" "$2/Skins/"
    done
}
