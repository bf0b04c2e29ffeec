#pragma once

#include "platform/gui/Dialogs.h"

#include <QStringList>

/// Answers every dialog at once and keeps what was shown, for as long as it lives.
class RecordingDialogs : public Dialogs::Provider {
public:
    RecordingDialogs() : m_before(Dialogs::provider()) { Dialogs::setProvider(this); }
    ~RecordingDialogs() override { Dialogs::setProvider(m_before); }
    RecordingDialogs(const RecordingDialogs&) = delete;
    RecordingDialogs& operator=(const RecordingDialogs&) = delete;

    int messageBox(QWidget*, const QString& text, const QString&, int, int icon) override {
        messages << text;
        icons << icon;
        return answer;
    }
    QString openPicture(QWidget* parent, const QString& filter) override {
        return openPictureIn(parent, filter, {});
    }
    QString openPictureIn(QWidget*, const QString& filter, const QString& folder) override {
        pictureFilters << filter;
        pictureFolders << folder;
        return picture;
    }
    std::optional<QColor> chooseColor(QWidget*, const QColor&) override { return colour; }
    std::optional<QFont> chooseFont(QWidget*, const QFont&) override { return font; }

    QStringList messages;
    QList<int> icons;
    int answer = Dialogs::Ok;
    QString picture;
    QStringList pictureFilters; ///< the filter of each picture dialog asked
    QStringList pictureFolders; ///< the folder each picture dialog opened in
    std::optional<QColor> colour; ///< nullopt cancels
    std::optional<QFont> font;    ///< nullopt cancels

private:
    Dialogs::Provider* m_before;
};
