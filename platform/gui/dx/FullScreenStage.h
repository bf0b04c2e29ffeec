#pragma once

#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QRect>
#include <QWidget>

/// Full screen where the display mode cannot be changed to the window's size: the window fills
/// the screen in black and shows its content, at the size it had, centred on it. The controls
/// move onto a stage of that size in the middle, each keeping its place on it, and go back to
/// the window when full screen ends.
class FullScreenStage : public QObject {
public:
    /// Puts `window` at full screen with its content centred.
    explicit FullScreenStage(QWidget* window);
    /// Ends full screen and gives the controls back to the window.
    ~FullScreenStage() override;

    /// The window is going away with its controls: nothing is given back.
    void abandon();

    /// Where `window` shows its content, in global coordinates: the centred stage while it has
    /// one, else the whole window.
    static QRect shownContent(const QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void centre();

    QPointer<QWidget> m_window;
    QPointer<QWidget> m_stage;
    QPalette m_palette;
    bool m_autoFill = false;
};
