/*
 * Shows the help file in a single window, created at the first request and reused afterwards. The
 * file is read before the window is touched, so a failed read leaves an open viewer as it was.
 */
#include "fw/HelpViewer.h"

#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>

#include "fw/QtText.h"
#include "fw/TestHooks.h"

namespace fw {
namespace {

constexpr int kWidth = 520;
constexpr int kHeight = 440;

}  // namespace

bool HelpViewer::ShowIndex(const std::string& helpFile, QWidget* owner) {
    // With test hooks set, the request is recorded even if helpFails then makes it fail; otherwise
    // the viewer really opens.
    if (test::Hooks* hooks = test::Current()) {
        hooks->helpRequests.push_back(helpFile);
        if (hooks->helpFails)
            return false;
    }
    QFile file(ToQt(helpFile));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    const QString text = DisplayText(bytes.toStdString());

    // The QPointer becomes null when the window is deleted with its owner, so the next request
    // builds a new one.
    if (window_ == nullptr) {
        // Owned by the main window: it goes when that window goes.
        window_ = new QTextBrowser(owner);
        window_->setWindowFlags(Qt::Window);
        window_->setOpenExternalLinks(false);
        window_->resize(kWidth, kHeight);
    }
    window_->setWindowTitle(QFileInfo(file).fileName());
    // The tag is matched without its ">", so one with attributes counts too.
    if (text.contains(QLatin1String("<html"), Qt::CaseInsensitive)) {
        window_->setHtml(text);
    } else {
        window_->setPlainText(text);
    }
    window_->moveCursor(QTextCursor::Start);
    window_->show();
    window_->raise();
    return true;
}

QWidget* HelpViewer::Widget() const {
    return window_;
}

}  // namespace fw
