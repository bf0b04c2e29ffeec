#pragma once

#include "Dialogs.h"

#include <QStringList>

/// Answers every dialog at once instead of blocking, and keeps the text of each message, for as
/// long as it lives. Message boxes are answered with OK; the picture dialog is cancelled.
class RecordedDialogs : public Dialogs::Provider {
public:
    RecordedDialogs() { Dialogs::setProvider(this); }
    ~RecordedDialogs() override { Dialogs::setProvider(nullptr); }
    RecordedDialogs(const RecordedDialogs&) = delete;
    RecordedDialogs& operator=(const RecordedDialogs&) = delete;

    int messageBox(QWidget*, const QString& text, const QString&, int, int) override {
        Messages << text;
        return Dialogs::Ok;
    }
    QString openPicture(QWidget*, const QString&) override { return {}; }

    QStringList Messages;
};
