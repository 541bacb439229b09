#include "fw/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace fw {

QtTranslation::QtTranslation() : translator_(std::make_unique<QTranslator>()) {
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    if (translator_->load(QStringLiteral("qtbase_ja"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator_.get());
}

// The translator takes itself out of the application as it goes.
QtTranslation::~QtTranslation() = default;

}  // namespace fw
