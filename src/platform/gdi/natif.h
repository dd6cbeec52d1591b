// Internal to the GDI backend: what it keeps for each drawing object, one GDI
// object (pen, brush, font or DIB section) deleted with it unless it is one
// of the system's stock objects, and a bitmap's pixels. A pen or a font
// drawn at a scale has a second GDI object, that many times wider or higher.
#pragma once

#include <windows.h>

#include <utility>

#include "platform/internal/objet.h"

namespace tavlo::internal {

class ObjetGdi {
public:
  ObjetGdi() = default;
  ObjetGdi(ObjetGdi&& autre) noexcept
      : h_(std::exchange(autre.h_, nullptr)), propre_(autre.propre_) {}
  ObjetGdi& operator=(ObjetGdi&& autre) noexcept {
    if (this != &autre) {
      libere();
      h_ = std::exchange(autre.h_, nullptr);
      propre_ = autre.propre_;
    }
    return *this;
  }
  ObjetGdi(const ObjetGdi&) = delete;
  ObjetGdi& operator=(const ObjetGdi&) = delete;
  ~ObjetGdi() { libere(); }

  // Takes h; a stock object (propre false) is never deleted.
  void prend(HGDIOBJ h, bool propre) {
    libere();
    h_ = h;
    propre_ = propre;
  }
  HGDIOBJ get() const { return h_; }

private:
  void libere() {
    if (h_ != nullptr && propre_) DeleteObject(h_);
    h_ = nullptr;
  }
  HGDIOBJ h_ = nullptr;
  bool propre_ = true;
};

struct ObjetNatif {
  ObjetGdi gdi;                   // the GDI pen, brush, font or DIB section
  unsigned char* bits = nullptr;  // the DIB section's pixels, rows from the top
  ObjetGdi agrandi;               // a pen or font at echelleagrandi device pixels a unit
  std::int32_t echelleagrandi = 0;
};

ObjetNatif& natif(Objet o);  // made on first use

}  // namespace tavlo::internal
