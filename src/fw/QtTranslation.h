#pragma once

#include <memory>

class QTranslator;

namespace fw {

// Qt's own texts in Japanese (the save dialog and its overwrite question, the context menus of
// edit boxes, the buttons of standard dialogs), as the program's own texts are; dates and
// numbers in Qt's dialogs follow the Japanese locale. Installed while the object lives; without
// Qt's translation files the texts stay English.
class QtTranslation {
public:
    QtTranslation();
    ~QtTranslation();
    QtTranslation(const QtTranslation&) = delete;
    QtTranslation& operator=(const QtTranslation&) = delete;

private:
    std::unique_ptr<QTranslator> translator_;
};

}  // namespace fw
