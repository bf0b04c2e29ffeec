#pragma once

/// The four windows of the game. Each is created once at start-up and destroyed at
/// shut-down. Only start-up and GameWindows (show, hide, move) reach them through these
/// globals; the windows share the player's state through the session, not each other.
class TForm1;
class TFrmSet;
class TFormInfo;
class TFormUser;

extern TForm1* Form1;
extern TFrmSet* FrmSet;
extern TFormInfo* FormInfo;
extern TFormUser* FormUser;
