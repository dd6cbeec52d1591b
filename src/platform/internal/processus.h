// Internal to tavlo::platform: what starting programs and the start-up
// renaming (assurenom) ask of the system, one implementation per system
// (posix/processus.cpp, windows/processus.cpp). The rules around them, which
// names may be removed and when a copy is made, are the portable
// processus.cpp's.
#pragma once

#include <cstdint>

namespace tavlo::internal {

// The characters that make a name more than a bare name in the current
// folder: a folder's separator, and on Windows a drive's or a stream's colon.
extern const char* const separateursnom;

// Cuts nom, a bare name, to the name the system opens for it: on Windows
// without the dots and spaces that end it ("x.TXT. ." opens x.TXT); as it
// is elsewhere.
void resousnom(char* nom);

// The old copy is usually a process that is still ending: it gets this long
// to let go of its file before it is removed.
constexpr std::uint32_t DELAIEFFACEMENT = 300;

// Two paths that name the same file.
bool memefichier(const char* a, const char* b);

// Removes nom, a bare name already judged by its name, only when it is a
// plain file (not a link), not the running program's file, and holds
// exactly the running program's bytes; it waits DELAIEFFACEMENT first, and
// removes only the file it judged.
void effacesicopie(const char* nom);

// Removes what starts killed while copying the program to cible
// (copieetrelance) left beside it: plain files of this user (where files
// have owners) named as that copy names its new file, never through a
// link, and never one that a start still copying holds.
void nettoiecopies(const char* cible);

// source is the program's file name in the current folder: when it is the
// running program's very file, copies it to cible and starts that copy, and
// only it, with lignecommande, then ends this process. Returns when any step
// failed, leaving cible as it was or a complete copy.
void copieetrelance(const char* source, const char* cible, const char* lignecommande);

}  // namespace tavlo::internal
