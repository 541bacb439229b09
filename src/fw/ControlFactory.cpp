/*
 * Turns one dialog template item into a Qt widget wrapped in a Control, and reports the user's
 * actions as (id, event) pairs. Build picks the widget by kind, applies the style bits, connects
 * its signals to a copy of the notify function and lets Place name and position it. The widgets
 * are children of the parent window, which owns them; the Control only points at its widget. Radio
 * buttons also share state across the window: a property marks those that are tab stops, one
 * function moves the single tab stop to the checked one, and one event filter handles the arrows.
 * Sends must agree with the connections Build makes.
 */
#include "fw/ControlFactory.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "fw/DialogUnits.h"
#include "fw/ListBox.h"
#include "fw/QtText.h"
#include "fw/Table.h"
#include "fw/TableModel.h"
#include "fw/TableView.h"

namespace fw {
namespace {

constexpr int kIconPixels = 32;
// Records the template's tab-stop style on a radio button. Its focus policy cannot serve as the
// record, because TabToTheChecked keeps changing it.
constexpr const char* kTabStopProperty = "fwTabStop";

// True when at least one bit of `style` is set in the item.
bool Has(const res::ControlTemplate& item, unsigned style) {
    return (item.style & style) != 0;
}

// StrongFocus takes the focus by Tab and by click, ClickFocus by click alone, so a control without
// the tab-stop style can still be reached with the mouse.
Qt::FocusPolicy FocusPolicy(const res::ControlTemplate& item) {
    return Has(item, res::kTabStop) ? Qt::StrongFocus : Qt::ClickFocus;
}

QLabel* StaticText(const res::ControlTemplate& item, QWidget* parent) {
    // Plain text: "&" is an ordinary character in a static text.
    auto* label = new QLabel(parent);
    // Left to itself, a QLabel guesses the format and would render text that looks like HTML as
    // markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(DisplayText(item.text));
    label->setAlignment((Has(item, res::kCenter) ? Qt::AlignHCenter : Qt::AlignLeft) |
                        Qt::AlignTop);
    label->setWordWrap(Has(item, res::kWrap));
    return label;
}

TableView* MakeTableView(const res::ControlTemplate& item, QWidget* parent,
                         TableView::NotifyFn notify) {
    auto* table = new TableView(parent, std::move(notify));
    // setModel does not take ownership; the table as parent is what deletes the model.
    table->setModel(new TableModel(table));
    // No key or click opens one of Qt's own cell editors.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setWordWrap(false);
    // Tab goes on to the next control, as in every dialog; the arrows move among the cells.
    table->setTabKeyNavigation(false);
    table->setFrameShape(Has(item, res::kBorder) ? QFrame::StyledPanel : QFrame::NoFrame);
    table->setVerticalScrollBarPolicy(Has(item, res::kVScroll) ? Qt::ScrollBarAsNeeded
                                                               : Qt::ScrollBarAlwaysOff);
    table->setFocusPolicy(FocusPolicy(item));
    // Rows of one line each: a report of many rows scrolls without measuring every one.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // One text line plus 4 pixels: a font 16 pixels high gives rows of 20.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 4);
    return table;
}

// The radio buttons of a window that are tab stops, in template order.
QList<QRadioButton*> TabStopRadios(QWidget* window) {
    QList<QRadioButton*> radios;
    for (QRadioButton* radio : window->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
        if (radio->property(kTabStopProperty).toBool())
            radios.append(radio);
    }
    return radios;
}

// The radio buttons of a window are one tab stop, as on the original platform: Tab lands on
// the checked one (the first while none is); the others take the focus by mouse or by arrow.
void TabToTheChecked(QWidget* window) {
    const QList<QRadioButton*> radios = TabStopRadios(window);
    if (radios.isEmpty())
        return;
    // Stays the stop if no button turns out to be checked.
    QRadioButton* stop = radios.constFirst();
    for (QRadioButton* radio : radios) {
        if (radio->isChecked())
            stop = radio;
    }
    // With A, B and C as tab stops and B checked, B gets StrongFocus and the other two ClickFocus.
    // Radio buttons without the tab-stop style are not in the list and keep the policy Build gave
    // them.
    for (QRadioButton* radio : radios)
        radio->setFocusPolicy(radio == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

// An arrow key on a radio button moves to the next enabled one, or the one before, and
// checks it, as a click would.
class RadioArrows final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        // Arrows on the numeric keypad carry KeypadModifier, so it is ignored; with Shift, Ctrl or
        // Alt held the key is left to Qt.
        if ((key->modifiers() & ~Qt::KeypadModifier) != 0)
            return false;
        int step = 0;
        if (key->key() == Qt::Key_Down || key->key() == Qt::Key_Right)
            step = 1;
        else if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Left)
            step = -1;
        // The cast holds because HandleArrows installs this filter on radio buttons only.
        auto* radio = static_cast<QRadioButton*>(watched);
        const QList<QRadioButton*> radios = TabStopRadios(radio->parentWidget());
        const qsizetype at = radios.indexOf(radio);
        // Other keys, and radio buttons that are not tab stops, go on to Qt's normal handling.
        if (step == 0 || at < 0)
            return false;
        for (qsizetype i = 1; i < radios.size(); ++i) {
            // Adding size * i keeps the sum from going negative, so the search wraps both ways.
            // With three buttons, at 0 and step -1, i = 1 gives (0 - 1 + 3) % 3 = 2 and i = 2
            // gives (0 - 2 + 6) % 3 = 1. The loop stops short of i = 3, which would be the
            // starting button.
            QRadioButton* next = radios[(at + step * i + radios.size() * i) % radios.size()];
            if (next->isEnabled()) {
                next->setFocus(Qt::TabFocusReason);
                // click() emits clicked, so the window is notified, and the change of state makes
                // this button the tab stop.
                next->click();
                break;
            }
        }
        // The key is consumed even when no other button is enabled, so that Qt's own arrow
        // handling does not act on it as well.
        return true;
    }
};

void HandleArrows(QRadioButton* radio, QWidget* window) {
    constexpr const char* kName = "fwRadioArrows";
    // One filter serves all the radio buttons of a window. RadioArrows has no Q_OBJECT, so it is
    // looked up by object name and not by type.
    QObject* arrows = window->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly);
    if (arrows == nullptr) {
        arrows = new RadioArrows(window);
        arrows->setObjectName(kName);
    }
    radio->installEventFilter(arrows);
}

