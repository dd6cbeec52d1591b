// Message boxes, through MessageBox.
#include "platform/win32/internal/etat.h"

#include "platform/windows/utf16.h"

namespace tavlo {

using namespace internal;

std::int32_t SystemeWin32::boite(const char* texte, const char* titre, std::uint32_t style) {
  // The style and answer values are the system's own, but for our flag.
  return MessageBoxW(nullptr, versutf16(texte).c_str(), versutf16(titre).c_str(), style & ~BOITE_FERMER);
}

void SystemeWin32::langueboites(bool anglais) {
  // MessageBox labels its buttons in the system's language and offers no
  // way to name them; relabelling them would take a hook on the box's
  // creation. The boxes keep the system's labels (their answers are the
  // same), so the language is not kept.
  (void)anglais;
}

}  // namespace tavlo
