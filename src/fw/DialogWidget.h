#pragma once

#include <QDialog>

namespace fw {

class Window;

// The widget of a dialog box. Enter, Esc and the close box go to the dialog's own handlers;
// only EndDialog closes it, so a dialog that ignores Cancel stays open.
class DialogWidget : public QDialog {
public:
    DialogWidget(Window& window, QWidget* owner);

    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Window& window_;
};

}  // namespace fw