QLabel* Icon(QWidget* parent) {
    auto* label = new QLabel(parent);
    // Shows the application's window icon, whatever the template item says.
    label->setPixmap(QApplication::windowIcon().pixmap(kIconPixels, kIconPixels));
    return label;
}

}  // namespace

// Names the widget after its id (101 becomes "control101") and converts the template's dialog
// units to pixels. Returns the widget so that Build can pass it straight to the wrapper.
QWidget* ControlFactory::Place(QWidget* widget, const res::ControlTemplate& item) const {
    widget->setObjectName(QStringLiteral("control%1").arg(item.id));
    widget->setGeometry(units_.ToPixels(item.x, item.y, item.cx, item.cy));
    return widget;
}

bool ControlFactory::Sends(const res::ControlTemplate& item, Notify event) {
    // Every kind is listed, so that a new one cannot be left out of the check.
    switch (item.kind) {
        case res::ControlKind::PushButton:
        case res::ControlKind::DefPushButton:
        case res::ControlKind::AutoCheckBox:
        case res::ControlKind::AutoRadioButton:
            return event == Notify::Clicked;
        case res::ControlKind::Edit:
            return event == Notify::Changed;
        case res::ControlKind::ListBox:
            // The same condition under which Build connects the double click.
            return event == Notify::DoubleClicked && Has(item, res::kNotify);
        case res::ControlKind::Table:
            return event == Notify::Changed || event == Notify::SelChanged;
        // Build connects nothing for these kinds.
        case res::ControlKind::Static:
        case res::ControlKind::GroupBox:
        case res::ControlKind::Icon:
            break;
    }
    return false;
}

