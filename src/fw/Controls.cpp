#include "fw/Controls.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>

#include "fw/QtText.h"

namespace fw {
namespace {

// A text set as bytes that are not UTF-8 is shown decoded; these properties keep the bytes so
// that reading the untouched text back gives them unchanged.
constexpr const char* kBytesProperty = "fwBytes";
constexpr const char* kShownProperty = "fwShown";

QString ShownText(const QWidget* widget) {
    if (auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (auto* group = qobject_cast<const QGroupBox*>(widget))
        return group->title();
    return {};
}

void Show(QWidget* widget, const QString& text) {
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        group->setTitle(text);
    }
}

}  // namespace

std::string Control::GetText() const {
    const QString shown = ShownText(widget_);
    const QVariant bytes = widget_->property(kBytesProperty);
    if (bytes.isValid() && widget_->property(kShownProperty).toString() == shown)
        return bytes.toByteArray().toStdString();
    return FromQt(shown);
}

void Control::SetText(const std::string& text) {
    const QString shown = DisplayText(text);
    widget_->setProperty(kBytesProperty, QByteArray::fromStdString(text));
    widget_->setProperty(kShownProperty, shown);
    Show(widget_, shown);
}

void Control::EnableWindow(Enable enable) {
    widget_->setEnabled(enable == Enable::Yes);
}

bool Control::IsEnabled() const {
    return widget_->isEnabledTo(widget_->parentWidget());
}

void Control::SetFocus() {
    widget_->setFocus(Qt::OtherFocusReason);
}

bool Control::HasFocus() const {
    // The window's focus control, whether or not the window is the active one right now.
    return widget_->window()->focusWidget() == widget_;
}

void Button::Click() {
    static_cast<QAbstractButton*>(Widget())->click();
}

int CheckBox::GetCheck() const {
    return static_cast<const QAbstractButton*>(Widget())->isChecked() ? 1 : 0;
}

void CheckBox::SetCheck(int state) {
    // A two-state box shows any state but 0 as checked.
    static_cast<QAbstractButton*>(Widget())->setChecked(state != 0);
}

void CheckBox::Click() {
    static_cast<QAbstractButton*>(Widget())->click();
}

}  // namespace fw
