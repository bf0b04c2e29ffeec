/*
 * Shows the published properties of objects as rows of a two-column tree and writes edits back to
 * the objects. AddComponent turns an object into a category whose rows each have an Entry, and the
 * tree item stores that entry's index. Making a row current puts an editor over its value cell;
 * its text goes through commit to write, its button through pressButton, and a completed write
 * rereads the rows. The editor's connections hold plain pointers to entries, so it must be closed
 * before the entries are freed.
 */
#include "platform/gui/widgets/PropertyGrid.h"

#include "platform/gui/Dialogs.h"
#include "platform/gui/ErrorHandler.h"
#include "platform/gui/widgets/PropertyGridEditor.h"
#include "platform/gui/widgets/PropertyGridValues.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLoggingCategory>
#include <QMetaProperty>
#include <QTreeWidget>

#include <algorithm>

Q_LOGGING_CATEGORY(lcInspector, "drubbo.inspector", QtWarningMsg)

using InspectorValues::Kind;

// One row and the property behind it. The instance pointer turns null when the object is deleted,
// and reads and writes then do nothing. The item belongs to the tree and is valid until Clear.
struct TJvInspector::Entry {
    Row row;
    QPointer<QObject> instance;
    QByteArray property;
    InspectorValues::Type type;
    bool writable = true;
    QTreeWidgetItem* item = nullptr;
};

