// The single-game lock's file on Windows: a byte range held with
// LockFileEx, which the system lets go when the process ends.
#include "platform/internal/verrou.h"

#include <windows.h>

#include "platform/windows/poignee.h"
#include "platform/windows/utf16.h"

namespace tavlo::internal {

namespace {

// The lock covers a range far past any text the holder writes, so that the
// holder's pid stays readable by a second start (a locked range cannot be
// read by another process).
constexpr DWORD DEBUTVERROU = 0x40000000;

class FichierLockFileEx final : public FichierVerrou {
public:
  explicit FichierLockFileEx(Poignee h) : h_(std::move(h)) {}

  Prise prends() override {
    OVERLAPPED o{};
    o.Offset = DEBUTVERROU;
    if (LockFileEx(h_.get(), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &o))
      return Prise::notre;
    return GetLastError() == ERROR_LOCK_VIOLATION ? Prise::autre : Prise::impossible;
  }

  std::string debut() override {
    char t[32];
    DWORD n = 0;
    OVERLAPPED depuisdebut{};
    if (!ReadFile(h_.get(), t, sizeof t - 1, &n, &depuisdebut)) n = 0;
    return std::string(t, n);
  }

  void inscrit(const std::string& texte) override {
    DWORD ecrits = 0;
    OVERLAPPED depuisdebut{};
    if (WriteFile(h_.get(), texte.data(), static_cast<DWORD>(texte.size()), &ecrits, &depuisdebut)) {
      LARGE_INTEGER fin{};
      fin.QuadPart = static_cast<LONGLONG>(texte.size());
      if (SetFilePointerEx(h_.get(), fin, nullptr, FILE_BEGIN)) SetEndOfFile(h_.get());
    }
  }

private:
  Poignee h_;
};

}  // namespace

std::unique_ptr<FichierVerrou> FichierVerrou::ouvre(const char* chemin, bool& etranger) {
  etranger = false;
  // A link planted under the name is opened as itself, and then refused.
  Poignee h(CreateFileW(versutf16(chemin).c_str(), GENERIC_READ | GENERIC_WRITE,
                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                        FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  if (!h) return nullptr;
  BY_HANDLE_FILE_INFORMATION info{};
  if (!fichierordinaire(h.get(), info)) {
    etranger = (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    return nullptr;
  }
  // A file with another name too (a hard link) is another file's: writing
  // our process id there would write into that file.
  if (info.nNumberOfLinks != 1) {
    etranger = true;
    return nullptr;
  }
  return std::make_unique<FichierLockFileEx>(std::move(h));
}

std::int64_t numeroprocessus() { return GetCurrentProcessId(); }

}  // namespace tavlo::internal
