#!/usr/bin/env bash
# The real game on a display of its own: the board shows its balls before the window was ever
# active, the window is cut to its picture, follows the mouse when its background is dragged,
# and the close button, or SIGTERM, ends the game after saving the settings.
#
#   mainwindow.sh <path to Drubbo>
#
# Starts its own Xvfb on a free display (whatever DISPLAY says) and gives the game a fresh HOME; it
# runs a copy of the game beside the shipped skins alone, taken from the Skins/ next to it.
set -euo pipefail

game="${1:?usage: mainwindow.sh <path to Drubbo>}"

fail() {
    echo "FAIL: $*" >&2
    [ -n "${work:-}" ] && [ -f "$work/game.log" ] && sed 's/^/game: /' "$work/game.log" >&2
    exit 1
}

. "$(dirname "$0")/display.sh"
need_tools

work="$(mktemp -d)"
xvfb_pid=""
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

start_display

# --- The game, from a copy with only the shipped skins beside it, so the first start takes the ---
# game's own look whatever skins the program folder holds; a fresh home whose data folder keeps
# its files out of the build.
mkdir "$work/bin"
cp "$game" "$work/bin/"
copy_shipped_skins "$(dirname "$game")" "$work/bin"
game="$work/bin/$(basename "$game")"
export HOME="$work/home"
export XDG_RUNTIME_DIR="$work/runtime"
unset XDG_CONFIG_HOME XDG_DATA_HOME QT_QPA_PLATFORM
mkdir -p "$HOME/.local/share/Drubbo/Users" "$HOME/.config"
mkdir -m 700 "$XDG_RUNTIME_DIR"
registry="$HOME/.config/Drubbo/registry.reg"

"$game" >"$work/game.log" 2>&1 &
game_pid=$!

window=""
find_window() {
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended at start-up"
    window="$(xdotool search --onlyvisible --name '^Vexa BRUNTEL' 2>/dev/null | head -n1)"
    [ -n "$window" ]
}
poll 30 find_window || fail "no game window appeared"

X=0 Y=0 WIDTH=0 HEIGHT=0
geometry() { eval "$(xdotool getwindowgeometry --shell "$window")"; }
geometry
[ "$WIDTH" = 1024 ] && [ "$HEIGHT" = 768 ] || fail "window is ${WIDTH}x${HEIGHT}, not 1024x768"

# --- The player window comes first, in front of the main window; its play button leaves it. ----
player="$(xdotool search --onlyvisible --name '^Wybierz Gracza' 2>/dev/null | head -n1)"
[ -n "$player" ] || fail "no player window at start-up"
xdotool mousemove $((X + 879)) $((Y + 603)) click 1
player_gone() { [ -z "$(xdotool search --onlyvisible --name '^Wybierz Gracza' 2>/dev/null)" ]; }
poll 10 player_gone || fail "the player window's play button did not leave it"

# Colour of a screen pixel as "r,g,b", from a fresh shot of the whole screen.
pixel() {
    import -window root -depth 8 "$work/shot.png" 2>/dev/null
    "$convert_tool" "$work/shot.png" -format \
        "%[fx:int(255*p{$1,$2}.r+0.5)],%[fx:int(255*p{$1,$2}.g+0.5)],%[fx:int(255*p{$1,$2}.b+0.5)]" info:
}
root_colour="0,0,0" # -br: the root window is black

# --- Without a window manager nothing activates the window: its frame timer idles, and the -----
# board must still show balls, not the surface's blank white. Percent brightness of a board area:
board_brightness() {
    import -window root -depth 8 "$work/shot.png" 2>/dev/null
    "$convert_tool" "$work/shot.png" -crop "400x300+$((X + 300))+$((Y + 200))" +repage \
        -format "%[fx:int(100*mean)]" info:
}
board_drawn() { [ "$(board_brightness)" -lt 90 ]; }
poll 10 board_drawn || fail "the inactive window's board stays blank ($(board_brightness) % bright)"
xdotool windowfocus "$window" 2>/dev/null || true

