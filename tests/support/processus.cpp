// Test support: programs a test starts itself, on Win32 (CreateProcessW) or
// on POSIX systems (posix_spawn, Linux's /proc for the test's own path).
#include "support/processus.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

// Lets posix_spawn hand the child this process's own environment.
extern char** environ;
#endif

#include <vector>

namespace tavlotest {

namespace fs = std::filesystem;

#ifdef _WIN32

// Starts with MAX_PATH wide characters; a result that fills the buffer means the path was cut
// short, so the buffer doubles (260, then 520) and the call is repeated.
fs::path programmecourant() {
  std::vector<wchar_t> tampon(MAX_PATH);
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, tampon.data(), static_cast<DWORD>(tampon.size()));
    if (n < tampon.size()) return fs::path(std::wstring(tampon.data(), n));
    tampon.resize(tampon.size() * 2);
  }
}

fs::path chemin1252(const std::string& octets) {
  if (octets.empty()) return {};
  std::wstring large(octets.size(), L'\0');
  // Windows-1252 maps each byte to one wide character, so a buffer as long as the bytes is enough;
  // on failure n is 0 and the path comes out empty.
  const int n = MultiByteToWideChar(1252, 0, octets.data(), static_cast<int>(octets.size()),
                                    large.data(), static_cast<int>(large.size()));
  large.resize(static_cast<std::size_t>(n > 0 ? n : 0));
  return fs::path(large);
}

std::string texte1252(const fs::path& chemin) {
  const std::wstring large = chemin.wstring();
  if (large.empty()) return {};
  std::string octets(large.size(), '\0');
  // WC_NO_BEST_FIT_CHARS keeps characters outside 1252 from turning into look-alike letters; each
  // UTF-16 unit gives at most one byte here.
  const int n = WideCharToMultiByte(1252, WC_NO_BEST_FIT_CHARS, large.data(),
                                    static_cast<int>(large.size()), octets.data(),
                                    static_cast<int>(octets.size()), nullptr, nullptr);
  octets.resize(static_cast<std::size_t>(n > 0 ? n : 0));
  return octets;
}

// The whole line is passed through as one command-line tail after the quoted program name.
Enfant::Enfant(const fs::path& programme, const std::string& ligne) {
  // The program's own name first, quoted, as Windows programs expect it.
  std::wstring commande = L"\"" + programme.wstring() + L"\"";
  if (!ligne.empty()) commande += L" " + chemin1252(ligne).wstring();
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  if (!CreateProcessW(programme.wstring().c_str(), commande.data(), nullptr, nullptr, FALSE, 0,
                      nullptr, nullptr, &si, &pi))
    return;
  // Only the process handle is kept, for waiting and killing.
  CloseHandle(pi.hThread);
  poignee_ = pi.hProcess;
  numero_ = pi.dwProcessId;
}

int Enfant::attends() {
  if (poignee_ == nullptr) return -1;
  // Waits once and keeps the status, so later calls return it at once.
  if (!fini_) {
    WaitForSingleObject(poignee_, INFINITE);
    DWORD code = 0;
    statut_ = GetExitCodeProcess(poignee_, &code) ? static_cast<int>(code) : -1;
    fini_ = true;
  }
  return statut_;
}

void Enfant::tue() {
  if (poignee_ == nullptr || fini_) return;
  // 128 + 9 matches the status POSIX attends gives a child ended by SIGKILL.
  TerminateProcess(poignee_, 128 + 9);
  attends();
}

Enfant::~Enfant() {
  tue();
  if (poignee_ != nullptr) CloseHandle(poignee_);
}

#else

fs::path programmecourant() { return fs::canonical("/proc/self/exe"); }

fs::path chemin1252(const std::string& octets) { return fs::path(octets); }

std::string texte1252(const fs::path& chemin) { return chemin.string(); }

Enfant::Enfant(const fs::path& programme, const std::string& ligne) {
  const std::string nom = programme.string();
  char* argv[3] = {const_cast<char*>(nom.c_str()), nullptr, nullptr};
  // ligne goes in as a single argument, never split on spaces.
  if (!ligne.empty()) argv[1] = const_cast<char*>(ligne.c_str());
  pid_t pid = 0;
  // numero_ is set only when the spawn succeeded.
  if (posix_spawn(&pid, nom.c_str(), nullptr, nullptr, argv, environ) == 0) numero_ = pid;
}

int Enfant::attends() {
  if (numero_ == 0) return -1;
  if (!fini_) {
    int s = 0;
    // Retried when a signal interrupts the wait.
    while (::waitpid(static_cast<pid_t>(numero_), &s, 0) < 0 && errno == EINTR) {
    }
    // A signal gives 128 plus its number: SIGKILL gives 137.
    statut_ = WIFEXITED(s) ? WEXITSTATUS(s) : 128 + WTERMSIG(s);
    fini_ = true;
  }
  return statut_;
}

void Enfant::tue() {
  if (numero_ == 0 || fini_) return;
  ::kill(static_cast<pid_t>(numero_), SIGKILL);
  // Reaps the killed child and records its status.
  attends();
}

// A child still running when its Enfant goes is killed.
Enfant::~Enfant() { tue(); }

#endif

}  // namespace tavlotest
