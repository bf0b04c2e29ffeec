#!/usr/bin/env bash
# One walk through the real game and the skin editor on a display of their own, as a player
# and a skin author would go: the first start, a saved game resumed and played to its end with
# the record kept, undo and redo, a restart that resumes the game, the settings window with its
# lists and the about box, and a skin made in the editor that the game then shows exactly as
# the editor's mock-up did. Every program's output is checked for warnings.
#
#   walk.sh [--screenshots <folder>] [--save-writer <path>] <bin folder>
#
# <bin folder> holds Drubbo, DrubboSkinCreator, Skins/ and Balls/ (build/bin). The programs run
# from a copy of it with the shipped skins alone (copy_shipped_skins), so the skin the walk saves
# never lands in the build. --save-writer names
# the helper that writes the saved game (default: <bin folder>/../tests/e2e_endgame_save).
#
# The README's screenshots are made by this walk:
#   tools/setup/build Drubbo DrubboSkinCreator e2e_endgame_save &&
#   bash tests/e2e/walk.sh --screenshots docs/screenshots build/bin
set -euo pipefail

shots=""
writer=""
while [ $# -gt 1 ]; do
    case "$1" in
    --screenshots) shots="$2"; shift 2 ;;
    --save-writer) writer="$2"; shift 2 ;;
    *) break ;;
    esac
done
bin="${1:?usage: walk.sh [--screenshots <folder>] [--save-writer <path>] <bin folder>}"
bin="$(cd "$bin" && pwd)"
writer="${writer:-$bin/../tests/e2e_endgame_save}"
[ -z "$shots" ] || { mkdir -p "$shots" && shots="$(cd "$shots" && pwd)"; }

. "$(dirname "$0")/display.sh"
. "$(dirname "$0")/programs.sh"
need_tools compare
[ -x "$bin/Drubbo" ] && [ -x "$bin/DrubboSkinCreator" ] || fail "no Drubbo and DrubboSkinCreator in $bin"
[ -x "$writer" ] || fail "no saved-game writer at $writer"

set_up_programs "$bin"
registry="$HOME/.config/Drubbo/registry.reg"
save1="$HOME/.local/share/Drubbo/Users/Save1.drb"

# Where the pointer waits in the main window: on the background, away from every button. The
# board keeps the last ball the pointer moved over and previews its group while the pointer
# rests, shaking it; so the pointer crosses the bottom-left ball on its way (alone on the walk's
# saved board).
park() {
    xdotool mousemove $((X + $(cell_x 1) + 21)) $((Y + $(cell_y 12) + 21))
    sleep 0.2
    xdotool mousemove $((X + 190)) $((Y + 40))
}

# The main window's board, with the default skin: the frame laid out at 224,104 with cells of
# 43 pixels, the first cell one pixel in.
cell_x() { echo $((224 + 1 + ($1 - 1) * 43)); }
cell_y() { echo $((104 + 1 + ($1 - 1) * 43)); }
pair_column="" pair_row=""
board_regions() {
    crop board 224 104 778 520
    crop pair "$(cell_x "$pair_column")" "$(cell_y "$pair_row")" 86 43
    crop score 64 165 93 29
    crop undo 692 65 275 38
}
# Waits until the board stands still (floating balls gone, messages faded): two shots alike.
settled() {
    shoot
    crop board-before 224 104 778 520
    sleep 0.3
    shoot
    board_regions
    same board board-before
}
settle() { poll 20 settled || fail "the board never came to rest"; }
pair_present() { [ "$(differing pair pair-empty)" -gt 1500 ]; }
pair_absent() { [ "$(differing pair pair-empty)" -lt 50 ]; }
registry_has() { grep -qxF "$1" "$registry" 2>/dev/null; }

# The player window's play button, from the window placed last.
play() {
    click 879 603
    poll 10 gone '^Wybierz Gracza' || fail "the play button did not leave the player window"
    park
}

# === First start: the player window, in front of the main window. ==============================
begin "first start"
start Drubbo
poll 30 shown '^Wybierz Gracza' || fail "no player window \"Wybierz Gracza\" at the first start"
poll 10 shown '^Vexa BRUNTEL' || fail "no main window behind the player window"
place_of '^Wybierz Gracza'
play
place_of '^Vexa BRUNTEL'
# Closed untouched: a new player's first board is saved all the same.
click 985 33
finish 0
registry_has '[HKEY_CURRENT_USER\Software\Drubbo\1]' || fail "no key of player 1 after closing"
[ -f "$save1" ] || fail "no saved game at $save1 after closing"

# === A saved game for player 1, one move from its end. =============================================
begin "writing the saved game"
pair="$("$writer" "$save1" 1234)" || fail "the saved-game writer failed"
read -r pair_column pair_row <<<"$(head -n1 <<<"$pair")"

