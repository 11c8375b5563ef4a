#pragma once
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

}  // namespace tabulo
