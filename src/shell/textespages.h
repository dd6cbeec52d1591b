// The texts of the help pages. Each page n has a stored text "pageN" (built
// from data/pages/pageN.txt) whose lines, in a small format of our own, say
// what to write where; dessinepage reads them at every showing.
//
// One instruction a line, fields separated by spaces; positions in
// millimetres from the page centre, y upward; numbers may have a decimal
// point; colours are platform values (red in the low byte), in hex.
//
//   # a comment                      comments and empty lines are skipped
//   police Times New Roman           the face of the texts that follow
//   crayon 1 0x7A2A00                the pen, in pixels; its colour is the texts'
//   brosse 0xFFFFFF                  the brush ("brosse vide": none)
//   texte X Y TAILLE ANGLE POIDS STYLE | the words
//   marque X Y TAILLE                the registered-mark sign, TAILLE mm high
//
// A text is TAILLE mm high, turned ANGLE degrees counter-clockwise, of weight
// POIDS (0 to 1000, 700 bold); STYLE holds "i" for slanted and "c" for
// centred on X ("-" for neither), and the text is centred on Y. Everything
// after "| " is the text, spaces included; in it "@version" stands for this
// build's version ("3.6"), "@date" and "@jour" for its build date
// ("2026-12-31", "31/12/2026"), "@dossier" for the folder the game keeps
// its settings file in ("~/.local/share/tavlo", "%APPDATA%\TAVLO"; a long
// one shortened to its last 55 characters after "…").
//
//   LignePage l;
//   if (lislignepage("texte -95 60 4.6 0 700 - | Le but du jeu", l)) executeligne(l);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/dessin.h"

namespace tavlo {

struct LignePage {
  enum class Genre : std::uint8_t { police, crayon, brosse, brossevide, texte, marque };

  Genre genre = Genre::texte;
  float x = 0, y = 0, taille = 0, angle = 0;
  std::int16_t poids = 0;
  std::int16_t largeur = 1;  // pen width, pixels
  bool italique = false, centre = false;
  Couleur couleur = 0;
  std::string texte;  // the words, or the face name; Windows-1252
};

// False for a comment, an empty line, or a line that is not one of the
// instructions above (which the pages then skip).
bool lislignepage(const char* ligne, LignePage& l);

// Does what l says through the current canvas (canevascour) and the display
// state: police sets etataffichage.police, crayon and the brushes go through
// crayon and brossecour, texte through etiquette, marque through
// marquedeposee. Nothing without a current canvas.
void executeligne(const LignePage& l);

// The understood lines of page n, in order; none for a page without text.
std::vector<LignePage> lignespage(std::int16_t n);

}  // namespace tavlo
