// Linked into every test program with windows: a dialog no test asked for is logged and
// answered "Cancel" at once, so an unexpected message can fail a test but never hang it.

#include "platform/gui/Dialogs.h"

#include <QDebug>

namespace {

class NoModalDialogs final : public Dialogs::Provider {
public:
    NoModalDialogs() { Dialogs::setProvider(this); }

    int messageBox(QWidget*, const QString& text, const QString& caption, int buttons, int) override {
        qWarning().noquote() << "unexpected message box:" << caption << "-" << text;
        return (buttons == Dialogs::YesNo || buttons == Dialogs::OkNo) ? Dialogs::No : Dialogs::Cancel;
    }
    QString openPicture(QWidget*, const QString& filter) override {
        qWarning().noquote() << "unexpected picture dialog:" << filter;
        return {};
    }
    std::optional<QColor> chooseColor(QWidget*, const QColor&) override {
        qWarning().noquote() << "unexpected colour dialog";
        return std::nullopt;
    }
    std::optional<QFont> chooseFont(QWidget*, const QFont&) override {
        qWarning().noquote() << "unexpected font dialog";
        return std::nullopt;
    }
};

NoModalDialogs g_noModalDialogs;

} // namespace
