#pragma once

#include <string>

namespace fw {

class Window;
class Control;

enum class Exchange { Take, Show };

// One data exchange between a window's controls and its members. Controls are bound by id and
// kind on the first exchange; a wrong id or kind throws std::logic_error there, once.
class DataExchange {
public:
    DataExchange(Window& window, Exchange direction) : window_(window), direction_(direction) {}

    Exchange Direction() const { return direction_; }

    template <class T>
    void Control(int id, T*& member);
    // Whole text of an edit box or static text. Showing leaves a control whose text is
    // already the value untouched.
    void Text(int id, std::string& value);
    // Check box: taking gives 1 when checked, 0 when not; showing a value outside 0..2 first
    // sets it to 0.
    void Check(int id, int& value);

private:
    Window& window_;
    Exchange direction_;
};

}  // namespace fw

#include "fw/Window.h"

template <class T>
void fw::DataExchange::Control(int id, T*& member) {
    member = &window_.Item<T>(id);
}
