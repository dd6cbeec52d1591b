// Internal to tavlo::platform on Windows: one GDI object (pen, brush, font
// or bitmap) owned by a drawing object, deleted with it unless it is one of
// the system's stock objects.
#pragma once

#include <windows.h>

#include <utility>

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

}  // namespace tavlo::internal
