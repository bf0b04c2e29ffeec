#pragma once

#include "game/SkinApply.h"
#include "platform/gui/widgets/Form.h"

#include <QString>

#include <array>
#include <memory>

class HttpClient;
class PngImage;
class TImage;
class TJvComboBox;
class TJvImageComboBox;
class TQVPngButton;

/// The settings window.
class TFrmSet : public TForm {
    Q_OBJECT
public:
    TFrmSet();
    ~TFrmSet() override;
    void FormCreate() override;
    /// Removes the private font of the skin in use.
    void FormDestroy();
    /// Shapes the window by its picture, at every showing.
    void FormShow();

    TImage* ImageSBgn = nullptr;
    TQVPngButton* BtnSSound = nullptr;
    TQVPngButton* BtnSClose = nullptr;
    TQVPngButton* BtnSHide = nullptr;
    TQVPngButton* BtnSSave = nullptr;
    TQVPngButton* BtnSInfo = nullptr;
    TQVPngButton* BtnSClearScore7 = nullptr;
    TQVPngButton* BtnSClearScore5 = nullptr;
    TQVPngButton* BtnSClearScore3 = nullptr;
    TQVPngButton* BtnSClearScoreALL = nullptr;
    TQVPngButton* BtnSGrafikError = nullptr;
    TImage* SkinScreenShot = nullptr;
    TQVPngButton* BtnSendScore = nullptr;

    /// The sound switch: sounds play only while it is down.
    bool SoundOn() const;
    void SetSoundOn(bool on);
    /// The graphics-problem toggle, stored at shut-down.
    bool GrafikError() const;
    /// Sets the toggle from its stored value (or its default when none is stored).
    void RestoreGrafikError(bool down);

    /// Clearing the own list: the whole list, or the rows of one colour count. Each asks first and
    /// clears only when the answer is OK.
    void KasujWszystkieWyniki1Click(QObject* sender);
    void KasujWyniki7kulek1Click(QObject*) { WyborMenuKasuj(7); }
    void KasujWyniki5kulek1Click(QObject*) { WyborMenuKasuj(5); }
    void KasujWyniki3kulki1Click(QObject*) { WyborMenuKasuj(3); }
    void WyborMenuKasuj(int colourCount);

    /// The ball-set list ("WBUDOWANE" first, then the strips of "Balls/") and the skin list; a
    /// player's choice is stored as an index into each. They show the session's choice; the
    /// player's choice goes to the session, which applies it.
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

    void BtnSCloseClick(QObject* sender);
    void BtnSSaveClick(QObject* sender);
    void BtnSHideClick(QObject* sender);
    void BtnSInfoClick(QObject* sender);
    void ImageSBgnMouseDown(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                            int y);
    void ImageSBgnMouseMove(QObject* sender, Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x,
                            int y);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateDesign();
    void Wire();
    /// Hangs the window's handlers on the session's events.
    void WireSession();
    /// Fills the ball-set and skin lists from the folders beside the program.
    void FillLists();
    /// Adds a ball-set item with the strip's preview.
    void AddBallSet(const PngImage& strip, const QString& text);
    /// Hands the lists' items and folders to the session, which applies choices by them.
    void PublishLists();

    QString m_skinsFolder;
    QString m_ballsFolder;
    SkinBackground m_background;

    /// Asks whether to clear; true only for OK.
    bool AskToClear(const QString& text);
};
