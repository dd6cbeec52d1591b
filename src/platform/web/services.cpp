// The start-up queries in the browser. The program has no path and a page no
// command line; the desktop's language is the browser's, which emscripten
// gives as LANG ("fr_FR.UTF-8" from navigator.languages) unless the page
// sets the locale variables itself.
#include <cstdlib>
#include <string>

#include "platform/internal/depart.h"
#include "platform/services.h"

namespace tavlo::internal {

bool bureausysteme() {
  return localefrancaise(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

std::string cheminexecutable() { return {}; }

std::string lignedecommande() { return {}; }

}  // namespace tavlo::internal

namespace tavlo {

// What program files end with: nothing in the browser either.
const char* const suffixeexecutable = "";

}  // namespace tavlo
