/*
 * Gives googletest's failure messages a readable Status; PrintTo is found through Status's
 * namespace.
 */
#include <ostream>

#include "core/status.h"

namespace tabulo {

void PrintTo(Status status, std::ostream* os) {
  *os << "status " << status.code();
}

}  // namespace tabulo
