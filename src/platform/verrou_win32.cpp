// The single-game lock on Windows: a byte range of a file of the data folder
// held with LockFileEx, which the system lets go when the process ends.
#include <io.h>
#include <windows.h>

#include <string>

#include "platform/internal/poignee.h"
#include "platform/internal/utf16.h"
#include "platform/verrou.h"

namespace tavlo {

namespace {

// The lock covers a range far past any text the holder writes, so that the
// holder's pid stays readable by a second start (a locked range cannot be
// read by another process).
constexpr DWORD DEBUTVERROU = 0x40000000;

}  // namespace

bool Verrou::prends(const char* chemin) {
  libere();
  detenteur_ = 0;
  if (chemin == nullptr || *chemin == '\0') return true;
  // A link planted under the name is opened as itself, and then refused.
  HANDLE h = CreateFileW(internal::versutf16(chemin).c_str(), GENERIC_READ | GENERIC_WRITE,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT,
                         nullptr);
  if (h == INVALID_HANDLE_VALUE) return true;
  if (!internal::fichierordinaire(h)) {
    CloseHandle(h);
    return true;
  }
  OVERLAPPED o{};
  o.Offset = DEBUTVERROU;
  if (!LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &o)) {
    const bool pris = GetLastError() == ERROR_LOCK_VIOLATION;
    if (pris) {
      char t[32] = {};
      DWORD n = 0;
      OVERLAPPED debut{};
      if (!ReadFile(h, t, sizeof t - 1, &n, &debut)) n = 0;
      for (DWORD k = 0; k < n && t[k] >= '0' && t[k] <= '9' && detenteur_ < 100000000000; ++k)
        detenteur_ = detenteur_ * 10 + (t[k] - '0');
    }
    CloseHandle(h);
    return !pris;
  }
  // Ours: the file names this process from now on.
  const std::string pid = std::to_string(static_cast<unsigned long>(GetCurrentProcessId())) + "\n";
  DWORD ecrits = 0;
  OVERLAPPED debut{};
  if (WriteFile(h, pid.data(), static_cast<DWORD>(pid.size()), &ecrits, &debut)) {
    LARGE_INTEGER fin{};
    fin.QuadPart = static_cast<LONGLONG>(pid.size());
    if (SetFilePointerEx(h, fin, nullptr, FILE_BEGIN)) SetEndOfFile(h);
  }
  // Kept as a C runtime descriptor, the member the header gives; closing it
  // closes the handle, and with it the lock.
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), 0);
  if (fd < 0) {
    CloseHandle(h);
    return true;
  }
  fd_ = fd;
  return true;
}

void Verrou::libere() {
  if (fd_ < 0) return;
  // Closing lets the lock go; the file stays, naming no one who holds it.
  _close(fd_);
  fd_ = -1;
}

}  // namespace tavlo
