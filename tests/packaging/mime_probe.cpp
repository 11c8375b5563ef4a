// Prints, for each file named on the command line, one line: the MIME type the shared MIME
// database gives it from name and content, the type from its content alone, and the type's
// description. The package test points XDG_DATA_DIRS at an unpacked package to check the
// package's own MIME description the way desktop programs read it.
#include <QMimeDatabase>
#include <QMimeType>
#include <QString>
#include <cstdio>

int main(int argc, char** argv) {
  QMimeDatabase db;
  for (int i = 1; i < argc; ++i) {
    QString path = QString::fromLocal8Bit(argv[i]);
    QMimeType by_default = db.mimeTypeForFile(path);
    QMimeType by_content = db.mimeTypeForFile(path, QMimeDatabase::MatchContent);
    std::printf("%s %s %s\n", qPrintable(by_default.name()), qPrintable(by_content.name()),
                by_default.comment().toUtf8().constData());
  }
  return 0;
}
