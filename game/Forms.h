#pragma once

/// The four windows of the game. Each is created once at start-up and destroyed at
/// shut-down; the windows reach each other through these globals.
class TForm1;
class TFrmSet;
class TFormInfo;
class TFormUser;

extern TForm1* Form1;
extern TFrmSet* FrmSet;
extern TFormInfo* FormInfo;
extern TFormUser* FormUser;
