#include "Unit1.h"

#include "widgets/Bevel.h"
#include "widgets/Image.h"
#include "widgets/Label.h"
#include "widgets/SpinEdit.h"
#include "widgets/StringGrid.h"

#include "QVPngButton.h"

#include <QTimer>

namespace {
QTimer* MakeTimer(QObject* owner, const char* name, int interval, bool singleShot)
{
    auto* t = new QTimer(owner);
    t->setObjectName(QLatin1String(name));
    t->setInterval(interval);
    t->setSingleShot(singleShot);
    return t;
}
/// An image button of the design: push style, no frame, with the pictures the
/// resources hold for it.
TQVPngButton* MakeButton(QWidget* parent, const char* name, QRect bounds, const char* caption, const char* hint)
{
    auto* b = new TQVPngButton(parent);
    const QString n = QLatin1String(name);
    b->setObjectName(n);
    b->setGeometry(bounds);
    b->setCaption(QString::fromUtf8(caption));
    b->setHint(QString::fromUtf8(hint));
    b->setShowHint(true);
    b->setBorder(false);
    b->setButtonStyle(TQVPngButton::btNormal);
    b->GlyphUp()->loadFromFile(QStringLiteral(":/images/%1_GlyphUp.png").arg(n));
    b->GlyphDown()->loadFromFile(QStringLiteral(":/images/%1_GlyphDown.png").arg(n));
    b->GlyphOver()->loadFromFile(QStringLiteral(":/images/%1_GlyphOver.png").arg(n));
    b->GlyphDisable()->loadFromFile(QStringLiteral(":/images/%1_GlyphDisable.png").arg(n));
    return b;
}
} // namespace

