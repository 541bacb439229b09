#pragma once

#include <functional>
#include <memory>

#include "fw/CommandTarget.h"
#include "fw/Controls.h"
#include "res/Templates.h"

class QWidget;

namespace fw {

class DialogUnits;

// A list box whose entries are kept in order, ignoring case.
inline constexpr const char* kSortedProperty = "fwSorted";

// Builds the widget of one template control inside `parent` and wires its user actions to
// `notify` (id, event).
class ControlFactory {
public:
    using NotifyFn = std::function<void(int id, Notify event)>;

    ControlFactory(QWidget& parent, const DialogUnits& units, NotifyFn notify)
        : parent_(parent), units_(units), notify_(std::move(notify)) {}

    std::unique_ptr<Control> Build(const res::ControlTemplate& item) const;

    // Whether the control that Build makes of `item` ever sends `event`.
    static bool Sends(const res::ControlTemplate& item, Notify event);

private:
    QWidget* Place(QWidget* widget, const res::ControlTemplate& item) const;

    QWidget& parent_;
    const DialogUnits& units_;
    NotifyFn notify_;
};

}  // namespace fw
