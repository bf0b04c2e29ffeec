#!/usr/bin/env bash
# A skin author's walk through the real skin editor on a display of its own, and the game showing
# the result: the skin Noc chosen, its restart button dragged and its caption typed in the property
# grid, a picture loaded from the skin's own folder through the file dialog, the whole saved under a
# new name, then saved over that name again: answered No, answered Yes with a write-protected
# picture in the way, and answered Yes once more. After each step the skin folders hold what the
# author expects; at the end the game shows the saved skin as the editor's mock-up did.
#
#   authorwalk.sh [--screenshots <folder>] <bin folder>
#
# <bin folder> holds Drubbo, DrubboSkinCreator and Skins/ (build/bin); the programs run from a copy
# of it with the shipped skins alone (copy_shipped_skins). --screenshots keeps a shot of the editor
# after each step.
set -euo pipefail

shots=""
if [ "${1:-}" = --screenshots ]; then
    shots="$2"
    shift 2
fi
bin="${1:?usage: authorwalk.sh [--screenshots <folder>] <bin folder>}"
bin="$(cd "$bin" && pwd)"
[ -z "$shots" ] || { mkdir -p "$shots" && shots="$(cd "$shots" && pwd)"; }

. "$(dirname "$0")/display.sh"
. "$(dirname "$0")/programs.sh"
need_tools compare md5sum
[ -x "$bin/Drubbo" ] && [ -x "$bin/DrubboSkinCreator" ] || fail "no Drubbo and DrubboSkinCreator in $bin"

set_up_programs "$bin"
skins="$work/bin/Skins"

# The refused save is logged as it is shown.
allowed+=('^drubbo\.errors: Cannot create file ".*/Skins/Walk/BtnSSave_GlyphUp\.png"\. The file is write-protected\.$')

# The files of a folder with their sums, and every entry of the skins folder, hidden ones too.
contents() { (cd "$1" && find . -type f -print0 | sort -z | xargs -0 md5sum); }
entries() { ls -A "$skins" | tr '\n' ' '; }
# A key's value in a section of a saved skin.
value_of() { tr -d '\r' <"$skins/$1/skin.all" | sed -n "/^\[$2\]$/,/^\[/p" | sed -n "s/^$3=//p" | head -n1; }
# Clicks the middle of a button as the skin $1 lays it out in the window placed last.
click_button() {
    click $(($(value_of "$1" "$2" Left) + $(value_of "$1" "$2" Width) / 2)) \
        $(($(value_of "$1" "$2" Top) + $(value_of "$1" "$2" Height) / 2))
}
shot_step() { [ -z "$shots" ] || { shoot && screenshot "$1" "$WIDTH" "$HEIGHT"; }; }

editor='^Drubbo - Skin Creator 1\.0$'
main_window=""
# The message box on screen (it bears the editor's title), if any.
message_box() { xdotool search --onlyvisible --name "$editor" 2>/dev/null | grep -vx "$main_window" | head -n1; }
box_open() { [ -n "$(message_box)" ]; }
box=""
box_closed() { ! xdotool search --onlyvisible --name "$editor" 2>/dev/null | grep -qx "$box"; }
# Answers the message box that the last action showed: Return takes its default button (OK, or
# Yes), Escape its No.
answer() {
    poll 10 box_open || fail "no message box"
    box="$(message_box)"
    sleep 0.3
    xdotool key "$1"
    poll 10 box_closed || fail "the message box did not close"
}
# Where things lie in the editor window: the mock-up of the main window 5 pixels in, the property
# grid's values at x 1200 with the button's rows Caption at y 197 and GlyphUp at 357, and the
# save area at the bottom of the right column.
mock=5
value_x=1200 caption_y=197 glyphup_y=357
save() {
    click 1159 744
    xdotool key ctrl+a
    xdotool type --delay 20 "$1"
    click 1159 767
}

# === The skin Noc in the editor; its restart button dragged 70 pixels to the left. ================
begin "choosing Noc"
start DrubboSkinCreator
poll 30 shown "$editor" || fail "no editor window"
place_of "$editor"
main_window="$(window_of "$editor")"
shoot
crop mockup $mock $mock 1024 768
cp "$work/mockup.png" "$work/mockup-empty.png"
click 1150 140 # the skin list's empty part: the focus without a choice
xdotool key N
loaded() { shoot && crop mockup $mock $mock 1024 768 && [ "$(differing mockup mockup-empty)" -gt 100000 ]; }
poll 10 loaded || fail "choosing the skin Noc showed no mock-ups"
noc_before="$(contents "$skins/Noc")"

begin "dragging the restart button"
# Noc puts BtnRestart at 450,650 (170 x 80).
drag $((mock + 450 + 85)) $((mock + 650 + 40)) -70 0
sleep 0.3

begin "typing a caption"
click $value_x $caption_y
sleep 0.3
xdotool key ctrl+a
xdotool type --delay 20 "Nowa gra"
xdotool key Return

