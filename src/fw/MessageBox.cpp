/*
 * Shows modal messages and sounds the beep. While test hooks are set, both are only recorded, so
 * no test waits for a click.
 */
#include "fw/MessageBox.h"

#include <QApplication>
#include <QMessageBox>

#include "fw/Application.h"
#include "fw/DialogColours.h"
#include "fw/QtText.h"
#include "fw/TestHooks.h"
#include "fw/Window.h"
#include "fw/WindowOwner.h"

namespace fw {
namespace {

std::string DefaultCaption() {
    const Application* app = Application::Instance();
    return app != nullptr ? app->Title() : std::string();
}

QMessageBox::Icon ToQt(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Exclamation:
            return QMessageBox::Warning;
        case MessageIcon::Stop:
            return QMessageBox::Critical;
        case MessageIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

void MessageBox(Window* owner, const std::string& text, MessageIcon icon,
                const std::string& caption) {
    // Settled before the hooks are checked, so a test records the caption the user would see.
    const std::string title = caption.empty() ? DefaultCaption() : caption;
    if (test::Hooks* hooks = test::Current()) {
        // A message without an owner is recorded with layout id 0.
        hooks->messages.push_back({text, title, icon, owner != nullptr ? owner->Layout().id : 0});
        return;
    }
    QMessageBox box(ToQt(icon), fw::ToQt(title), fw::ToQt(text), QMessageBox::Ok,
                    owner != nullptr ? owner->Widget() : DefaultOwner());
    // Otherwise Qt could take a text containing tags, such as an odd file name, for rich text.
    box.setTextFormat(Qt::PlainText);
    // exec() still waits here for the answer, but only the owner's window and its parents are
    // blocked from input.
    box.setWindowModality(Qt::WindowModal);
    if (const auto palette = DialogPalette())
        box.setPalette(*palette);
    box.exec();
}

void Beep() {
    if (test::Hooks* hooks = test::Current()) {
        ++hooks->beeps;
        return;
    }
    QApplication::beep();
}

}  // namespace fw
