#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "fw/CommandTarget.h"
#include "fw/Controls.h"
#include "res/Templates.h"

class QWidget;

namespace fw {

class DataExchange;
enum class Exchange;

// A window built from a template: its controls are created from the template's data, placed
// in dialog units of the template's font, and reached by id. Notifications from its controls go
// to OnNotify, except while a data exchange runs, when they are dropped.
class Window : public CommandTarget {
public:
    explicit Window(const res::DialogTemplate& layout);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The control of that id and kind; throws std::logic_error if there is none.
    template <class T>
    T& Item(int id) {
        auto found = controls_.find(id);
        T* control = found == controls_.end() ? nullptr : dynamic_cast<T*>(found->second.get());
        if (control == nullptr) {
            throw std::logic_error("template " + std::to_string(layout_.id) + " has no control " +
                                   std::to_string(id) + " of that kind");
        }
        return *control;
    }

    // Runs DoDataExchange in one direction with notifications suppressed.
    void UpdateData(Exchange direction);

    const res::DialogTemplate& Layout() const { return layout_; }
    QWidget* Widget() const;  // for fw and tests only
    // Draws the window (with its frame where it has one) into a PNG file.
    bool SaveScreenshot(const std::string& pngPath) const;

protected:
    virtual void DoDataExchange(DataExchange& dx) { (void)dx; }
    // Builds the widgets; called by the concrete window kinds before they are shown. Throws
    // std::logic_error, before building anything, when a row of the class's tables could never
    // be reached: its id names no control of the template, or the control never sends that
    // event. Commands are reached through the menu, and only a form receives them; in a
    // dialog, Enter and Esc send OK and Cancel.
    void Create(QWidget* parent);

private:
    void CheckBindings() const;
    friend class WindowEvents;
    void Dispatch(int id, Notify event);

    res::DialogTemplate layout_;
    std::unique_ptr<QWidget> widget_;
    std::map<int, std::unique_ptr<Control>> controls_;
    int exchangeDepth_ = 0;
};

}  // namespace fw