# === The game resumed; a move, undo and redo by the buttons. ===================================
begin "resuming the saved game"
start Drubbo
poll 30 shown '^Wybierz Gracza' || fail "no player window"
place_of '^Wybierz Gracza'
play
settle
cp "$work/pair.png" "$work/pair-full.png"
cp "$work/score.png" "$work/score-1234.png"
[ -z "$shots" ] || screenshot game.png 1024 768

begin "the last move"
click "$(($(cell_x "$pair_column") + 21))" "$(($(cell_y "$pair_row") + 21))"
park
moved() {
    settled && [ "$(differing pair pair-full)" -gt 1500 ] && ! same score score-1234
}
poll 20 moved || fail "clicking the pair at column $pair_column, row $pair_row took nothing away"
cp "$work/pair.png" "$work/pair-empty.png"
cp "$work/score.png" "$work/score-1238.png"
cp "$work/undo.png" "$work/undo-only.png"

begin "undo"
click 772 84
park
undone() { settled && pair_present && same score score-1234; }
poll 20 undone || fail "the back button did not bring the pair and the score 1234 back"
cp "$work/undo.png" "$work/undo-redo.png"
! same undo-redo undo-only || fail "the back and next buttons did not change after undo"

begin "redo"
click 913 83
park
redone() { settled && pair_absent && same score score-1238; }
poll 20 redone || fail "the next button did not take the pair away again"
same undo undo-only || fail "after redoing the newest move the next button is still lit"

begin "undo again, then close"
click 772 84
park
poll 20 undone || fail "the second undo did not bring the pair back"
click 985 33
finish 0
registry_has '"Punkty"=dword:000004d2' || fail "the registry does not keep the score 1234 of the game left"
[ "$(od -An -tu1 -N3 "$save1" | tr -s ' ')" = " 1 0 2" ] ||
    fail "the saved game does not hold level 1 at move 0 with a redo state: $(od -An -tu1 -N5 "$save1")"

# === Started again: the game resumes where it was, and is played to its end with the record kept.
begin "resuming after the restart"
start Drubbo
poll 30 shown '^Wybierz Gracza' || fail "no player window"
place_of '^Wybierz Gracza'
play
settle
same score score-1234 || fail "the score shown is not the 1234 shown before closing"
pair_present || fail "the resumed board lacks the pair"
same undo undo-redo || fail "the back and next buttons are not as they were before closing"

begin "the end of the game"
click "$(($(cell_x "$pair_column") + 21))" "$(($(cell_y "$pair_row") + 21))"
park
over() { settled && pair_absent && same score score-1238; }
poll 20 over || fail "the last move did not end the game at 1238"
click 610 705 # Restart: the finished game's record is kept first
park
recorded() {
    registry_has '"P0"=dword:000004d6' && registry_has '"NP0"="5"' &&
        grep -q '^"WWWScore5"="1238|1|3\.0|' "$registry"
}
poll 10 recorded || fail "the record 1238 at 5 colours did not reach player 1's top ten: $(grep -E '"(N|P|NP)0"|WWW' "$registry" | cut -c1-80)"
grep -qE '^"N0"=" [0-9]{2}-[0-9]{2}-[0-9]{4}"$' "$registry" || fail "the record has no date"

# === The settings window: the about box, a ball set and a skin from the keyboard. ===============
begin "the settings window"
shoot
crop board-old 224 104 778 520
click 104 596
poll 10 shown '^FrmSet' || fail "the settings button showed no settings window"
place_of '^FrmSet'
click 727 456
poll 10 shown '^Info' || fail "the about button showed no about box"
settings_x=$X settings_y=$Y
place_of '^Info'
[ "$WIDTH" = 430 ] && [ "$HEIGHT" = 250 ] || fail "the about box is ${WIDTH}x${HEIGHT}, not 430x250"
click 399 25
poll 10 gone '^Info' || fail "the about box's close button did not close it"
X=$settings_x Y=$settings_y

begin "choosing a ball set"
shoot
crop balls 276 297 170 21
cp "$work/balls.png" "$work/balls-before.png"
click 374 307 # the list opens; the keyboard picks the next set
sleep 0.5
xdotool key Down Return
new_balls() { shoot && crop balls 276 297 170 21 && [ "$(differing balls balls-before)" -gt 300 ]; }
poll 10 new_balls || fail "the ball-set list does not show the next set"

