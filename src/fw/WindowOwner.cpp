/*
 * Picks the owner in order: the top modal dialog, the main window, or null without an application
 * or its main window.
 */
#include "fw/WindowOwner.h"

#include <QMainWindow>

#include "fw/Application.h"
#include "fw/Dialog.h"
#include "fw/FrameWindow.h"

namespace fw {

QWidget* DefaultOwner() {
    if (Dialog* top = Dialog::TopModal())
        return top->Widget();
    const Application* app = Application::Instance();
    if (app != nullptr && app->MainWindow() != nullptr)
        return app->MainWindow()->Widget();
    return nullptr;
}

}  // namespace fw
