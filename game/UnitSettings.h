#pragma once

#include "widgets/Form.h"

#include <QString>

#include <array>
#include <memory>

class HttpClient;
class TJvComboBox;
class TJvImageComboBox;

/// `GameMessages`: the texts of the game's messages, entries 1 to 20 (index 0 unused). The
/// settings window sets the defaults when it is created; a skin may replace them.
extern std::array<QString, 21> GameMessages;

/// The settings window.
class TFrmSet : public TForm {
    Q_OBJECT
public:
    TFrmSet();
    ~TFrmSet() override;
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

    /// Clearing the own list: the whole list, or the rows of one colour count. Each asks first and
    /// clears only when the answer is OK.
    void KasujWszystkieWyniki1Click(QObject* sender);
    void KasujWyniki7kulek1Click(QObject*) { WyborMenuKasuj(7); }
    void KasujWyniki5kulek1Click(QObject*) { WyborMenuKasuj(5); }
    void KasujWyniki3kulki1Click(QObject*) { WyborMenuKasuj(3); }
    void WyborMenuKasuj(int colourCount);

    /// The ball-set list ("WBUDOWANE" first, then the strips of "Balls/") and the skin list; a
    /// player's choice is stored as an index into each. Selecting from code applies nothing until
    /// the change handler runs.
    TJvImageComboBox* BallsList = nullptr;
    TJvComboBox* SkinList = nullptr;
    void BallsListChange(QObject* sender);
    void SkinListChange(QObject* sender);
    /// Opens a web page in the browser.
    void BrowseURL(const QString& url);
    /// The upload of the current player's online records to the score server.
    void BtnSendScoreClick(QObject* sender);
    /// The settings window's own client: one upload at a time.
    std::unique_ptr<HttpClient> Http;

private:
    /// Asks whether to clear; true only for OK.
    bool AskToClear(const QString& text);
    /// Stores the cleared list and shows it.
    void ClearedListChanged();

    bool m_soundOn = true;
    bool m_grafikError = false;
    bool m_grafikErrorRead = false;
};
