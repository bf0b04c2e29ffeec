#pragma once

#include <QWidget>

/// A top-level window of the game: borderless, a fixed design size, with the creation
/// handler run after its global points at it and a close handler that may refuse.
class TForm : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Left READ Left WRITE setLeft)
    Q_PROPERTY(int Top READ Top WRITE setTop)
    Q_PROPERTY(int ModalResult READ ModalResult WRITE setModalResult)
public:
    explicit TForm(const QString& name, QWidget* parent = nullptr);

    /// `OnCreate`: runs once, after construction, when the window's global is set.
    virtual void FormCreate() {}

    int Left() const { return x(); }
    int Top() const { return y(); }
    void setLeft(int v) { move(v, y()); }
    void setTop(int v) { move(x(), v); }
    int ModalResult() const { return m_modalResult; }
    void setModalResult(int r) { m_modalResult = r; }
    /// Centres the window on the primary screen.
    void centerOnScreen();

protected:
    /// `OnClose`: the default hides the window.
    virtual void FormClose() {}
    /// After the close handler, whether or not it failed.
    virtual void closed() {}
    void closeEvent(QCloseEvent* event) override;

private:
    int m_modalResult = 0;
};

/// Creates a window whose global refers to it before its creation handler runs, as the
/// handlers of later windows reach earlier ones (and their own) through the globals.
template <typename Form> Form* CreateForm(Form*& global) {
    global = new Form();
    global->FormCreate();
    return global;
}