namespace {

constexpr int kRowHeight = 16;
// Width of the name column; the value column stretches over the rest.
constexpr int kDivider = 100;
const QColor kValueColour(0, 0, 128);

/// Qt's own classes are the ones named Q...; the platform's and ours never are.
bool isQtClass(const QMetaObject* meta) {
    // Ends the walk up the base classes: for a TEdit it takes TEdit's own properties and stops at
    // QLineEdit.
    return meta->className()[0] == 'Q';
}

/// The published property names of an instance, sorted as the rows show them.
QList<QByteArray> publishedNames(const QObject* instance) {
    QList<QByteArray> names;
    for (const QMetaObject* meta = instance->metaObject(); meta && !isQtClass(meta);
         meta = meta->superClass())
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
            names << meta->property(i).name();
    // Names starting with '_' are bookkeeping of Qt's or ours (a colour's stored number).
    for (const QByteArray& name : instance->dynamicPropertyNames())
        if (!name.startsWith('_')) names << name;
    // Order ignores case first, then compares bytes, so "Color" comes before "color". Without the
    // second step equal names might not end up side by side, and unique() below removes only
    // neighbours.
    std::sort(names.begin(), names.end(), [](const QByteArray& a, const QByteArray& b) {
        const int byLetters = qstricmp(a.constData(), b.constData());
        return byLetters != 0 ? byLetters < 0 : a < b;
    });
    // A class may publish a property of its base again.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

} // namespace

TJvInspector::TJvInspector(QWidget* parent) : QWidget(parent), m_tree(new QTreeWidget(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tree);

    QFont small = m_tree->font();
    small.setPointSize(8);
    m_tree->setFont(small);
    m_tree->setColumnCount(2);
    m_tree->setHeaderHidden(true);
    m_tree->header()->setStretchLastSection(true);
    m_tree->setColumnWidth(0, kDivider);
    m_tree->setUniformRowHeights(true);
    m_tree->setIndentation(10);
    // The tree's own cell editing stays off; openEditor places the editor instead.
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(m_tree, &QTreeWidget::currentItemChanged, this,
            ErrorHandler::guarded([this](QTreeWidgetItem* current) { openEditor(current); }));
    // A press on the name of the row being edited takes the focus to the tree, where typing goes
    // nowhere; the keyboard stays with that row's editor.
    connect(m_tree, &QTreeWidget::itemPressed, this, ErrorHandler::guarded([this](QTreeWidgetItem* item) {
                if (m_editor && item == m_editorItem) m_editor->setFocus(Qt::MouseFocusReason);
            }));
}

TJvInspector::~TJvInspector() {
    // The tree and the editor outlive this object's members while its children are deleted.
    m_tree->disconnect(this);
    closeEditor();
}

void TJvInspector::Clear() {
    // Must come before the entries are freed, as the editor's connections point into them.
    closeEditor();
    // Entries go first, so that no row can open an editor while the tree empties.
    m_entries.clear();
    m_tree->clear();
}

void TJvInspector::AddComponent(QObject* instance, const QString& category, bool expanded) {
    if (!instance) return;
    // A category item gets no index in its user data, so entryOf finds no entry for it and no
    // editor opens.
    auto* categoryItem = new QTreeWidgetItem(m_tree, {category});
    categoryItem->setFirstColumnSpanned(true);
    categoryItem->setSizeHint(0, QSize(0, kRowHeight));
    QFont bold = m_tree->font();
    bold.setBold(true);
    categoryItem->setFont(0, bold);
    categoryItem->setBackground(0, palette().button());
    for (const QByteArray& name : publishedNames(instance))
        addRow(categoryItem, instance, name);
    categoryItem->setExpanded(expanded);
}

void TJvInspector::addRow(QTreeWidgetItem* category, QObject* instance, const QByteArray& name) {
    bool create = true;
    // The hook can leave a property out before anything is made for it.
    if (BeforeItemCreate) BeforeItemCreate(QString::fromLatin1(name), create);
    if (!create) return;

    auto entry = std::make_unique<Entry>();
    entry->instance = instance;
    entry->property = name;
    // A dynamic property has no index here. Its type is then taken from its present value, and it
    // stays writable.
    const int index = instance->metaObject()->indexOfProperty(name.constData());
    if (index >= 0) {
        const QMetaProperty property = instance->metaObject()->property(index);
        entry->type = InspectorValues::typeOf(property);
        entry->writable = property.isWritable();
    } else {
        entry->type = InspectorValues::typeOf(instance->property(name.constData()));
    }
    entry->row.name = QString::fromLatin1(name);
    entry->row.displayedValue =
        InspectorValues::displayText(entry->type, instance->property(name.constData()));
    if (entry->type.kind == Kind::Color) entry->row.flags = iifEditButton;
    if (entry->type.kind == Kind::Font) entry->row.flags = iifEditButton | iifEditFixed;
    // The tree item is built from the row only after this hook has run. The property itself is
    // still reached by entry->property, not by the row's name.
    if (AfterItemCreate) AfterItemCreate(entry->row);

    entry->item = new QTreeWidgetItem(category, {entry->row.name, entry->row.displayedValue});
    entry->item->setSizeHint(0, QSize(0, kRowHeight));
    entry->item->setForeground(1, kValueColour);
    // The size before the push is the index the entry will get: 0 for the first row, 1 for the
    // next. Entries are only appended or cleared together, so stored indexes stay right.
    entry->item->setData(0, Qt::UserRole, qulonglong(m_entries.size()));
    m_entries.push_back(std::move(entry));
}

void TJvInspector::Refresh() {
    for (const auto& entry : m_entries)
        showValue(*entry);
}

QStringList TJvInspector::rowNames() const {
    QStringList names;
    for (const auto& entry : m_entries)
        names << entry->row.name;
    return names;
}

// Finds the first row of that name, or null; two components may both have a "Left". The pointer
// lasts until Clear, since each entry is allocated on its own and does not move when the list
// grows.
const TJvInspector::Row* TJvInspector::row(const QString& name) const {
    for (const auto& entry : m_entries)
        if (entry->row.name == name) return &entry->row;
    return nullptr;
}

TJvInspector::Entry* TJvInspector::entryOf(const QTreeWidgetItem* item) const {
    if (!item) return nullptr;
    const QVariant index = item->data(0, Qt::UserRole);
    // Also covers a tree that is being emptied: the entries are gone by then, so every stored
    // index is out of range.
    if (!index.isValid() || index.toULongLong() >= m_entries.size()) return nullptr;
    return m_entries[index.toULongLong()].get();
}

void TJvInspector::showValue(Entry& entry) {
    if (!entry.instance) return;
    entry.row.displayedValue =
        InspectorValues::displayText(entry.type, entry.instance->property(entry.property.constData()));
    entry.item->setText(1, entry.row.displayedValue);
    // The open editor is a widget of its own over the cell, so it needs the new text as well.
    if (m_editor && m_editorItem == entry.item) m_editor->setText(entry.row.displayedValue);
}

// Closes the old editor first, so at most one is open. A category or no item at all leaves none.
void TJvInspector::openEditor(QTreeWidgetItem* item) {
    closeEditor();
    Entry* entry = entryOf(item);
    if (!entry) return;
    auto* editor = new InspectorEditor(entry->type, !entry->writable, entry->row.flags.testFlag(iifEditFixed),
                                       entry->row.flags.testFlag(iifEditButton), m_tree);
    QPalette values = editor->palette();
    values.setColor(QPalette::Text, kValueColour);
    editor->setPalette(values);
    editor->setText(entry->row.displayedValue);
    // A value the object refuses, or a failing hook, is an error of this row's edit only.
    connect(editor, &InspectorEditor::committed, this,
            ErrorHandler::guarded([this, entry](const QString& text) { commit(*entry, text); }));
    connect(editor, &InspectorEditor::buttonPressed, this,
            ErrorHandler::guarded([this, entry] { pressButton(*entry); }));
    // The tree takes ownership of the editor here, and removing it from the cell is what disposes
    // of it.
    m_tree->setItemWidget(item, 1, editor);
    m_editor = editor;
    m_editorItem = item;
    editor->focusField();
}

void TJvInspector::closeEditor() {
    if (!m_editor) return;
    // Whatever the old editor still sends belongs to rows that may be gone.
    m_editor->disconnect(this);
    m_editor->hide(); // it is deleted later, once back in the event loop
    if (m_editorItem) m_tree->removeItemWidget(m_editorItem, 1);
    m_editor = nullptr;
    m_editorItem = nullptr;
}

void TJvInspector::commit(Entry& entry, const QString& text) {
    // Text that was not changed writes nothing, so merely visiting a row does not call the
    // object's setter.
    if (text == entry.row.displayedValue) return;
    const std::optional<QVariant> value = InspectorValues::fromText(entry.type, text);
    if (!value) {
        showValue(entry); // back to the value the object holds
        return;
    }
    write(entry, *value);
}

void TJvInspector::write(Entry& entry, const QVariant& value) {
    QObject* instance = entry.instance;
    if (!instance) return;
    // setProperty also returns false when it stores a dynamic property, so only for a declared one
    // does false mean a refusal.
    const bool declared = instance->metaObject()->indexOfProperty(entry.property.constData()) >= 0;
    if (!instance->setProperty(entry.property.constData(), value) && declared)
        qCWarning(lcInspector) << "property" << entry.property << "refused" << value;
    // One write may change other properties too, and a refused value has to give way to the one
    // the object holds.
    Refresh();
}

// Colour and font rows open their own dialog, and no choice means no write. Other rows leave the
// edit to OnItemEdit.
void TJvInspector::pressButton(Entry& entry) {
    QObject* instance = entry.instance;
    if (entry.type.kind == Kind::Color && instance) {
        const QColor current = instance->property(entry.property.constData()).value<QColor>();
        if (const auto colour = Dialogs::chooseColor(this, current)) write(entry, *colour);
    } else if (entry.type.kind == Kind::Font && instance) {
        const QFont current = instance->property(entry.property.constData()).value<QFont>();
        if (const auto font = Dialogs::chooseFont(this, current)) write(entry, *font);
    } else if (OnItemEdit) {
        // The handler may clear the grid, and the entry with it.
        const QString name = entry.row.name;
        const QString value = entry.row.displayedValue;
        OnItemEdit(name, value);
        // Goes through the rows that exist now and does not touch `entry`, which the handler may
        // have freed.
        Refresh();
    }
}
