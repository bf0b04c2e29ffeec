// The editor's window: its right column and the work area that holds the mock-ups.

#include "editor/FormEdytor.h"

#include "game/designs/Design.h"
#include "game/designs/DesignFactory.h"
#include "editor/MouseHook.h"
#include "platform/gui/ErrorHandler.h"
#include "platform/gui/widgets/Edit.h"
#include "platform/gui/widgets/PropertyGrid.h"
#include "platform/gui/widgets/Label.h"
#include "platform/gui/widgets/ListBox.h"
#include "platform/gui/widgets/Memo.h"
#include "platform/gui/widgets/Panel.h"
#include "platform/gui/widgets/StaticText.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

// The constructor leaves this pointer alone; only the destructor here clears it.
TFormEdytor* FormEdytor = nullptr;

namespace {
const QString kCaption = QStringLiteral("Drubbo - Skin Creator 1.0");
// Starting sizes in pixels; the splitters let the user change them afterwards.
constexpr int kColumnWidth = 200;
constexpr int kSkinListHeight = 152;
constexpr int kSaveAreaHeight = 121;

// The fixed height keeps the label from taking spare room in the save area's layout. The parent
// owns the label.
TLabel* caption(QWidget* parent, const char* name, const char* text) {
    auto* l = new TLabel(parent, QString::fromLatin1(name));
    l->setCaption(QString::fromLatin1(text));
    l->setFixedHeight(16);
    return l;
}
} // namespace

TFormEdytor::TFormEdytor() : TForm(QStringLiteral("FormEdytor")) {
    // A plain framed window, unlike the game's shaped ones.
    setWindowFlags(Qt::Window);
    setWindowTitle(kCaption);
    resize(1260, 786);
    setMinimumSize(600, 450);
    setFont(Designs::font({"MS Sans Serif", 11}));

    // The hook's reports drive selection and dragging. A press shows the control in the grid and
    // stores the point where it was grabbed; a move shifts the control by the distance from that
    // point, so a grab at x 10 with the pointer now at x 14 moves it 4 pixels right; a release
    // ends the drag.
    m_compMouse = new MouseHook(this);
    m_compMouse->OnMouseDown = [this](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
        CompMouseDown(s, b, m, x, y);
    };
    m_compMouse->OnMouseMove = [this](QObject* s, Qt::MouseButtons b, Qt::KeyboardModifiers m, int x, int y) {
        CompMouseMove(s, b, m, x, y);
    };
    m_compMouse->OnMouseUp = [this](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
        CompMouseUp(s, b, m, x, y);
    };

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    layout->addWidget(Splitter1);
    // The work area's place stays when the work area itself is hidden.
    auto* holder = new QWidget(Splitter1);
    CreateWorkArea(holder);
    // Must follow the creation of the holder: a splitter takes its children in the order they are
    // created, and the calls below go by index, 0 for the work area and 1 for this column.
    CreateRightColumn(Splitter1);
    // Extra width goes to the work area when the window grows, while the column keeps its own.
    Splitter1->setStretchFactor(0, 1);
    Splitter1->setStretchFactor(1, 0);
    Splitter1->setCollapsible(0, false);
    Splitter1->setCollapsible(1, false);
    // The resize above has already set the width, so this asks for 1260 - 200 = 1060 pixels for
    // the work area and 200 for the column.
    Splitter1->setSizes({width() - kColumnWidth, kColumnWidth});
    centerOnScreen();
}

TFormEdytor::~TFormEdytor() {
    // Code that tests the global pointer finds null once its window is gone. The comparison keeps
    // the destruction of another instance from clearing it.
    if (FormEdytor == this) FormEdytor = nullptr;
}

