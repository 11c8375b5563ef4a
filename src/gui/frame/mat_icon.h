#pragma once
#include <QIcon>
#include <string>

// The program's icon, "MATICON": a small matrix between brackets, drawn here in the large and
// the small size.
namespace tabulo {

// The icon of resource `name`; an empty icon for any other name.
QIcon ProgramIcon(const std::string& name);

}  // namespace tabulo
