/*
 * Builds a window's widgets from its template and carries their notifications to OnNotify. Create
 * checks the bindings, makes the outer widget and has the factory build each control with a
 * callback to Dispatch. Keys come in through WindowEvents and end in a button click or in
 * Dispatch. UpdateData raises exchangeDepth_ while it runs, and Dispatch drops whatever arrives in
 * that time.
 */
#include "fw/Window.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QWidget>
#include <algorithm>

#include "fw/ControlFactory.h"
#include "fw/DataExchange.h"
#include "fw/Dialog.h"
#include "fw/DialogColours.h"
#include "fw/DialogFont.h"
#include "fw/DialogUnits.h"
#include "fw/DialogWidget.h"
#include "fw/FormWidget.h"
#include "fw/QtText.h"
#include "fw/WindowEvents.h"
#include "fw/WindowImage.h"

namespace fw {
namespace {

// Counts a running exchange, also when DoDataExchange throws.
class ExchangeScope {
public:
    // A counter, not a flag, so that an exchange nested in another does not end the suppression
    // early: the depth goes 1, 2, 1, 0.
    explicit ExchangeScope(int& depth) : depth_(depth) { ++depth_; }
    ~ExchangeScope() { --depth_; }
    ExchangeScope(const ExchangeScope&) = delete;
    ExchangeScope& operator=(const ExchangeScope&) = delete;

private:
    int& depth_;
};

}  // namespace

Window::Window(const res::DialogTemplate& layout) : layout_(layout) {}

Window::~Window() = default;

void Window::UpdateData(Exchange direction) {
    const ExchangeScope scope(exchangeDepth_);
    DataExchange dx(*this, direction);
    DoDataExchange(dx);
}

QWidget* Window::Widget() const {
    return widget_.get();
}

bool Window::SaveScreenshot(const std::string& pngPath) const {
    return widget_ != nullptr && SaveWindowImage(*widget_, pngPath);
}

void Window::CheckBindings() const {
    for (const Binding& row : Bindings()) {
        // No template control is looked up for a form's commands; in a dialog such a row goes on
        // to the check below.
        if (row.event == Notify::Command && layout_.kind == res::WindowKind::Form)
            continue;
        // Enter and Esc send these in any dialog, with or without a button of that id.
        if (row.event == Notify::Clicked && (row.id == kIdOk || row.id == kIdCancel) &&
            layout_.kind == res::WindowKind::Dialog)
            continue;
        const auto& controls = layout_.controls;
        const auto item =
            std::find_if(controls.begin(), controls.end(),
                         [&](const res::ControlTemplate& c) { return c.id == row.id; });
        if (item == controls.end() || !ControlFactory::Sends(*item, row.event)) {
            throw std::logic_error("template " + std::to_string(layout_.id) + ": the row for " +
                                   std::to_string(row.id) +
                                   " names no control that sends its event");
        }
    }
}

void Window::Create(QWidget* parent) {
    // Comes first so that a throw leaves widget_ and controls_ as they were.
    CheckBindings();
    const QFont font = TemplateFont(layout_.fontName, layout_.pointSize);
    // The units are derived from the font, so the window's size and its controls scale with the
    // font set on it.
    const DialogUnits units(font);
    std::unique_ptr<QWidget> widget;
    if (layout_.kind == res::WindowKind::Dialog) {
        widget = std::make_unique<DialogWidget>(*this, parent);
        widget->setWindowTitle(ToQt(layout_.caption));
        if (const auto palette = DialogPalette())
            widget->setPalette(*palette);
    } else {
        widget = std::make_unique<FormWidget>(*this, parent);
    }
    widget->setObjectName(QStringLiteral("template%1").arg(layout_.id));
    widget->setFont(font);
    widget->setFixedSize(units.ToPixelsX(layout_.cx), units.ToPixelsY(layout_.cy));

    controls_.clear();
    const ControlFactory factory(*widget, units,
                                 [this](int id, Notify event) { Dispatch(id, event); });
    // Creation order is the tab order: the template's order.
    for (const res::ControlTemplate& item : layout_.controls) {
        std::unique_ptr<Control> control = factory.Build(item);
        // A control without an id cannot be reached through Item, so its Control object is let go
        // here. If an id repeats, the last control takes its place in the map.
        if (item.id != res::kNoId)
            controls_[item.id] = std::move(control);
    }
    // Handed over only once all controls are built; until then Widget() returns what it did
    // before.
    widget_ = std::move(widget);
}

void Window::Dispatch(int id, Notify event) {
    // A notification that comes during an exchange is lost, not queued for later.
    if (exchangeDepth_ > 0)
        return;
    OnNotify(id, event);
}

void WindowEvents::Notify(Window& window, int id, fw::Notify event) {
    window.Dispatch(id, event);
}

void WindowEvents::Enter(Window& window) {
    // Needs a window that Create has built. With no focus widget the cast below gives null, and
    // the default button is looked for.
    QWidget* focus = window.widget_->focusWidget();
    if (auto* button = qobject_cast<QPushButton*>(focus)) {
        button->click();
        return;
    }
    for (const res::ControlTemplate& item : window.layout_.controls) {
        if (item.kind != res::ControlKind::DefPushButton)
            continue;
        const auto found = window.controls_.find(item.id);
        if (found != window.controls_.end()) {
            // A disabled button ignores click(), and the return still follows, so Enter then sends
            // no OK either.
            static_cast<QAbstractButton*>(found->second->Widget())->click();
            return;
        }
    }
    // In a form without a default button, Enter has no effect.
    if (window.layout_.kind == res::WindowKind::Dialog)
        window.Dispatch(kIdOk, fw::Notify::Clicked);
}

void WindowEvents::Cancel(Window& window) {
    window.Dispatch(kIdCancel, fw::Notify::Clicked);
}

}  // namespace fw