void TFormEdytor::CreateRightColumn(QSplitter* splitter) {
    Panel1 = new TPanel(splitter, QStringLiteral("Panel1"));
    auto* column = new QVBoxLayout(Panel1);
    column->setContentsMargins(0, 0, 0, 0);
    JvxSplitter1 = new QSplitter(Qt::Vertical, Panel1);
    JvxSplitter1->setObjectName(QStringLiteral("JvxSplitter1"));
    column->addWidget(JvxSplitter1);

    // Becomes the upper part of JvxSplitter1 by being created first; JvxSplitter2, created later
    // with the same parent, becomes the lower part.
    auto* skins = new QWidget(JvxSplitter1);
    auto* skinsLayout = new QVBoxLayout(skins);
    skinsLayout->setContentsMargins(0, 0, 0, 0);
    skinsLayout->setSpacing(0);
    StaticText1 = new TStaticText(skins, QStringLiteral("StaticText1"));
    StaticText1->setCaption(QStringLiteral(" Select Skin:"));
    StaticText1->setFont(Designs::font({"MS Sans Serif", 11, true}));
    StaticText1->setTransparent(false);
    QPalette grey = StaticText1->palette();
    grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    StaticText1->setPalette(grey);
    StaticText1->setFixedHeight(17);
    ListSkin = new TListBox(skins, QStringLiteral("ListSkin"));
    skinsLayout->addWidget(StaticText1);
    skinsLayout->addWidget(ListSkin);

    // Nesting a second splitter gives the column two movable borders: one under the skin list, and
    // one between the property grid and the save area.
    JvxSplitter2 = new QSplitter(Qt::Vertical, JvxSplitter1);
    JvxSplitter2->setObjectName(QStringLiteral("JvxSplitter2"));
    auto* grid = new QWidget(JvxSplitter2);
    auto* gridLayout = new QVBoxLayout(grid);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->setSpacing(0);
    JInsp = new TJvInspector(grid);
    JInsp->setObjectName(QStringLiteral("JInsp"));
    // The filter answers through the create reference. It is connected before any control is
    // shown, so the first selection is filtered as well; a name such as GlyphUp passes because it
    // contains "Glyph".
    JInsp->BeforeItemCreate = [this](const QString& name, bool& create) {
        JInspBeforeItemCreate(name, create);
    };
    // The row comes by reference because picture rows get their flags changed in place.
    JInsp->AfterItemCreate = [this](TJvInspector::Row& row) { JInspAfterItemCreate(row); };
    JInsp->OnItemEdit = [this](const QString& name, const QString& value) { JInspItemEdit(name, value); };
    ComboComp = new QComboBox(grid);
    ComboComp->setObjectName(QStringLiteral("ComboComp"));
    // The stretch of 1 gives the grid all the height that the control list under it does not need.
    gridLayout->addWidget(JInsp, 1);
    gridLayout->addWidget(ComboComp);

    auto* save = new QWidget(JvxSplitter2);
    auto* saveLayout = new QVBoxLayout(save);
    saveLayout->setContentsMargins(4, 4, 4, 4);
    saveLayout->setSpacing(2);
    Label2 = caption(save, "Label2", "Autor Name:");
    EDEditAutor = new TEdit(save, QStringLiteral("EDEditAutor"));
    Label1 = caption(save, "Label1", "Skin Save as:");
    EDSkinSelect = new TEdit(save, QStringLiteral("EDSkinSelect"));
    ButtonSave = new QPushButton(QStringLiteral("Save"), save);
    ButtonSave->setObjectName(QStringLiteral("ButtonSave"));
    // The order here is the order from top to bottom. The list's type is spelled out because the
    // pointers are of different classes and no common type could be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{Label2, EDEditAutor, Label1, EDSkinSelect, ButtonSave})
        saveLayout->addWidget(w);

    // Uses the window's height, so the constructor must resize before it builds the column. With
    // 786 pixels the skin list asks for 152 and the rest for 634, which the next line divides into
    // 513 for the grid and 121 for the save area.
    JvxSplitter1->setSizes({kSkinListHeight, height() - kSkinListHeight});
    JvxSplitter2->setSizes({height() - kSkinListHeight - kSaveAreaHeight, kSaveAreaHeight});
    JvxSplitter1->setStretchFactor(1, 1);
    JvxSplitter2->setStretchFactor(0, 1);

    // A keyboard choice selects; the current row alone moves when the list merely takes the focus.
    using ErrorHandler::guarded;
    // Selection changes made by code arrive here too, and count as a choice when no mouse button
    // is down.
    connect(ListSkin, &QListWidget::itemSelectionChanged, this, guarded([this] {
                // A press that changes the selection is taken when it is released, as a click.
                if (QGuiApplication::mouseButtons() == Qt::NoButton) ListSkinClick(ListSkin);
            }));
    // Also reports a click on the row already selected, which changes no selection and so never
    // reaches the connection above.
    connect(ListSkin, &QListWidget::clicked, this, guarded([this] { ListSkinClick(ListSkin); }));
    connect(ButtonSave, &QPushButton::clicked, this, guarded([this] { ButtonSaveClick(ButtonSave); }));
    // Only the author's pick: choosing from code raises nothing.
    connect(ComboComp, &QComboBox::activated, this, guarded([this] { ComboCompChange(ComboComp); }));
}

