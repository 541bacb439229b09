#pragma once

#include <string>

class QWidget;

namespace fw {

enum class Enable { No, Yes };

// A control of a window, reached by its id. Texts are UTF-8 (list entries may also be other
// bytes, such as Shift-JIS words, which are shown decoded and handed back unchanged).
class Control {
public:
    virtual ~Control() = default;
    int Id() const { return id_; }

    std::string GetText() const;
    void SetText(const std::string& text);
    void EnableWindow(Enable enable);
    bool IsEnabled() const;
    void SetFocus();
    bool HasFocus() const;

    QWidget* Widget() const { return widget_; }  // for fw and tests only

protected:
    Control(int id, QWidget* widget) : id_(id), widget_(widget) {}

private:
    int id_;
    QWidget* widget_;
};

class Button : public Control {
public:
    Button(int id, QWidget* widget) : Control(id, widget) {}
    void Click();  // as the user would
};

// A check box, or a radio button, which reads and sets its state the same way.
class CheckBox : public Control {
public:
    CheckBox(int id, QWidget* widget) : Control(id, widget) {}
    int GetCheck() const;  // 1 checked, 0 not
    void SetCheck(int state);
    void Click();  // toggles and notifies, as the user would
};

class Edit : public Control {
public:
    Edit(int id, QWidget* widget) : Control(id, widget) {}
};

class Static : public Control {
public:
    Static(int id, QWidget* widget) : Control(id, widget) {}
};

}  // namespace fw
