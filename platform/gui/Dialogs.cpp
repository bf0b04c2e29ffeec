/*
 * Shows message boxes and picture, colour and font pickers through one replaceable provider,
 * translating the program's button, icon and filter codes into Qt's. The functions in the Dialogs
 * namespace forward to whatever g_provider points at, which is the built-in Qt provider until
 * setProvider installs another. A message box checks the unattended flag first and may be answered
 * without reaching a provider. Pointer and flag are shared by all callers, so changing one affects
 * every later call.
 */
#include "platform/gui/Dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMessageBox>

Q_LOGGING_CATEGORY(lcDialogs, "drubbo.dialogs", QtWarningMsg)

namespace {

class QtProvider final : public Dialogs::Provider {
public:
    int messageBox(QWidget* parent, const QString& text, const QString& caption, int buttons,
                   int icon) override {
        QMessageBox box(toQtIcon(icon), caption, text, toQtButtons(buttons), parent);
        // Left to itself, Qt guesses the format, and text that looks like HTML would be rendered
        // as markup.
        box.setTextFormat(Qt::PlainText);
        switch (box.exec()) {
        case QMessageBox::Yes:
            return Dialogs::Yes;
        case QMessageBox::No:
            return Dialogs::No;
        case QMessageBox::Ok:
            return Dialogs::Ok;
        default:
            // Takes Cancel and any result not listed above. YesNo and OkNo offer no Cancel button,
            // so their callers get No instead of a value they did not offer.
            return (buttons == Dialogs::YesNo || buttons == Dialogs::OkNo) ? Dialogs::No : Dialogs::Cancel;
        }
    }

    QString openPicture(QWidget* parent, const QString& filter) override {
        return openPictureIn(parent, filter, {});
    }

    QString openPictureIn(QWidget* parent, const QString& filter, const QString& folder) override {
        return QFileDialog::getOpenFileName(parent, QString(), folder, Dialogs::toQtFilter(filter));
    }

    std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial) override {
        const QColor colour = QColorDialog::getColor(initial, parent);
        // The colour dialog reports cancelling as an invalid colour, which must not reach the
        // caller as a choice.
        if (!colour.isValid()) return std::nullopt;
        return colour;
    }

    std::optional<QFont> chooseFont(QWidget* parent, const QFont& initial) override {
        // On cancel the font dialog hands back the initial font, so only this flag tells
        // cancelling from picking the same font again.
        bool ok = false;
        const QFont font = QFontDialog::getFont(&ok, initial, parent);
        if (!ok) return std::nullopt;
        return font;
    }

private:
    static QMessageBox::StandardButtons toQtButtons(int buttons) {
        switch (buttons) {
        case Dialogs::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case Dialogs::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case Dialogs::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case Dialogs::OkNo:
            return QMessageBox::No | QMessageBox::Ok;
        default:
            return QMessageBox::Ok;
        }
    }

    static QMessageBox::Icon toQtIcon(int icon) {
        switch (icon) {
        case Dialogs::Error:
            return QMessageBox::Critical;
        case Dialogs::Question:
            return QMessageBox::Question;
        case Dialogs::Warning:
            return QMessageBox::Warning;
        case Dialogs::Information:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
        }
    }
};

QtProvider g_qtProvider;
// Never null, since setProvider swaps nullptr for the built-in provider; the functions below rely
// on that and call through it unchecked.
Dialogs::Provider* g_provider = &g_qtProvider;
bool g_unattended = false;

} // namespace

namespace Dialogs {

int MessageBox(QWidget* parent, const QString& text, const QString& caption, int buttons, int icon) {
    // Tested before the provider is used, so an installed one is not asked either.
    if (g_unattended) {
        qCWarning(lcDialogs).noquote() << "not asked, as nobody is there to answer:" << caption + u':' << text;
        return buttons == OkOnly ? Ok : (buttons == YesNo || buttons == OkNo) ? No : Cancel;
    }
    return g_provider->messageBox(parent, text, caption, buttons, icon);
}

void ShowMessage(const QString& text) {
    MessageBox(nullptr, text, QGuiApplication::applicationDisplayName(), OkOnly, NoIcon);
}

void setUnattended(bool unattended) {
    g_unattended = unattended;
}

QString openPicture(QWidget* parent, const QString& filter, const QString& folder) {
    return g_provider->openPictureIn(parent, filter, folder);
}

std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial) {
    return g_provider->chooseColor(parent, initial);
}

std::optional<QFont> chooseFont(QWidget* parent, const QFont& initial) {
    return g_provider->chooseFont(parent, initial);
}

QString toQtFilter(const QString& filter) {
    if (!filter.contains(u'|')) return filter;
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    // Steps through description and pattern pairs; a last part without a partner, such as the
    // empty one after a trailing bar, is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // Qt separates patterns by blanks, not semicolons: "Pictures|*.png;*.jpg" becomes
        // "Pictures (*.png *.jpg)".
        const QString patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts).join(u' ');
        const QString suffix = QStringLiteral(" (%1)").arg(patterns);
        // "Png File (*.png)" already names its patterns; Qt reads them from the last parentheses.
        filters << (parts[i].endsWith(suffix) ? parts[i] : parts[i] + suffix);
    }
    return filters.join(QStringLiteral(";;"));
}

void setProvider(Provider* provider) {
    g_provider = provider ? provider : &g_qtProvider;
}

Provider* provider() {
    return g_provider;
}

} // namespace Dialogs
