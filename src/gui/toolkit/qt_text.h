#pragma once
#include <QFile>
#include <QString>
#include <string>

#include "app/cp1252.h"

// The model's CP1252 bytes meet Qt's Unicode here, and only here.
namespace tabulo {

inline QString ToQt(const std::string& cp1252) {
  return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

inline std::string FromQt(const QString& text) {
  return Utf8ToCp1252(text.toStdString());
}

// File paths are not texts: the model keeps them as the file system's own bytes, exactly as the
// command line and dropped files give them, so a name outside CP1252 still opens.
inline QString PathToQt(const std::string& path) {
  return QFile::decodeName(path.c_str());
}

inline std::string PathFromQt(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

}  // namespace tabulo