// The window as designed: controls, bounds, captions and timers.
void TForm1::CreateDesign()
{
    resize(1024, 768);
    setWindowTitle(QStringLiteral("Vexa BRUNTEL V3.0"));

    ImageBgn = new TImage(this, QStringLiteral("ImageBgn"));
    ImageBgn->SetBounds(0, 0, 1024, 768);
    ImageBgn->SetStretch(true);
    ImageBgn->GetPicture().loadFromFile(QStringLiteral(":/images/ImageBgn.png"));
    ImageBgn->setAttribute(Qt::WA_TransparentForMouseEvents); // disabled: the mouse reaches the window

    Board = new TBevel(this, QStringLiteral("Board"));
    Board->SetBounds(225, 105, 787, 532);
    Board->hide();

    Punkty = new TLabel(this, QStringLiteral("Punkty"));
    Punkty->SetBounds(64, 165, 93, 29);
    Punkty->SetCaption(QStringLiteral("216"));
    Punkty->SetAlignment(Qt::AlignHCenter | Qt::AlignTop);

    LGameName = new TLabel(this, QStringLiteral("LGameName"));
    LGameName->SetBounds(455, 70, 92, 15);
    LGameName->SetCaption(QStringLiteral("Vexa BRUNTEL"));
    LGameName->hide();
    LGameName->setEnabled(false);

    LRuchVal = new TLabel(this, QStringLiteral("LRuchVal"));
    LRuchVal->SetBounds(307, 70, 49, 25);
    LRuchVal->SetCaption(QStringLiteral("???"));
    LRuchVal->SetAlignment(Qt::AlignHCenter | Qt::AlignTop);

    ImageStart = new TImage(this, QStringLiteral("ImageStart"));
    ImageStart->SetBounds(326, 648, 405, 45);
    ImageStart->GetPicture().loadFromFile(QStringLiteral(":/images/ImageStart.png"));
    ImageStart->hide();

    Lista = new TStringGrid(this, QStringLiteral("Lista"), 4, 10);
    Lista->SetBounds(19, 299, 190, 230);
    Lista->hide();

    LWsp = new TLabel(this, QStringLiteral("LWsp"));
    LWsp->SetBounds(808, 546, 49, 15);
    LWsp->SetCaption(QStringLiteral("Pozycja: "));
    LWsp->hide();
    m_game.MoveTagSource = LWsp->Caption();

    EKol = new TJvSpinEdit(this, QStringLiteral("EKol"), 18, 3, 20);
    EKol->setGeometry(878, 456, 49, 20);
    EKol->hide();
    ERow = new TJvSpinEdit(this, QStringLiteral("ERow"), 12, 3, 12);
    ERow->setGeometry(878, 480, 49, 20);
    ERow->hide();

    BtnRestart = MakeButton(this, "BtnRestart", {524, 655, 173, 100}, "Restart", "Gram od nowa !");
    BtnRestart->OnClick = [this](QObject*) { BtnRestartClick(); };
    BtnRestart->OnMouseDown = [this](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
        SpeedButtonMouseDown(s, b, m, x, y);
    };
    BtnHide2 = MakeButton(this, "BtnHide2", {762, 622, 234, 118}, "Schowaj", "Schowaj się bo idzie szef !");
    BtnHide2->OnClick = [this](QObject* s) { BtnHide2Click(s); };
    for (TQVPngButton* b : {BtnRestart, BtnHide2}) {
        QFont f(QStringLiteral("Times New Roman"));
        f.setPixelSize(16);
        f.setBold(true);
        f.setItalic(true);
        b->setFont(f);
        b->setFontColor(Qt::blue);
    }
    BtnClose = MakeButton(this, "BtnClose", {969, 16, 33, 35}, "", "Wyłącz gre :-(");
    BtnClose->OnClick = [this](QObject*) { close(); };
    BtnFullscreen = MakeButton(this, "BtnFullscreen", {923, 16, 36, 35}, "", "Obraz na całym ekranie");
    BtnFullscreen->setButtonStyle(TQVPngButton::btSpeed);
    BtnFullscreen->OnClick = [this](QObject* s) { BtnFullscreenClick(s); };
    BtnHide = MakeButton(this, "BtnHide", {881, 16, 34, 35}, "", "Schowaj się bo idzie szef !");
    BtnHide->OnClick = [this](QObject* s) { BtnHide2Click(s); };
    for (TQVPngButton* b : {BtnClose, BtnFullscreen, BtnHide})
        b->setCursor(Qt::PointingHandCursor);

    const struct {
        TQVPngButton** button;
        const char* name;
        QRect bounds;
        const char* hint;
        void (TForm1::*click)(QObject*);
    } levels[] = {
        {&BtnLevel1, "BtnLevel1", {123, 700, 31, 30}, "Poziom Normalny (7 kolorów kulek)", &TForm1::BtnLevel1Click},
        {&BtnLevel2, "BtnLevel2", {83, 700, 34, 31}, "Poziom Średni (5 kolorów kulek)", &TForm1::BtnLevel2Click},
        {&BtnLevel3, "BtnLevel3", {46, 700, 31, 30}, "Poziom dla Dzieci (3 kolory Kulek)", &TForm1::BtnLevel3Click},
    };
    for (const auto& l : levels) {
        TQVPngButton* b = MakeButton(this, l.name, l.bounds, "", l.hint);
        b->setCursor(Qt::PointingHandCursor);
        b->setButtonStyle(TQVPngButton::btSpeed);
        b->OnClick = [this, click = l.click](QObject* s) { (this->*click)(s); };
        *l.button = b;
    }
    BtnLevel2->setDown(true);

    CreateSurface();

    ZmienGraf = MakeTimer(this, "ZmienGraf", 100, false);
    connect(ZmienGraf, &QTimer::timeout, this, &TForm1::ZmienGrafTimer);
    TimerZnikaj = MakeTimer(this, "TimerZnikaj", 10, false);
    connect(TimerZnikaj, &QTimer::timeout, this, &TForm1::TimerZnikajTimer);
    TimerPodpowiedz = MakeTimer(this, "TimerPodpowiedz", 1500, false);
    connect(TimerPodpowiedz, &QTimer::timeout, this, &TForm1::TimerPodpowiedzTimer);
    TimerPodpowiedz->start();
}
