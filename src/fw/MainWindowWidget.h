#pragma once

#include <QMainWindow>
#include <functional>

namespace fw {

// The main window's widget. Closing asks first: the application may put the close off.
class MainWindowWidget : public QMainWindow {
public:
    MainWindowWidget(std::function<bool()> mayClose, std::function<void()> closed)
        : mayClose_(std::move(mayClose)), closed_(std::move(closed)) {}

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<bool()> mayClose_;
    std::function<void()> closed_;
};

}  // namespace fw
