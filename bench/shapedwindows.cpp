// The floor for start-up and memory: what the game must show at least, two borderless
// 1024 x 768 windows shaped by the alpha of their pictures, one in front of the other.
#include <QApplication>
#include <QBitmap>
#include <QImage>
#include <QPainter>
#include <QWidget>

namespace {
class ShapedWindow : public QWidget {
public:
    ShapedWindow(const QString& file, const QString& title) : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
        setWindowTitle(title);
        m_picture.load(file);
        resize(1024, 768);
        // Pixels of alpha 200 and more belong to the window, as in the game.
        QImage alpha = m_picture.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < alpha.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(alpha.scanLine(y));
            for (int x = 0; x < alpha.width(); ++x)
                line[x] = qAlpha(line[x]) >= 200 ? 0xff000000 : 0;
        }
        setMask(QBitmap::fromImage(alpha.createAlphaMask()));
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, m_picture); }

private:
    QImage m_picture;
};
} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    ShapedWindow back(QStringLiteral(DRUBBO_RESOURCES "/images/ImageBgn.png"), QStringLiteral("Shaped back"));
    ShapedWindow front(QStringLiteral(DRUBBO_RESOURCES "/images/ImageUBgn.png"), QStringLiteral("Shaped front"));
    front.show();
    back.show();
    front.raise();
    return app.exec();
}
