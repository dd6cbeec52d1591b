// File access: the one place where the program touches files. Every file is
// plain 8-bit text opened in binary mode; this layer handles line ends itself,
// so a file reads the same whatever editor wrote it. Paths are used as passed.
//
//   Fichier f;
//   bool fin;
//   if (ouvrelecture("tavlo.txt", f, fin))
//     while (!fin) {
//       lireligne(f, ligne, fin);
//       if (ligne.nonvide()) ...;
//     }
//
// Nothing here reports errors other than by its result: a file that cannot be
// opened reads as nothing and takes no writes. Only regular files are read or
// written: a FIFO, a device, a folder or a file larger than TAILLELECTUREMAX
// reads as no file, and a writer never writes through a symbolic link.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>

#include "text/chaine.h"
#include "text/listechaines.h"

namespace tavlo {

// The largest file read here: far above anything the game writes (its
// settings file is a few kilobytes, a full list of long lines a few
// megabytes), far below what would take noticeable time or memory.
inline constexpr std::int64_t TAILLELECTUREMAX = std::int64_t{16} << 20;

// Owns one open C file, or none. Closed by ferme() or by the destructor.
class Fichier {
public:
  Fichier() = default;
  // limite: the most bytes lireligne takes from it before the file counts as
  // ended, so that a file that keeps growing still ends; negative: no limit.
  explicit Fichier(std::FILE* flux, std::int64_t limite = -1) : flux_(flux), reste_(limite) {}
  Fichier(Fichier&& autre) noexcept;
  Fichier& operator=(Fichier&& autre) noexcept;
  Fichier(const Fichier&) = delete;
  Fichier& operator=(const Fichier&) = delete;
  ~Fichier();

  bool ouvert() const { return flux_ != nullptr; }
  void ferme();  // safe to repeat
  std::FILE* flux() const { return flux_; }
  // The next byte, EOF at the end of the file, of the limit or when closed;
  // remet puts back the byte octet just gave.
  int octet();
  void remet(int c);

private:
  std::FILE* flux_ = nullptr;
  std::int64_t reste_ = -1;
};

// Each opener first closes whatever f held. The result says whether it opened.
// Reading takes a regular file of at most TAILLELECTUREMAX bytes (a link to
// one is followed), and never blocks on opening; the writers take a regular
// file that is not a link, or create one.
bool ouvrelecture(const char* chemin, Fichier& f, bool& fin);  // fin = false
bool ouvreajout(const char* chemin, Fichier& f);     // created when absent
bool ouvreecriture(const char* chemin, Fichier& f);  // created or emptied

// Next line, without its line end (CR, LF, CR LF or LF CR) and trailing spaces.
// The end of the file before any byte of a line gives "" and sets fin; a last
// line without a line end is returned first and the flag set on the next call.
// A closed handle gives "" with fin set.
void lireligne(Fichier& f, Chaine& cible, bool& fin);
void ecrisligne(Fichier& f, const char* texte);  // the bytes, then CR LF

bool existe(const char* chemin);  // a regular file that can be opened for reading, of any size
bool supprimefichier(const char* chemin);
// Replaces an existing destination, never writing through it: the copy is
// made in a new file beside it and renamed over it (a link there is replaced,
// its target untouched). The copy gets the source's permission bits, so a
// copied program stays executable. Unreported: callers test with existe.
void copiefichier(const char* source, const char* destination);
// True at once when there is no such file; otherwise waits delai ms (when
// above 0), removes it and tells whether it is gone.
bool effaceapres(const char* chemin, std::int16_t delai);

// Appends each non-empty line of the file, reading no further once the list
// is full (ListeChaines::MAXITEMS); false when it could not be opened.
bool charge(ListeChaines& liste, const char* chemin);
// One line per item, each ended by CR LF, written whole or not at all: the
// lines go to a new file beside the destination (its name + ".sauve~" + six
// characters on POSIX systems, + ".~" + eight hexadecimal digits on
// Windows), which is flushed to the disk and then renamed over it. True
// when the destination holds the list; after any failure (no room, no right
// to write, a folder in the way) it is as it was and the new file is gone. A
// replaced file keeps its permission bits. The new files that saves of the
// same destination killed before their rename left behind are removed first
// (a save still writing holds a lock on its own, which keeps it).
bool sauve(const ListeChaines& liste, const char* chemin);

// For tests: when set, sauve calls it once the new file is complete and on
// the disk, just before the rename; false abandons the save there, as a
// failed rename would. A test that ends the process from here sees what a
// crash between writing and renaming leaves behind.
extern std::function<bool(const char* temporaire)> avantremplacement;

}  // namespace tavlo
