#pragma once

#include <QWidget>

namespace fw {

class Window;

// The widget of a form: a child window without caption, in the standard colours. Enter in any
// of its controls presses its default button.
class FormWidget : public QWidget {
public:
    FormWidget(Window& window, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Window& window_;
};

}  // namespace fw
