#pragma once
#include <QIcon>
#include <string>

// The program's icon resource "MATICON", taken from the one icon source of resources/icons.
namespace tabulo {

// The icon of resource `name` with every rendered size; an empty icon for any other name.
QIcon ProgramIcon(const std::string& name);

}  // namespace tabulo
