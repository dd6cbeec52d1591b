// Test support for the programs a test starts itself, the same on every
// system: where the running test program lies (the programs it starts are
// built beside it), names written as the program's Windows-1252 texts, and a
// started program that the test waits for or kills.
//
//   tavlotest::Enfant aide(tavlotest::dossierduprogramme() / "tavlo_aide", "verrou");
//   ASSERT_TRUE(aide.demarre());
//   ... aide.numero() is its process id ...
//   aide.tue();  // ended as a crash ends it: nothing of its own runs
//
// The system's calls stay in processus.cpp, which the test programs that
// include this header compile.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace tavlotest {

// The running test program's file, and the folder that holds it.
std::filesystem::path programmecourant();
inline std::filesystem::path dossierduprogramme() { return programmecourant().parent_path(); }

// The file a name written in Windows-1252 names for the program under test
// (on POSIX systems, those very bytes), and a path written that way.
std::filesystem::path chemin1252(const std::string& octets);
std::string texte1252(const std::filesystem::path& chemin);

// A program started with this process's environment and current folder; a
// non-empty line reaches it as its arguments (on POSIX systems as its one
// argument). One still running when the test lets it go is killed.
class Enfant {
public:
  explicit Enfant(const std::filesystem::path& programme, const std::string& ligne = "");
  ~Enfant();
  Enfant(const Enfant&) = delete;
  Enfant& operator=(const Enfant&) = delete;

  bool demarre() const { return numero_ != 0; }
  // Its process id; 0 when it did not start.
  std::int64_t numero() const { return numero_; }
  // Waits until it ends: its exit status, 128 + the signal when a signal
  // ended it, -1 when it did not start.
  int attends();
  // Ends it at once, as a crash would, and waits until it is gone.
  void tue();

private:
  std::int64_t numero_ = 0;
  void* poignee_ = nullptr;  // the process's handle, where the system has one
  bool fini_ = false;
  int statut_ = -1;
};

}  // namespace tavlotest
