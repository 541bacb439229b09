/*
 * Runs a list box on a QListWidget. Each item carries its entry twice: as display text, and as the
 * original bytes under Qt::UserRole. Reading, sorting and searching use the bytes, so converting
 * text for display does not affect them. Dir fills the list through AddString, and so follows the
 * same sorting rule.
 */
#include "fw/ListBox.h"

#include <QListWidget>
#include <QVariant>

#include "fw/ControlFactory.h"
#include "fw/QtText.h"
#include "platform/AnsiText.h"
#include "platform/DosNamespace.h"

namespace fw {
namespace {

// The cast is unchecked, so the control's widget must be a QListWidget.
QListWidget* List(QWidget* widget) {
    return static_cast<QListWidget*>(widget);
}

// The index must be in range, since item() returns null for any other; callers check it or count
// within the list.
std::string EntryAt(const QListWidget* list, int index) {
    return list->item(index)->data(Qt::UserRole).toByteArray().toStdString();
}

}  // namespace

int ListBox::GetCount() const {
    return List(Widget())->count();
}

// Goes by the selection and not by Qt's current row, which clearSelection leaves in place.
int ListBox::GetCurSel() const {
    const QList<QListWidgetItem*> selected = List(Widget())->selectedItems();
    return selected.isEmpty() ? -1 : List(Widget())->row(selected.front());
}

void ListBox::SetCurSel(int index) {
    QListWidget* list = List(Widget());
    // Any index outside the list, such as -1, removes the selection.
    if (index < 0 || index >= list->count()) {
        list->clearSelection();
        return;
    }
    list->setCurrentRow(index);
}

std::string ListBox::GetText(int index) const {
    const QListWidget* list = List(Widget());
    if (index < 0 || index >= list->count())
        return {};
    return EntryAt(list, index);
}

int ListBox::AddString(const std::string& entry) {
    QListWidget* list = List(Widget());
    int index = list->count();
    if (list->property(kSortedProperty).toBool()) {
        // After every entry that does not sort after it, found by halving.
        int low = 0;
        int high = list->count();
        // Halving needs the entries to be in order already. Adding "b" to "A", "B", "C" tries "B"
        // (low becomes 2), then "C" (high becomes 2), and inserts at 2, after the equal "B".
        while (low < high) {
            const int middle = (low + high) / 2;
            if (LessNoCase{}(entry, EntryAt(list, middle))) {
                high = middle;
            } else {
                low = middle + 1;
            }
        }
        index = low;
    }
    auto* item = new QListWidgetItem(DisplayText(entry));
    item->setData(Qt::UserRole, QByteArray::fromStdString(entry));
    list->insertItem(index, item);
    return index;
}

void ListBox::DeleteString(int index) {
    QListWidget* list = List(Widget());
    if (index < 0 || index >= list->count())
        return;
    // The platform's list keeps the selection where it was; it does not move it to a neighbour.
    const int selected = GetCurSel();
    // takeItem hands the item over to the caller, so it must be deleted here.
    delete list->takeItem(index);
    list->clearSelection();
    // Entries after the removed one move up: with row 3 selected, deleting row 1 selects row 2.
    // Deleting the selected row leaves nothing selected.
    if (selected >= 0 && selected != index)
        SetCurSel(selected > index ? selected - 1 : selected);
}

void ListBox::ResetContent() {
    List(Widget())->clear();
}

int ListBox::FindStringExact(const std::string& entry) const {
    const QListWidget* list = List(Widget());
    for (int i = 0; i < list->count(); ++i) {
        if (EqualsNoCase(EntryAt(list, i), entry))
            return i;
    }
    return -1;
}

// Adds to what the list already holds, so a caller that wants only the new listing calls
// ResetContent first. The pattern is not used for drives.
void ListBox::Dir(const DosNamespace& dos, Listing listing, const std::string& pattern) {
    std::vector<std::string> entries;
    switch (listing) {
        case Listing::Drives:
            entries = dos.ListDrives();
            break;
        case Listing::Folders:
            entries = dos.ListFolders(pattern);
            break;
        case Listing::Files:
            entries = dos.ListFiles(pattern);
            break;
    }
    QListWidget* list = List(Widget());
    // Holds repainting back until all entries are in.
    list->setUpdatesEnabled(false);
    for (const std::string& entry : entries)
        AddString(entry);
    list->setUpdatesEnabled(true);
}

}  // namespace fw