# --- The shape: the desktop shows through the cut-away corner, the picture inside. ---------------
drawn() { [ "$(pixel $((X + 300)) $((Y + 30)))" != "$root_colour" ]; }
poll 20 drawn || fail "the window's picture never showed"
corner="$(pixel $((X + 2)) $((Y + 2)))"
[ "$corner" = "$root_colour" ] || fail "the top-left corner shows $corner, not the desktop: the window is not shaped"
corner="$(pixel $((X + WIDTH - 3)) $((Y + HEIGHT - 3)))"
[ "$corner" = "$root_colour" ] || fail "the bottom-right corner shows $corner, not the desktop"

# --- The restart button's picture changes on hover and on press. --------------------------------
face_x=$((X + 560)) face_y=$((Y + 725))
xdotool mousemove $((X + 300)) $((Y + 30))
up="$(pixel $face_x $face_y)"
xdotool mousemove $face_x $face_y
hovered() { over="$(pixel $face_x $face_y)" && [ "$over" != "$up" ]; }
poll 5 hovered || fail "the restart button kept its picture ($up) under the pointer"
xdotool mousedown 1
pressed() { down="$(pixel $face_x $face_y)" && [ "$down" != "$over" ] && [ "$down" != "$up" ]; }
poll 5 pressed || fail "the restart button showed no pressed picture (up $up, over $over)"
# Released away from the button: no click.
xdotool mousemove $((X + 300)) $((Y + 30))
xdotool mouseup 1

# --- Dragging the background moves the window by as much as the pointer. -------------------------
start_x=$X start_y=$Y
xdotool mousemove $((X + 300)) $((Y + 30))
xdotool mousedown 1
for step in 1 2 3 4 5; do
    xdotool mousemove $((start_x + 300 - 12 * step)) $((start_y + 30 + 9 * step))
    sleep 0.05
done
xdotool mouseup 1
moved() {
    geometry
    [ "$X" = $((start_x - 60)) ] && [ "$Y" = $((start_y + 45)) ]
}
poll 5 moved || fail "dragging from $start_x,$start_y by -60,45 left the window at $X,$Y"
# The shape went along.
corner="$(pixel $((X + 2)) $((Y + 2)))"
[ "$corner" = "$root_colour" ] || fail "after the drag the corner shows $corner"

# --- The close button ends the game, which writes the registry file first. -----------------------
# A new board dealt by Restart: the game is this copy's own change, so the close saves it.
xdotool mousemove $((X + 560)) $((Y + 725)) click 1
sleep 0.5
rm -f "$registry" # whatever start-up wrote: the file must come from the close
xdotool mousemove $((X + 985)) $((Y + 33))
sleep 0.2 # let the button see the pointer arrive before the press
xdotool click 1
ended() { ! kill -0 "$game_pid" 2>/dev/null; }
poll 15 ended || fail "the game still runs after the close button"
status=0
wait "$game_pid" || status=$?
game_pid=""
[ "$status" = 0 ] || fail "the game ended with status $status"
[ -f "$registry" ] || fail "no registry file at $registry"
grep -q '"GrafikError"=dword:' "$registry" || fail "the registry file lacks the settings: $(cat "$registry")"
grep -q '"ECountry"=' "$registry" || fail "the registry file lacks the country: $(cat "$registry")"

# --- A shutdown's SIGTERM closes the game as its close button does. ------------------------------
"$game" >"$work/game.log" 2>&1 &
game_pid=$!
poll 30 find_window || fail "no game window appeared at the second start"
users="$HOME/.local/share/Drubbo/Users"
saved="$(cd "$users" && ls Save*.drb 2>/dev/null)" || true
[ -n "$saved" ] || fail "the close button saved no game in $users"
# This copy changes nothing: the close that SIGTERM makes leaves the saved game as it was.
(cd "$users" && md5sum $saved) >"$work/saved.md5"
kill -TERM "$game_pid"
poll 15 ended || fail "the game still runs after SIGTERM"
status=0
wait "$game_pid" || status=$?
game_pid=""
[ "$status" = 0 ] || fail "after SIGTERM the game ended with status $status"
(cd "$users" && md5sum --quiet -c "$work/saved.md5") || fail "SIGTERM's close changed the saved game it never changed"

echo "PASS: board drawn while inactive, shaped 1024x768 window, button pictures follow the mouse, dragged by -60,45, closed by its close button and by SIGTERM"
