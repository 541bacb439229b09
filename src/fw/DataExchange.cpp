#include "fw/DataExchange.h"

#include <stdexcept>

#include "fw/Controls.h"

namespace fw {
namespace {

fw::Control& TextControl(Window& window, int id) {
    fw::Control& control = window.Item<fw::Control>(id);
    if (dynamic_cast<Edit*>(&control) == nullptr && dynamic_cast<Static*>(&control) == nullptr) {
        throw std::logic_error("template " + std::to_string(window.Layout().id) + " control " +
                               std::to_string(id) + " holds no text to exchange");
    }
    return control;
}

}  // namespace

void DataExchange::Text(int id, std::string& value) {
    fw::Control& control = TextControl(window_, id);
    if (direction_ == Exchange::Take) {
        value = control.GetText();
    } else if (control.GetText() != value) {
        // Setting a box's text moves its caret to the end and clears its undo: a box that
        // already shows the value is left as the user has it.
        control.SetText(value);
    }
}

void DataExchange::Check(int id, int& value) {
    CheckBox& box = window_.Item<CheckBox>(id);
    if (direction_ == Exchange::Take) {
        value = box.GetCheck();
        return;
    }
    if (value < 0 || value > 2)
        value = 0;
    box.SetCheck(value);
}

}  // namespace fw
