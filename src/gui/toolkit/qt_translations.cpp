#include "gui/toolkit/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tabulo {

bool InstallStandardTranslations() {
  static const bool installed = [] {
    // Kept for the application's life: the application only holds a pointer to it.
    static QTranslator translator;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    return translator.load(QStringLiteral("qtbase_pt_BR"), folder) &&
           QCoreApplication::installTranslator(&translator);
  }();
  return installed;
}

}  // namespace tabulo
