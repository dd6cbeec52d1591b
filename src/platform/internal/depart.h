// Internal to platform: what the operating system tells the program about
// itself at start, one implementation per system (posix/services.cpp,
// windows/services.cpp), used by the portable services.cpp.
#pragma once

#include <string>

namespace tavlo::internal {

// The running program's full path; "" when unknown.
std::string cheminexecutable();

// The arguments after the program's own name, joined by single spaces.
std::string lignedecommande();

// Whether the user's desktop speaks French, as the system tells it.
bool bureausysteme();

}  // namespace tavlo::internal
