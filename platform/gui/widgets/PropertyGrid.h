#pragma once

#include "platform/gui/ControlEvents.h"

#include <QFlags>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class InspectorEditor;
class QTreeWidget;
class QTreeWidgetItem;

/// The property grid: the properties of objects, each object under a collapsible category
/// row, one row per property sorted by name, edited in place.
///
/// An object's published properties are the Q_PROPERTYs declared by its own classes (Qt's
/// base classes, such as QWidget's geometry or QObject's objectName, are left out) and its
/// dynamic properties. A value the author commits is written through QObject::setProperty at
/// once, then every row reads its value again (a write may change other properties too).
///
/// The current row shows its editor: a spin box for numbers, a list of "False"/"True" or of an
/// enumeration's names, or a line of text for the rest ("#rrggbb" for colours; a line break
/// shows and is typed as "\n"). Colour and font rows have a "..." button that opens the colour
/// or font dialog; any other row flagged iifEditButton has one that raises OnItemEdit.
/// The wheel scrolls the grid, also over the open editor: it never changes a value. A press on
/// the current row's name leaves the keyboard with its editor.
/// A pointer shows as "(T<Class>)" (a PngImage* as "(TPngImage)", a Picture* as "(TPicture)"),
/// a reference to another QObject as that object's name; neither can be typed, and rows of
/// properties without a writer only show their value.
class TJvInspector : public QWidget {
    Q_OBJECT
public:
    enum ItemFlag {
        iifEditButton = 0x1, ///< the row shows a "..." button
        iifEditFixed = 0x2,  ///< the row's text cannot be typed into
    };
    Q_DECLARE_FLAGS(ItemFlags, ItemFlag)

    /// What the hooks see of a row.
    struct Row {
        QString name;           ///< the property's name
        QString displayedValue; ///< e.g. "42", "True", "tpNone", "#000080", "(TFont)", "(TPngImage)"
        ItemFlags flags;        ///< colour rows start with iifEditButton, font rows with both
    };

    explicit TJvInspector(QWidget* parent = nullptr);
    ~TJvInspector() override;

    /// Removes all rows, categories included.
    void Clear();
    /// Shows the published properties of an instance under a category row. Each row is first
    /// offered to BeforeItemCreate, then, once made, to AfterItemCreate.
    void AddComponent(QObject* instance, const QString& category, bool expanded);
    /// Reads every row's value again, e.g. after the object was moved by other means.
    void Refresh();

    /// The names of the rows, in order.
    QStringList rowNames() const;
    /// The first row of that name; nullptr when there is none.
    const Row* row(const QString& name) const;

    /// Called for each row about to be made; setting `create` to false leaves the row out.
    std::function<void(const QString& propertyName, bool& create)> BeforeItemCreate;
    /// Called for each new row; it may change the row's flags.
    std::function<void(Row& row)> AfterItemCreate;
    /// The "..." button of a row without a dialog of its own was pressed.
    GuardedHandler<void(const QString& propertyName, const QString& displayedValue)> OnItemEdit;

private:
    struct Entry;

    void addRow(QTreeWidgetItem* category, QObject* instance, const QByteArray& name);
    Entry* entryOf(const QTreeWidgetItem* item) const;
    void showValue(Entry& entry);
    void openEditor(QTreeWidgetItem* item);
    void closeEditor();
    void commit(Entry& entry, const QString& text);
    void write(Entry& entry, const QVariant& value);
    void pressButton(Entry& entry);

    QTreeWidget* m_tree;
    std::vector<std::unique_ptr<Entry>> m_entries;
    QPointer<InspectorEditor> m_editor;
    QTreeWidgetItem* m_editorItem = nullptr;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TJvInspector::ItemFlags)
