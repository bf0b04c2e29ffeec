#pragma once

#include "platform/gui/widgets/Form.h"
#include "platform/core/Picture.h"
#include "platform/gui/widgets/PropertyGrid.h"

#include <QImage>
#include <QPointer>
#include <QSet>
#include <QString>

#include <optional>

class MouseHook;
class QComboBox;
class QPushButton;
class QScrollArea;
class QSplitter;
class TComboBoxEx;
class TEdit;
class TImage;
class TJvBevel;
class TLabel;
class TListBox;
class TMemo;
class TPanel;
class TStaticText;
class TStringGrid;

/// The skin editor's one window: the skin list, property grid, control list and save area
/// in a column at the right, and the work area with full-size mock-ups of the game's three
/// big windows and the message texts, hidden until a skin is chosen.
class TFormEdytor : public TForm {
    Q_OBJECT
public:
    TFormEdytor();
    ~TFormEdytor() override;

    void FormCreate() override;

    /// A skin was chosen in ListSkin, by the mouse or the keyboard.
    void ListSkinClick(QObject* Sender);
    /// Lists the controls of one mock-up panel in ComboComp and lets them be selected and dragged.
    void ListSkinClick2(QWidget* Panel);
    /// Reads the chosen skin.
    virtual void WczytajSkorke();
    void ButtonSaveClick(QObject* Sender);

    void CompMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void CompMouseMove(QObject* Sender, Qt::MouseButtons Buttons, Qt::KeyboardModifiers Shift, int X, int Y);
    void CompMouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    /// Shows the control in the property grid.
    void ShowInInspector(QObject* Control);
    /// Which properties the grid shows.
    void JInspBeforeItemCreate(const QString& Name, bool& Create);
    /// Picture rows get an edit button and are not typed into.
    void JInspAfterItemCreate(TJvInspector::Row& Row);
    /// A picture row's edit button: loads a chosen file into the selected control's picture.
    void JInspItemEdit(const QString& Name, const QString& Value);
    /// The author picked a control by name.
    void ComboCompChange(QObject* Sender);
    /// A settings list box was entered: selected as a left press on it would.
    void BallsListEnter(QObject* Sender);
    /// The control the property grid shows; none before the first selection.
    QObject* InspectedControl() const { return m_inspected; }

    /// Snaps the board frame to whole cells and rebuilds the preview under it.
    void BoardResize(QObject* Sender);
    /// Draws the sample score list into ImageScore.
    void PokazListe();
    void ListaDrawCell(QObject* Sender, int ACol, int ARow, const QRect& Rect);

    /// The folder of the skins, ending in '/'.
    QString SkinsFolder;
    /// The folder of the skin loaded last, ending in '/'; empty before the first load.
    QString CurrentSkinFolder;

    /// A press on a mock-up control started a drag that no event has ended yet.
    bool Dragging = false;
    int DragOriginX = 0;
    int DragOriginY = 0;

    // The right column.
    QSplitter* Splitter1 = nullptr;
    TPanel* Panel1 = nullptr;
    QSplitter* JvxSplitter1 = nullptr;
    QSplitter* JvxSplitter2 = nullptr;
    TStaticText* StaticText1 = nullptr;
    TListBox* ListSkin = nullptr;
    /// The property grid: the selected control's properties.
    TJvInspector* JInsp = nullptr;
    QComboBox* ComboComp = nullptr;
    TLabel* Label2 = nullptr;
    TEdit* EDEditAutor = nullptr;
    TLabel* Label1 = nullptr;
    TEdit* EDSkinSelect = nullptr;
    QPushButton* ButtonSave = nullptr;

    // The work area.
    TPanel* EDPanel = nullptr;
    QScrollArea* JvScrollBox1 = nullptr;
    TPanel* PanelMain = nullptr;
    TPanel* PanelUser = nullptr;
    TPanel* PanelSetting = nullptr;
    TPanel* Panel5 = nullptr;
    TLabel* Label3 = nullptr;
    TMemo* MemoKom = nullptr;

    // Mock-up controls the editor itself works with.
    TImage* ImageBgn = nullptr;
    TImage* ImageQuad = nullptr;
    TImage* ImageScore = nullptr;
    TJvBevel* Board = nullptr;
    TImage* ImageBoard = nullptr;
    TStringGrid* Lista = nullptr;
    TComboBoxEx* ECountry = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Where the picture dialogs open: the chosen skin's folder, else the skins folder.
    QString PictureFolder() const;
    /// A picture file the author chose, read once.
    struct ChosenPicture {
        QString file;
        Picture::Format format;
        QByteArray bytes;
    };
    /// Asks for a picture file of the filter's kinds for `control` (a PNG one with `png`, else
    /// of the kind its extension names); nothing when cancelled. A file that is not a regular
    /// file, or a picture larger than the editor reads or than a skin may give `control`,
    /// raises EFileError before its pixels are decoded.
    std::optional<ChosenPicture> ChoosePicture(const QString& filter, const QWidget* control, bool png);
    /// The mock-ups of the game's main, player and settings windows: what a skin dresses.
    QList<QWidget*> MockupPanels() const;
    void CreateRightColumn(QSplitter* splitter);
    void CreateWorkArea(QWidget* holder);
    void CreateMessagesPanel();
    void CreateMockups();
    void BuildMainMockup();
    void FillSampleList();
    void BuildBoardPreview();
    /// Paints the background control in its stead; false leaves the painting to it.
    bool PaintBoardBackground(const QPaintEvent* event);

    MouseHook* m_compMouse = nullptr;
    /// The lines of the skin read last, and its folder: a save carries what the mock-ups do
    /// not show of it. Empty when no skin was read whole.
    QStringList m_loadedLines;
    QString m_loadedFolder;
    QPointer<QObject> m_inspected;
    /// The settings list boxes, selected when entered.
    QSet<QObject*> m_enterWatched;
    /// What the score grid's cells are drawn on.
    QImage m_gridCanvas;
    bool m_inBoardResize = false;
    /// A picture the board preview is made of, as the painter draws it fastest; redone only
    /// when the picture's pixels change, as a drag rebuilds the preview at every step.
    struct DrawReady {
        qint64 key = 0;
        QImage pixels;
        const QImage& of(const QImage& source);
    };
    DrawReady m_boardBackground;
    DrawReady m_boardCell;
    /// The preview shown before the last one, drawn over by the next.
    QImage m_spareBoardPreview;
};

extern TFormEdytor* FormEdytor;