begin "choosing a skin"
crop look 0 0 1024 300
cp "$work/look.png" "$work/look-drubbo.png"
click 418 420
sleep 0.5
xdotool key Escape # the list closes and keeps the focus; a letter picks a skin
xdotool key n
new_look() { shoot && crop look 0 0 1024 300 && [ "$(differing look look-drubbo)" -gt 20000 ]; }
poll 10 new_look || fail "choosing the skin Noc changed nothing in the settings window"
sleep 0.5 # a letter typed at once would continue the search for "n"
xdotool key d
old_look() { shoot && crop look 0 0 1024 300 && same look look-drubbo; }
poll 10 old_look || fail "choosing the skin Drubbo again did not bring its look back"
click 985 33
poll 10 gone '^FrmSet' || fail "the settings window's close button did not close it"
place_of '^Vexa BRUNTEL'
park
new_board() { shoot && crop board 224 104 778 520 && [ "$(differing board board-old)" -gt 50000 ]; }
poll 10 new_board || fail "the board does not show the chosen ball set"
click 985 33
finish 0
registry_has '"UserBalls"=dword:00000001' || fail "the chosen ball set was not kept"
registry_has '"UserSkin"=dword:00000000' || fail "the skin chosen last was not kept"

# === The editor: a control of the main window's mock-up dragged, saved as a new skin. ============
begin "the skin editor"
editor='^Drubbo - Skin Creator 1\.0$'
start DrubboSkinCreator
poll 30 shown "$editor" || fail "no editor window"
place_of "$editor"
[ "$WIDTH" = 1260 ] && [ "$HEIGHT" = 786 ] || fail "the editor is ${WIDTH}x${HEIGHT}, not 1260x786"
# The main window's mock-up lies 5 pixels in; the skin list is at the top of the right column.
mock_x=5 mock_y=5
shoot
crop mockup $mock_x $mock_y 1024 768
cp "$work/mockup.png" "$work/mockup-empty.png"
click 1150 140 # the list's empty part: the focus without a choice
xdotool key D
loaded() { shoot && crop mockup $mock_x $mock_y 1024 768 && [ "$(differing mockup mockup-empty)" -gt 100000 ]; }
poll 10 loaded || fail "choosing the skin Drubbo showed no mock-ups"

begin "dragging the restart button"
# BtnRestart lies at 524,655 (173 x 100) in the main window; it goes 70 left and 10 down.
drag $((mock_x + 524 + 86)) $((mock_y + 655 + 50)) -70 10
xdotool mousemove $((X + 700)) $((Y + 300)) # off the button: no hover picture in the crop
sleep 0.5
shoot
crop moved $((mock_x + 454 + 4)) $((mock_y + 665 + 4)) 165 92
[ -z "$shots" ] || screenshot editor.png "$WIDTH" "$HEIGHT"

begin "saving the skin"
click 1159 744 # the skin-name box
xdotool key ctrl+a
xdotool type --delay 20 Walk
click 1159 767 # Save
two_windows() { [ "$(xdotool search --onlyvisible --name "$editor" 2>/dev/null | wc -l)" -ge 2 ]; }
poll 10 two_windows || fail "saving showed no message"
xdotool key Return
one_window() { [ "$(xdotool search --onlyvisible --name "$editor" 2>/dev/null | wc -l)" = 1 ]; }
poll 10 one_window || fail "the saved message did not close"
skin="$work/bin/Skins/Walk/skin.all"
[ -f "$skin" ] || fail "no $skin"
tr -d '\r' <"$skin" | grep -A20 -x '\[BtnRestart\]' | grep -qx 'Left=454' || fail "the skin keeps BtnRestart elsewhere"
# The editor keeps no settings: ending it loses nothing.
kill "$pid"
finish 143

# === The game shows the new skin as the mock-up did. ==============================================
begin "the new skin in the game"
cp "$save1" "$work/save1-kept"
start Drubbo
poll 30 shown '^Wybierz Gracza' || fail "no player window"
place_of '^Wybierz Gracza'
play
click 104 596
poll 10 shown '^FrmSet' || fail "no settings window"
place_of '^FrmSet'
click 418 420
sleep 0.5
xdotool key Escape
xdotool key w
sleep 1
click 985 33
poll 10 gone '^FrmSet' || fail "the settings window did not close"
place_of '^Vexa BRUNTEL'
park
as_in_editor() {
    shoot
    crop moved-game 458 669 165 92
    same moved-game moved
}
poll 10 as_in_editor ||
    fail "the restart button is not where the editor put it ($(differing moved-game moved) pixels differ)"
crop old-game 528 659 165 92
! same old-game moved || fail "the restart button is still at its old place too"
click 985 33
finish 0
# Nothing was played: the close leaves the saved game as it was.
cmp -s "$save1" "$work/save1-kept" || fail "closing after no move changed the saved game"

echo "PASS: first start, saved game resumed, undo and redo, record 1238 kept, resumed after a restart," \
    "settings lists and about box, a skin made in the editor shown by the game ($((SECONDS - started)) s)"
