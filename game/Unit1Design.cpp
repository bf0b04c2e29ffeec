#include "Unit1.h"

#include "dx/DXDraw.h"
#include "widgets/AnimatedImage.h"
#include "widgets/Bevel.h"
#include "widgets/Image.h"
#include "widgets/JvLabel.h"
#include "widgets/Label.h"
#include "widgets/SpinEdit.h"
#include "widgets/StringGrid.h"

#include "QVPngButton.h"

#include <QFile>
#include <QGuiApplication>
#include <QPalette>
#include <QTimer>

namespace {
/// The window's own type: children that keep it show their captions in yellow.
const QColor kWindowFontColor = Qt::yellow;

QTimer* MakeTimer(QObject* owner, const char* name, int interval, bool singleShot) {
    auto* t = new QTimer(owner);
    t->setObjectName(QLatin1String(name));
    t->setInterval(interval);
    t->setSingleShot(singleShot);
    return t;
}

QFont DesignFont(const char* family, int pixels, bool bold, bool italic = false) {
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

/// The caption font of the big buttons.
QFont ButtonFont() {
    return DesignFont("Times New Roman", 16, true, true);
}

/// An image button of the design: push style, no frame, with the pictures the resources
/// hold for it (a missing one stays empty and falls back to the up picture). A caption,
/// when there is one, is drawn over the picture: the pictures leave it room.
TQVPngButton* MakeButton(QWidget* parent, const char* name, QRect bounds, const char* caption,
                         const char* hint) {
    auto* b = new TQVPngButton(parent);
    const QString n = QLatin1String(name);
    b->setObjectName(n);
    b->setGeometry(bounds);
    b->setCaption(QString::fromUtf8(caption));
    if (*caption) b->setTextPosition(TQVPngButton::tpOnGlyph);
    b->setHint(QString::fromUtf8(hint));
    b->setShowHint(true);
    b->setBorder(false);
    b->setButtonStyle(TQVPngButton::btNormal);
    for (const auto& [glyph, suffix] :
         {std::pair{b->GlyphUp(), "Up"}, std::pair{b->GlyphDown(), "Down"}, std::pair{b->GlyphOver(), "Over"},
          std::pair{b->GlyphDisable(), "Disable"}}) {
        const QString file = QStringLiteral(":/images/%1_Glyph%2.png").arg(n, QLatin1String(suffix));
        if (QFile::exists(file)) glyph->loadFromFile(file);
    }
    return b;
}

TJvLabel* MakeLabel(QWidget* parent, const char* name, QRect bounds, const char* caption, const QFont& font,
                    const QColor& color) {
    auto* l = new TJvLabel(parent, QLatin1String(name));
    l->setGeometry(bounds);
    l->setCaption(QString::fromUtf8(caption));
    l->setFont(font);
    l->setFontColor(color);
    return l;
}
} // namespace

// The window as designed: controls, bounds, captions and timers. The controls are made
// in the design's order, which is also their stacking order; the controls that are
// windows of their own (the number boxes, the drawing surface, the grid) lie above.
void TForm1::CreateDesign() {
    resize(1024, 768);
    setMinimumSize(640, 480);
    setWindowTitle(QStringLiteral("Vexa BRUNTEL V3.0"));
    setFont(DesignFont("Times New Roman", 13, true));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192)); // silver, under the picture's soft edges
    pal.setColor(QPalette::WindowText, kWindowFontColor);
    setPalette(pal);
    setAutoFillBackground(true);
    // Every move reaches the background, so a move without the left button ends a drag.
    setMouseTracking(true);

    ImageBgn = new TImage(this, QStringLiteral("ImageBgn"));
    ImageBgn->setBounds(0, 0, 1024, 768);
    ImageBgn->setStretch(true);
    ImageBgn->GetPicture().loadFromFile(QStringLiteral(":/images/ImageBgn.png"));
    // Disabled, so the mouse reaches the window, which drags by it.
    ImageBgn->setEnabled(false);
    ImageBgn->setAttribute(Qt::WA_TransparentForMouseEvents);

    Board = new TBevel(this, QStringLiteral("Board"));
    Board->setBounds(225, 105, 787, 532);
    Board->hide();

    PunktyPanel = MakeButton(this, "PunktyPanel", {6, 64, 147, 33}, "", "");

    Punkty = MakeLabel(this, "Punkty", {64, 165, 93, 29}, "216", DesignFont("Comic Sans MS", 19, true),
                       kWindowFontColor);
    Punkty->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    KulkaAnim = new TAnimatedImage(this, QStringLiteral("KulkaAnim"));
    KulkaAnim->setBounds(208, 64, 10, 0);
    KulkaAnim->hide();

    LGameName = new TLabel(this, QStringLiteral("LGameName"));
    LGameName->setBounds(455, 70, 92, 15);
    LGameName->setCaption(QStringLiteral("Vexa BRUNTEL"));
    LGameName->setFontColor(kWindowFontColor);
    LGameName->hide();
    LGameName->setEnabled(false);

    BtnRestart = MakeButton(this, "BtnRestart", {524, 655, 173, 100}, "Restart", "Gram od nowa !");
    BtnRestart->OnClick = [this](QObject*) { BtnRestartClick(); };
    BtnRestart->OnMouseDown = [this](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
        SpeedButtonMouseDown(s, b, m, x, y);
    };
    BtnHide2 = MakeButton(this, "BtnHide2", {762, 622, 234, 118}, "Schowaj", "Schowaj się bo idzie szef !");
    BtnHide2->OnClick = [this](QObject* s) { BtnHide2Click(s); };
    BtnBack = MakeButton(this, "BtnBack", {692, 65, 161, 38}, "<<<", "Cofnij Ruch!");
    BtnBack->setEnabled(false);

    SpeedButton1 = new TQVPngButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setGeometry(6, 416, 147, 33);
    SpeedButton1->setBorder(false);
    SpeedButton1->setButtonStyle(TQVPngButton::btNormal);
    SpeedButton1->setEnabled(false);

    LRuchVal = MakeLabel(this, "LRuchVal", {307, 70, 49, 25}, "???", DesignFont("Comic Sans MS", 21, true),
                         Qt::black);
    LRuchVal->setShadowColor(QGuiApplication::palette().color(QPalette::Disabled, QPalette::WindowText));
    LRuchVal->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    BtnNext = MakeButton(this, "BtnNext", {860, 65, 107, 37}, ">>>", "Ponów Ruch!");
    BtnNext->setEnabled(false);
    for (TQVPngButton* b : {BtnRestart, BtnHide2, BtnBack, BtnNext}) {
        b->setFont(ButtonFont());
        b->setFontColor(Qt::blue);
    }

    BtnClose = MakeButton(this, "BtnClose", {969, 16, 33, 35}, "", "Wyłącz gre :-(");
    BtnClose->OnClick = [this](QObject* s) { BtnCloseClick(s); };
    BtnFullscreen = MakeButton(this, "BtnFullscreen", {923, 16, 36, 35}, "", "Obraz na całym ekranie");
    BtnFullscreen->setButtonStyle(TQVPngButton::btSpeed);
    BtnFullscreen->OnClick = [this](QObject* s) { BtnFullscreenClick(s); };
    BtnHide = MakeButton(this, "BtnHide", {881, 16, 34, 35}, "", "Schowaj się bo idzie szef !");
    BtnHide->OnClick = [this](QObject* s) { BtnHide2Click(s); };

    const struct {
        TQVPngButton** button;
        const char* name;
        QRect bounds;
        const char* hint;
        void (TForm1::*click)(QObject*);
    } levels[] = {
        {&BtnLevel1,
         "BtnLevel1",
         {123, 700, 31, 30},
         "Poziom Normalny (7 kolorów kulek)",
         &TForm1::BtnLevel1Click},
        {&BtnLevel2,
         "BtnLevel2",
         {83, 700, 34, 31},
         "Poziom Średni (5 kolorów kulek)",
         &TForm1::BtnLevel2Click},
        {&BtnLevel3,
         "BtnLevel3",
         {46, 700, 31, 30},
         "Poziom dla Dzieci (3 kolory Kulek)",
         &TForm1::BtnLevel3Click},
    };
    for (const auto& l : levels) {
        TQVPngButton* b = MakeButton(this, l.name, l.bounds, "", l.hint);
        b->setButtonStyle(TQVPngButton::btSpeed);
        b->OnClick = [this, click = l.click](QObject* s) { (this->*click)(s); };
        *l.button = b;
    }
    BtnLevel2->setDown(true);

    BtnUserChange = MakeButton(this, "BtnUserChange", {279, 660, 148, 94}, "Zmień Gracza", "Teraz Ty zagraj");
    BtnUserChange->setFont(ButtonFont());
    BtnUserChange->setFontColor(Qt::black);
    // BtnUserChange and BtnSetting open the player and settings windows; they are wired
    // once those windows have their controls, so that no click leads to an empty window.

    // The score-list modes: latching, framed, each with its mode in the tag.
    const struct {
        TQVPngButton** button;
        const char* name;
        QRect bounds;
        const char* caption;
        const char* hint;
        int tag;
        int fontPixels;
    } lists[] = {
        {&BtnListOne,
         "BtnListOne",
         {142, 260, 74, 21},
         "One",
         "Po naciśnięciu tego klawisza na liście wyników bedziesz widział tylko swoje wyniki.",
         3,
         12},
        {&BtnListALL,
         "BtnListALL",
         {76, 260, 61, 21},
         "ALL",
         "Po naciśnięciu tego klawisza na liście wyników bedziesz widział wyniki wszystkich graczy z Twojego "
         "komputera.",
         2,
         13},
        {&BtnListOnline,
         "BtnListOnline",
         {10, 260, 61, 21},
         "Online",
         "Zobacz liste wyników wszystkich graczy na świecie!",
         1,
         13},
    };
    for (const auto& l : lists) {
        TQVPngButton* b = MakeButton(this, l.name, l.bounds, l.caption, l.hint);
        b->setTextPosition(TQVPngButton::tpNone); // the pictures carry these two modes' signs
        b->setBorder(true);
        b->setButtonStyle(TQVPngButton::btSpeed);
        b->setTransparent(false);
        b->setTag(l.tag);
        b->setFont(DesignFont("Comic Sans MS", l.fontPixels, true));
        b->setFontColor(Qt::black);
        *l.button = b;
    }
    BtnListOne->setTextPosition(TQVPngButton::tpOnGlyph);
    BtnListOne->setDown(true);
    BtnListOnline->setTransparent(true);

    ImageStart = new TImage(this, QStringLiteral("ImageStart"));
    ImageStart->setBounds(326, 648, 405, 45);
    ImageStart->GetPicture().loadFromFile(QStringLiteral(":/images/ImageStart.png"));
    ImageStart->hide();

    ImageQuad = new TImage(this, QStringLiteral("ImageQuad"));
    ImageQuad->setBounds(304, 648, 58, 59);
    ImageQuad->GetPicture().loadFromFile(QStringLiteral(":/images/ImageQuad.png"));
    ImageQuad->hide();

    LOnline = MakeLabel(this, "LOnline", {16, 535, 141, 19}, "Liczba osób Online: 1",
                        DesignFont("Comic Sans MS", 13, true), Qt::black);
    LOnline->hide();

    ImageScore = new TImage(this, QStringLiteral("ImageScore"));
    ImageScore->setBounds(13, 300, 190, 230);
    ImageScore->setHint(QStringLiteral("Kliknij aby zobaczyć miedzynarodową listę wyników"));
    ImageScore->setTransparent(true);
    ImageScore->setCursor(Qt::PointingHandCursor);

    BtnSetting = MakeButton(this, "BtnSetting", {20, 571, 168, 51}, "Ustawienia", "Zmień ustawienia gry");
    BtnSetting->setFontColor(kWindowFontColor); // the window's own type

    // Hand cursors and opaque faces: opaque buttons fill their rectangle, and their
    // pictures carry the window picture beneath them.
    for (TQVPngButton* b :
         {BtnClose, BtnFullscreen, BtnHide, BtnLevel1, BtnLevel2, BtnLevel3, BtnUserChange, BtnSetting}) {
        b->setCursor(Qt::PointingHandCursor);
        b->setTransparent(false);
    }

    // The hidden developer controls that the move log and the board size read.
    LWsp = new TLabel(this, QStringLiteral("LWsp"));
    LWsp->setBounds(808, 546, 49, 15);
    LWsp->setCaption(QStringLiteral("Pozycja: "));
    LWsp->hide();
    m_game.MoveTagSource = LWsp->Caption();

    EKol = new TJvSpinEdit(this, QStringLiteral("EKol"), 18, 3, 20);
    EKol->setGeometry(878, 456, 49, 20);
    EKol->hide();
    ERow = new TJvSpinEdit(this, QStringLiteral("ERow"), 12, 3, 12);
    ERow->setGeometry(878, 480, 49, 20);
    ERow->hide();

    CreateSurface();

    Lista = new TStringGrid(this, QStringLiteral("Lista"), 4, 10);
    Lista->setBounds(19, 299, 190, 230);
    Lista->hide();

    ZmienGraf = MakeTimer(this, "ZmienGraf", 100, false);
    connect(ZmienGraf, &QTimer::timeout, this, &TForm1::ZmienGrafTimer);
    TimerZnikaj = MakeTimer(this, "TimerZnikaj", 10, false);
    connect(TimerZnikaj, &QTimer::timeout, this, &TForm1::TimerZnikajTimer);
    TimerPodpowiedz = MakeTimer(this, "TimerPodpowiedz", 1500, false);
    connect(TimerPodpowiedz, &QTimer::timeout, this, &TForm1::TimerPodpowiedzTimer);
    TimerPodpowiedz->start();
}
