// Internal to tavlo::platform on Windows: one owned kernel handle, closed
// when its owner goes.
#pragma once

#include <windows.h>

#include <utility>

namespace tavlo::internal {

// Owns at most one kernel handle and closes it with CloseHandle when destroyed, reassigned or
// asked to (ferme). A move hands the handle over and leaves the source empty, and copying is
// refused. lache gives the handle up unclosed. INVALID_HANDLE_VALUE is stored as null, so operator
// bool is false for both failure values.
class Poignee {
public:
  Poignee() = default;
  explicit Poignee(HANDLE h) : h_(h == INVALID_HANDLE_VALUE ? nullptr : h) {}
  Poignee(Poignee&& autre) noexcept : h_(std::exchange(autre.h_, nullptr)) {}
  Poignee& operator=(Poignee&& autre) noexcept {
    if (this != &autre) {
      ferme();
      h_ = std::exchange(autre.h_, nullptr);
    }
    return *this;
  }
  Poignee(const Poignee&) = delete;
  Poignee& operator=(const Poignee&) = delete;
  ~Poignee() { ferme(); }

  explicit operator bool() const { return h_ != nullptr; }
  HANDLE get() const { return h_; }
  HANDLE lache() { return std::exchange(h_, nullptr); }
  void ferme() {
    if (h_ != nullptr) CloseHandle(std::exchange(h_, nullptr));
  }

private:
  HANDLE h_ = nullptr;
};

}  // namespace tavlo::internal
