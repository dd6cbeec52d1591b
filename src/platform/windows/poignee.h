// Internal to tavlo::platform on Windows: one owned kernel handle, closed
// when its owner goes, and what files, the lock and processes share: the
// plain-file check and a new temporary file.
#pragma once

#include <windows.h>

#include <string>
#include <utility>

namespace tavlo::internal {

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

// Only a plain file on a disk is a file here: a folder, a device ("CON",
// "NUL", "COM1", whose reads could wait for ever) or a link planted in the
// file's place (opened with FILE_FLAG_OPEN_REPARSE_POINT) is refused once
// open, so nothing changes between the check and the use.
inline bool fichierordinaire(HANDLE h, BY_HANDLE_FILE_INFORMATION& info) {
  if (GetFileType(h) != FILE_TYPE_DISK || !GetFileInformationByHandle(h, &info)) return false;
  return (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
}
inline bool fichierordinaire(HANDLE h) {
  BY_HANDLE_FILE_INFORMATION info;
  return fichierordinaire(h, info);
}

// A new file beside chemin, named after it with a suffix no other file has
// (".~" and eight hex digits), made by this call alone (CREATE_NEW) and open
// for writing. nom gets its name; an empty nom means nothing was made.
Poignee creetemporaire(const char* chemin, std::string& nom);

// Removes what writers of chemin killed before their rename left beside it:
// plain files named as creetemporaire names them for it (never a link).
// One that is open anywhere, as a writer's still is, stays.
void nettoietemporaires(const char* chemin);

}  // namespace tavlo::internal
