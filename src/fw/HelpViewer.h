#pragma once

#include <QPointer>
#include <string>

class QTextBrowser;
class QWidget;

namespace fw {

// The help viewer: there is no WinHelp here, so the installed help file (a small HTML
// or plain-text file) is shown from its start in a simple window owned by the main window.
class HelpViewer {
public:
    // False when the file cannot be read; the caller reports it.
    bool ShowIndex(const std::string& helpFile, QWidget* owner);

    QWidget* Widget() const;  // the viewer's window once shown, for tests

private:
    QPointer<QTextBrowser> window_;
};

}  // namespace fw