std::unique_ptr<Control> ControlFactory::Build(const res::ControlTemplate& item) const {
    const int id = item.id;
    // The lambdas capture this copy and the id by value, so they do not depend on the factory
    // after Build returns. Whatever the function itself refers to must last as long as the
    // widgets.
    const NotifyFn notify = notify_;
    switch (item.kind) {
        case res::ControlKind::PushButton:
        case res::ControlKind::DefPushButton: {
            auto* button = new QPushButton(ToQt(item.text), &parent_);
            // The window decides what Enter presses.
            button->setAutoDefault(false);
            button->setDefault(item.kind == res::ControlKind::DefPushButton);
            button->setFocusPolicy(FocusPolicy(item));
            QObject::connect(button, &QPushButton::clicked,
                             [notify, id] { notify(id, Notify::Clicked); });
            return std::make_unique<Button>(id, Place(button, item));
        }
        case res::ControlKind::AutoCheckBox: {
            auto* box = new QCheckBox(ToQt(item.text), &parent_);
            box->setFocusPolicy(FocusPolicy(item));
            // clicked, unlike toggled, is not emitted by setChecked, so SetCheck from the program
            // does not notify.
            QObject::connect(box, &QCheckBox::clicked,
                             [notify, id] { notify(id, Notify::Clicked); });
            return std::make_unique<CheckBox>(id, Place(box, item));
        }
        case res::ControlKind::AutoRadioButton: {
            auto* radio = new QRadioButton(ToQt(item.text), &parent_);
            radio->setFocusPolicy(FocusPolicy(item));
            // Must be set before TabToTheChecked runs, which finds the buttons by this property.
            radio->setProperty(kTabStopProperty, Has(item, res::kTabStop));
            QWidget* window = &parent_;
            // toggled also fires when the program changes the state, so the tab stop follows
            // SetCheck too. Moving the check fires it on both the old and the new button; each
            // call works everything out afresh, so the last one leaves the right result.
            QObject::connect(radio, &QRadioButton::toggled, [window] { TabToTheChecked(window); });
            // Run for each new button, so the window has its one stop even before any button is
            // checked.
            TabToTheChecked(window);
            HandleArrows(radio, window);
            QObject::connect(radio, &QRadioButton::clicked,
                             [notify, id] { notify(id, Notify::Clicked); });
            return std::make_unique<CheckBox>(id, Place(radio, item));
        }
        case res::ControlKind::Table: {
            TableView* table =
                MakeTableView(item, &parent_, [notify, id](Notify event) { notify(id, event); });
            return std::make_unique<Table>(id, Place(table, item));
        }
        case res::ControlKind::Edit: {
            auto* edit = new QLineEdit(&parent_);
            edit->setFrame(Has(item, res::kBorder));
            edit->setFocusPolicy(FocusPolicy(item));
            // Only the user's changes notify; texts the program sets do not.
            QObject::connect(edit, &QLineEdit::textEdited,
                             [notify, id] { notify(id, Notify::Changed); });
            return std::make_unique<Edit>(id, Place(edit, item));
        }
        case res::ControlKind::Static:
            return std::make_unique<Static>(id, Place(StaticText(item, &parent_), item));
        case res::ControlKind::GroupBox: {
            // The box is only a frame with a title: the controls drawn within it are also children
            // of parent_. Radio buttons exclude one another by parent, so two group boxes do not
            // make two independent sets.
            auto* group = new QGroupBox(ToQt(item.text), &parent_);
            group->setFocusPolicy(Qt::NoFocus);
            return std::make_unique<Static>(id, Place(group, item));
        }
        case res::ControlKind::Icon: {
            QWidget* icon = Place(Icon(&parent_), item);
            // An icon control takes the size of its icon, not the template's.
            icon->resize(kIconPixels, kIconPixels);
            return std::make_unique<Static>(id, icon);
        }
        case res::ControlKind::ListBox: {
            auto* list = new QListWidget(&parent_);
            // Only records the style; Qt's own sorting is not switched on.
            list->setProperty(kSortedProperty, Has(item, res::kSorted));
            list->setFrameShape(Has(item, res::kBorder) ? QFrame::StyledPanel : QFrame::NoFrame);
            list->setVerticalScrollBarPolicy(Has(item, res::kVScroll) ? Qt::ScrollBarAsNeeded
                                                                      : Qt::ScrollBarAlwaysOff);
            list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            list->setSelectionMode(QAbstractItemView::SingleSelection);
            // Lets Qt measure one entry and use its size for the rest.
            list->setUniformItemSizes(true);
            list->setFocusPolicy(FocusPolicy(item));
            // Keep in step with the ListBox case of Sends.
            if (Has(item, res::kNotify)) {
                QObject::connect(list, &QListWidget::itemDoubleClicked,
                                 [notify, id] { notify(id, Notify::DoubleClicked); });
            }
            return std::make_unique<ListBox>(id, Place(list, item));
        }
    }
    // Reached only for a kind outside the enumerators above; the caller then gets no control.
    return nullptr;
}

}  // namespace fw
