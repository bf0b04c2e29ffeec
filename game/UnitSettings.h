#pragma once

#include "widgets/Form.h"

/// The settings window.
class TFrmSet : public TForm {
    Q_OBJECT
public:
    TFrmSet();
    void FormCreate() override;

    /// The sound switch: sounds play only while it is down.
    bool SoundOn() const { return m_soundOn; }
    void SetSoundOn(bool on) { m_soundOn = on; }
    /// The graphics-problem toggle, stored at shut-down.
    bool GrafikError() const { return m_grafikError; }
    void SetGrafikError(bool down) { m_grafikError = down; }

private:
    bool m_soundOn = true;
    bool m_grafikError = false;
};