begin "loading a picture from the skin's folder"
click $value_x $glyphup_y
sleep 0.3
click 1250 $glyphup_y # the row's "..." button
picker() { xdotool search --onlyvisible --name '^Open' 2>/dev/null | head -n1; }
picker_open() { [ -n "$(picker)" ]; }
poll 10 picker_open || fail "the picture row's button opened no file dialog"
sleep 0.5
shot_step 1-file-dialog.png
# The dialog opens in Noc's folder: a bare file name of that folder is enough.
xdotool type --delay 20 "BtnLevel1_GlyphUp.png"
xdotool key Return
picker_closed() { [ -z "$(picker)" ]; }
poll 10 picker_closed || fail "the file dialog did not take BtnLevel1_GlyphUp.png"
xdotool mousemove $((X + 700)) $((Y + 300)) # off the button: no hover picture in the shots
sleep 0.5
shot_step 2-edited.png
[ "$(contents "$skins/Noc")" = "$noc_before" ] || fail "editing changed the files of Noc"

# === Saved under a new name. ======================================================================
begin "saving as Walk"
save Walk
answer Return
[ -f "$skins/Walk/skin.all" ] || fail "no Walk/skin.all"
[ "$(value_of Walk BtnRestart Left)" = 380 ] || fail "Walk keeps BtnRestart at $(value_of Walk BtnRestart Left)"
[ "$(value_of Walk BtnRestart Caption)" = "Nowa gra" ] || fail "Walk's restart caption is $(value_of Walk BtnRestart Caption)"
cmp -s "$skins/Walk/BtnRestart_GlyphUp.png" "$skins/Noc/BtnLevel1_GlyphUp.png" ||
    fail "Walk's restart picture is not the picture chosen from Noc's folder"
[ "$(contents "$skins/Noc")" = "$noc_before" ] || fail "saving as Walk changed the files of Noc"
[ "$(entries)" = "Drubbo Las Noc Walk " ] || fail "the skins folder holds $(entries)"
walk_saved="$(contents "$skins/Walk")"

# === Saved over it: No, then Yes with a write-protected picture in the way, then Yes. ============
begin "saving again, answered No"
click $value_x $caption_y
sleep 0.3
xdotool key ctrl+a
xdotool type --delay 20 "Od nowa"
xdotool key Return
save Walk
answer Escape
[ "$(contents "$skins/Walk")" = "$walk_saved" ] || fail "answering No changed Walk"

begin "saving again, a write-protected picture in the way"
chmod a-w "$skins/Walk/BtnSSave_GlyphUp.png"
click 1159 767
answer Return # Yes
poll 10 box_open || fail "the write-protected picture stopped nothing"
sleep 0.5
shot_step 3-write-protected.png
answer Return
[ "$(contents "$skins/Walk")" = "$walk_saved" ] || fail "the failed save changed Walk"
[ "$(entries)" = "Drubbo Las Noc Walk " ] || fail "the failed save left $(entries)"

begin "saving again, answered Yes"
chmod u+w "$skins/Walk/BtnSSave_GlyphUp.png"
click 1159 767
answer Return # Yes
answer Return # saved
[ "$(value_of Walk BtnRestart Caption)" = "Od nowa" ] || fail "Walk's restart caption is $(value_of Walk BtnRestart Caption)"
[ "$(entries)" = "Drubbo Las Noc Walk " ] || fail "the skins folder holds $(entries)"
xdotool mousemove $((X + 700)) $((Y + 300))
sleep 0.5
shoot
crop restart-editor $((mock + 380 + 4)) $((mock + 650 + 4)) 162 72
shot_step 4-saved.png
kill "$pid"
finish 143

# === The game shows the skin as the editor did. ====================================================
begin "the skin Walk in the game"
start Drubbo
poll 30 shown '^Wybierz Gracza' || fail "no player window"
place_of '^Wybierz Gracza'
click 879 603 # play
poll 10 gone '^Wybierz Gracza' || fail "the play button did not leave the player window"
place_of '^Vexa BRUNTEL'
click 104 596 # settings
poll 10 shown '^FrmSet' || fail "no settings window"
place_of '^FrmSet'
click 418 420 # the skin list opens; Escape closes it and keeps the focus; a letter picks a skin
sleep 0.5
xdotool key Escape
xdotool key w
sleep 1
click_button Walk BtnSClose
poll 10 gone '^FrmSet' || fail "the settings window did not close"
place_of '^Vexa BRUNTEL'
xdotool mousemove $((X + 190)) $((Y + 40))
as_in_editor() {
    shoot
    crop restart-game $((380 + 4)) $((650 + 4)) 162 72
    same restart-game restart-editor
}
poll 10 as_in_editor ||
    fail "the restart button differs from the editor's ($(differing restart-game restart-editor) pixels)"
[ -z "$shots" ] || { shoot && screenshot 5-game.png 1024 768; }
click_button Walk BtnClose
finish 0

echo "PASS: Noc edited and saved as Walk, saved over (No, write-protected picture, Yes), shown by the game" \
    "($((SECONDS - started)) s)"