// Nests the panel that is shown and hidden, the scroll area and one tall content widget, on which
// the four panels stand one below another.
void TFormEdytor::CreateWorkArea(QWidget* holder) {
    auto* holderLayout = new QVBoxLayout(holder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    EDPanel = new TPanel(holder, QStringLiteral("EDPanel"));
    holderLayout->addWidget(EDPanel);
    auto* edLayout = new QVBoxLayout(EDPanel);
    edLayout->setContentsMargins(0, 0, 0, 0);
    JvScrollBox1 = new QScrollArea(EDPanel);
    JvScrollBox1->setObjectName(QStringLiteral("JvScrollBox1"));
    JvScrollBox1->setFrameShape(QFrame::NoFrame);
    edLayout->addWidget(JvScrollBox1);

    // Has no parent until setWidget below hands it to the scroll area, which then owns it.
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("JvScrollBox1Content"));
    const struct {
        // A reference to the form's own member, so the loop fills PanelMain and the others
        // directly.
        TPanel*& panel;
        const char* name;
        int top;
    } panels[] = {
        {PanelMain, "PanelMain", 5},
        {PanelUser, "PanelUser", 781},
        {PanelSetting, "PanelSetting", 1557},
        {Panel5, "Panel5", 2331},
    };
    for (const auto& p : panels) {
        p.panel = new TPanel(content, QString::fromLatin1(p.name));
        p.panel->setGeometry(5, p.top, 1024, 768);
    }
    // A scroll area does not resize its widget by default, so the size is worked out here: 1034 x
    // 3104, the last panel's far edges plus a margin of 5.
    content->resize(5 + 1024 + 5, 2331 + 768 + 5);
    // Needs Panel5, which is null until the loop above has run.
    CreateMessagesPanel();
    CreateMockups();
    JvScrollBox1->setWidget(content);
    EDPanel->hide();
}

// Builds the message texts on the last panel. A default list shorter than the limit is taken
// whole, since mid stops at its end.
void TFormEdytor::CreateMessagesPanel() {
    Label3 = new TLabel(Panel5, QStringLiteral("Label3"));
    Label3->setCaption(QStringLiteral("Messages:"));
    Label3->setFont(Designs::font({"Tahoma", 19}));
    Label3->setGeometry(8, 8, 120, 24);
    MemoKom = new TMemo(Panel5, QStringLiteral("MemoKom"));
    MemoKom->setGeometry(8, 40, 828, 297);
    MemoKom->setFont(Designs::font({"Tahoma", 16}));
    // Each message is one line of text; without wrapping it also looks like one, however long it
    // is.
    MemoKom->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The editor keeps the fifteen entries a skin carries.
    MemoKom->setPlainText(Designs::defaultMessages().mid(0, 15).join(QLatin1Char('\n')));
}
