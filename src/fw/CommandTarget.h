#pragma once

#include <vector>

namespace fw {

// What a control or a menu sends to the window that handles it.
enum class Notify {
    Clicked,        // push button, check box
    DoubleClicked,  // list box
    Changed,        // edit box: text changed by the user; table: a switch cell asked to change
    SelChanged,     // table: the user moved to another row
    Command,        // menu item or shortcut key
};

// One entry of a class's table: (control or command id, event) -> member handler.
template <class T>
struct NotifyEntry {
    int id;
    Notify event;
    void (T::*handler)();
};

template <class T>
using NotifyMap = std::vector<NotifyEntry<T>>;

// What one table row listens for.
struct Binding {
    int id;
    Notify event;
};

// Anything that can handle notifications and commands: windows, dialogs, the document and the
// application. Commands travel form -> document -> frame -> application until one handles it.
class CommandTarget {
public:
    virtual ~CommandTarget() = default;

    // Runs the handler for (id, event); false when this target has none.
    virtual bool OnNotify(int id, Notify event) {
        (void)id;
        (void)event;
        return false;
    }
    virtual bool HasHandler(int id, Notify event) const {
        (void)id;
        (void)event;
        return false;
    }
    // Every row of the target's tables, so that a window can check them against its template.
    virtual std::vector<Binding> Bindings() const { return {}; }
};

// Adds a class's own table in front of its base's: declare
//   static const fw::NotifyMap<CMyDlg> kNotifications;
// and derive from fw::Mapped<CMyDlg, fw::Dialog>.
template <class Derived, class Base>
class Mapped : public Base {
public:
    using Base::Base;

    bool OnNotify(int id, Notify event) override {
        for (const auto& entry : Derived::kNotifications) {
            if (entry.id == id && entry.event == event) {
                (static_cast<Derived*>(this)->*entry.handler)();
                return true;
            }
        }
        return Base::OnNotify(id, event);
    }
    bool HasHandler(int id, Notify event) const override {
        for (const auto& entry : Derived::kNotifications) {
            if (entry.id == id && entry.event == event)
                return true;
        }
        return Base::HasHandler(id, event);
    }
    std::vector<Binding> Bindings() const override {
        std::vector<Binding> rows = Base::Bindings();
        for (const auto& entry : Derived::kNotifications)
            rows.push_back({entry.id, entry.event});
        return rows;
    }
};

}  // namespace fw
