#include "game/FileNotice.h"

#include "platform/gui/Dialogs.h"

#include <QDir>

void tellFileKeptAside(const QString& file, const QString& keptAs) {
    Dialogs::ShowMessage(
        QStringLiteral("Plik \"%1\" był uszkodzony i nie został wczytany.\nZachowano go jako \"%2\".")
            .arg(QDir::toNativeSeparators(file), QDir::toNativeSeparators(keptAs)));
}
