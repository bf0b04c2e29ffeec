#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <optional>

class QWidget;

/// Message boxes and the open-picture dialog, behind a seam: the real program shows Qt
/// dialogs; tests install a Provider that answers them without blocking.
namespace Dialogs {

/// The button that closed a message box.
enum Button { Ok = 1, Cancel = 2, Yes = 6, No = 7 };
/// The buttons a message box offers.
enum Buttons { OkOnly = 0, OkCancel = 1, YesNoCancel = 3, YesNo = 4, OkNo = 16 };
enum Icon { NoIcon = 0, Error = 0x10, Question = 0x20, Warning = 0x30, Information = 0x40 };

/// Shows a modal message box; returns the Button pressed (closing it counts as Cancel, or No
/// when there is no Cancel button). Its text is plain text, never markup.
int MessageBox(QWidget* parent, const QString& text, const QString& caption, int buttons, int icon);
/// A plain message with an OK button, titled with the application's title.
void ShowMessage(const QString& text);
/// While the program ends with nobody to answer (a shutdown, a logout), message boxes are only
/// logged, and answered as closing them would: OK, else Cancel, else No.
void setUnattended(bool unattended);
/// Asks for an existing picture file; empty when cancelled. The filter is given as pairs
/// "Description|patterns|...", e.g. "Png File (*.png)|*.png"; patterns are separated by ';'.
/// The dialog opens in `folder` when one is given.
QString openPicture(QWidget* parent, const QString& filter, const QString& folder = {});
/// Asks for a colour or a font, starting from the given one; nullopt when cancelled.
std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial);
std::optional<QFont> chooseFont(QWidget* parent, const QFont& initial);

/// The same filter in Qt's form, e.g. "Png File (*.png)"; a filter without '|' is kept as it is.
QString toQtFilter(const QString& filter);

/// Answers the dialogs. The default provider shows the real ones.
class Provider {
public:
    virtual ~Provider() = default;
    virtual int messageBox(QWidget* parent, const QString& text, const QString& caption, int buttons,
                           int icon) = 0;
    virtual QString openPicture(QWidget* parent, const QString& filter) = 0;
    /// Asks starting in a folder; a provider that has no use for the folder asks as above.
    virtual QString openPictureIn(QWidget* parent, const QString& filter, const QString& /*folder*/) {
        return openPicture(parent, filter);
    }
    /// A provider that does not answer these cancels them.
    virtual std::optional<QColor> chooseColor(QWidget*, const QColor&) { return std::nullopt; }
    virtual std::optional<QFont> chooseFont(QWidget*, const QFont&) { return std::nullopt; }
};

/// Installs a provider (not owned); nullptr restores the real dialogs.
void setProvider(Provider* provider);
/// The provider answering now.
Provider* provider();

} // namespace Dialogs
