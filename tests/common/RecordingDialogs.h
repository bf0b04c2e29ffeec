#pragma once

#include "Dialogs.h"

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
    QString openPicture(QWidget*, const QString&) override { return picture; }

    QStringList messages;
    QList<int> icons;
    int answer = Dialogs::Ok;
    QString picture;

private:
    Dialogs::Provider* m_before;
};
