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
    /// Sets the toggle from its stored value (or its default when none is stored).
    void RestoreGrafikError(bool down) {
        m_grafikError = down;
        m_grafikErrorRead = true;
    }
    /// The stored toggle was read (or found absent); until then it is not written back.
    bool GrafikErrorRead() const { return m_grafikErrorRead; }

private:
    bool m_soundOn = true;
    bool m_grafikError = false;
    bool m_grafikErrorRead = false;
};
