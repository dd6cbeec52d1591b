// The texts of the game's message boxes, by number, in the language of
// reglages().anglais at the moment they are built. Most pieces are stored
// texts (data/messages/en.txt and fr.txt); the joins and the plain parts are
// here.
//
//   Chaine t;
//   if (question(textemessage(t, 11).texte())) ...            // save?
//   message(textemessage(t, 6, "3").texte(), ICONE_INFORMATION);   // solved grid 3
//   textemessage(t, 7, "1443-22", "96");   // "Grille 1443-22\n96 cases."
//
// Who shows which:
//   2  pan advice; last box of the information sequence   message, information
//   3, 13, 14, 15  information sequence (after 7)          confirme, information
//   4, 5  load grid a? / grid a is in use, reload?         question (chargegrille)
//   6  congratulation for grid a                           message, information
//   7  grid identifier a and its number of cells b         confirme, information
//   8  pause?                                              question, exclamation, No
//   9  quit?                                               question, stop, No
//   10 back to the fixed numbers?                          question, exclamation, No
//   11, 12  save? / save the solved grid?                  question
// Line breaks are the single byte 10.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "text/chaine.h"

namespace tavlo {

// Empties cible and builds message n with a (the grid number or identifier)
// and b (message 7's number of cells); returns cible. Numbers 0, 1 and above
// 15 give "". Null texts count as "".
Chaine& textemessage(Chaine& cible, std::int16_t n, const char* a = "", const char* b = "");

// The version ("3.6") and the build date ("2026-12-31", the same in either
// language), and both as the title window shows them: "V. 3.6 · 2026-12-31".
Chaine& texteversion(Chaine& cible);
Chaine& textedate(Chaine& cible);
Chaine& ligneversion(Chaine& cible);

// "English" or "Français": the language now in force, told after a switch.
Chaine& textelangue(Chaine& cible);

// Our notice for a save that could not be written: the settings file's
// name, the folder it could not be written in (dossier, a full path), that
// the previous save is unchanged when there was one (precedent), and what to
// do about it.
Chaine& texteechec(Chaine& cible, const char* dossier, bool precedent);
// Shows it in a warning box, for reglages().nomfichier: its folder as a full
// path, and precedent when the file is there (a failed save leaves it as it
// was).
void signaleechec();

// A folder as a player would type it: the roaming application data folder
// (appdata) written "%APPDATA%" and the home folder (maison) "~" when the
// path starts with one of them, whole names only; an empty one matches
// nothing. UTF-8, with the system's separator after the abbreviation.
std::string cheminabrege(const std::filesystem::path& chemin, const std::filesystem::path& maison,
                         const std::filesystem::path& appdata);
// The folder of reglages().nomfichier, the one in use, abbreviated so with
// this process's HOME and APPDATA; Windows-1252.
Chaine& textedossier(Chaine& cible);
// Our notice for a start in a folder where the game already runs, as
// process numero ("(?)" for 0: not known), whose window could not be
// brought to the front: where that game may be, and what to do.
Chaine& textedejalance(Chaine& cible, std::int64_t numero);
// Our notice for a lock file, nom, that is not the game's own (another name
// of another file, or another user's): left as it is, so that nothing makes
// sure this game is the only one in the folder; and what to do.
Chaine& texteverrouetranger(Chaine& cible, const char* nom);

}  // namespace tavlo
