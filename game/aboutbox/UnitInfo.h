#pragma once

#include "platform/gui/widgets/Form.h"

class TImage;
class TLabel;
class TQVPngButton;
class TQVProMouseRegion;

/// The about box: the version and a link to the game's page. No skin changes it.
class TFormInfo : public TForm {
    Q_OBJECT
public:
    TFormInfo();
    /// Chooses the Polish or the English picture by the system's language.
    void FormCreate() override;
    /// Shapes the window by its picture, at every showing.
    void FormShow();

    TImage* ImageBgn = nullptr;
    TQVProMouseRegion* QVProMouseRegion1 = nullptr;
    TLabel* LVersion = nullptr;
    TQVPngButton* BtnClose = nullptr;
    TImage* ImageEn = nullptr;

    void ImageBgnMouseDown(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                           int y);
    void ImageBgnMouseMove(QObject* sender, Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x,
                           int y);
    void QVProMouseRegion1Click(QObject* sender);
    void BtnCloseClick(QObject* sender);

protected:
    void showEvent(QShowEvent* event) override;
};
