// Starting programs in the browser: a page starts none, and the program is
// no file of the page's file system, so the start-up renaming never copies
// it and never finds a copy of it to remove.
#include <sys/stat.h>

#include "platform/internal/processus.h"
#include "platform/posix/descripteur.h"
#include "platform/services.h"

namespace tavlo {

bool lance(const char*, bool, const char*) { return false; }

namespace internal {

const char* const separateursnom = "/";

void resousnom(char*) {}

// The same file of the page's file system.
bool memefichier(const char* a, const char* b) {
  struct stat ea, eb;
  if (a == nullptr || b == nullptr || ::stat(a, &ea) != 0 || ::stat(b, &eb) != 0) return false;
  return memeinode(ea, eb);
}

// No file holds the running program's bytes: nothing is ever a copy of it.
void effacesicopie(const char*) {}

// No copy is ever made (copieetrelance), so none is ever left half made.
void nettoiecopies(const char*) {}

// The program is no file to copy; assurenom goes on under the present name.
void copieetrelance(const char*, const char*, const char*) {}

}  // namespace internal

}  // namespace tavlo
