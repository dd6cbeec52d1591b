// The window system as the game sees it: windows with a message procedure,
// push buttons and labels, one repeating timer, window shapes, the pointer,
// polled keys and key messages, message boxes, beeps, the tick counter and
// the screen size.
// The shell speaks only to this; three implementations answer it: the two
// that a player sees, on GTK 3 (platform/gtk) and on Win32 (platform/win32),
// and SystemeEssai (platform/essai), the headless double the tests drive. Before one is installed, systeme()
// answers with a quiet stand-in: no windows, no sound, boxes take their
// default button, the clock is the process's own.
//
//   class Jeu { std::int32_t procedure(Fen f, const Message& m); };
//   Systeme& s = systeme();
//   Fen f = s.creefenetre(GenreFenetre::principale, "TAVLO", {60, 60, 980, 820},
//                         [&](Fen f, const Message& m) { return jeu.procedure(f, m); });
//   s.creecontrole(f, GenreControle::bouton, 34, "Gr1", {40, 40, 30, 20});
//   s.montre(f, Montrer::montre);
//   return s.boucle();  // until quitte()
//
// Every text handed over is Windows-1252; the implementations convert it.
// Coordinates are pixels, y downward. Handles (Fen) are small positive
// numbers, 0 for none; a call with a handle that is not (or no longer) a
// window does nothing and reads as zero.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/dessin.h"
#include "platform/region.h"
#include "text/point.h"

namespace tavlo {

using Fen = std::int32_t;

// The messages a window procedure receives.
enum class Msg : std::uint8_t {
  cree,        // during creefenetre, before it returns the handle
  detruit,     // during detruitfenetre
  taille,      // minimised or restored: param TAILLE_*
  peint,       // contexte: the client area to draw; the whole of it is shown afterwards
  ferme,       // the player asked to close the window (window manager, window menu)
  effacefond,  // the window system would clear the background
  curseur,     // the pointer moved anywhere over the window, its controls included: x, y
  commande,    // a button was clicked: param = its control id
  minuterie,   // param = the timer id
  mouvement,   // the pointer moved over the client area, not over a control: x, y
  gauchebas,
  gauchehaut,
  droitebas,
  droitehaut,
  deplacement,  // the player is moving the window; rectangle() tells where
  touche,       // a key went down: param its TOUCHE_* code, modificateurs MOD_*; an
                // auto-repeat comes again only for the arrows and the page keys
  sortie,       // the pointer left the window (for another window or the desktop)
};

enum : std::int32_t { TAILLE_RESTAUREE = 0, TAILLE_ICONE = 1, TAILLE_AGRANDIE = 2 };

struct Message {
  Msg msg = Msg::effacefond;
  std::int32_t param = 0;
  std::int32_t x = 0, y = 0;       // client pixels of the window the message is for
  Contexte* contexte = nullptr;    // paint only; valid during the call
  std::uint8_t modificateurs = 0;  // key messages only: MOD_*
};

// The result is the message's result; the implementations ignore it except
// where a message says otherwise.
using Procedure = std::function<std::int32_t(Fen, const Message&)>;

enum class GenreFenetre : std::uint8_t {
  principale,   // the game window: caption strip, minimise and close, fixed size
  surgissante,  // a popup above everything, no caption, never takes the focus
};

enum class GenreControle : std::uint8_t {
  bouton,     // push button; a click sends commande(id) to the parent
  etiquette,  // bordered text label, left aligned, default GUI font
  bulle,      // bordered text label, centred, default GUI font (the tooltip's)
};

enum class Montrer : std::uint8_t { cache, montre, minimise, restaure };

// A rectangle by its top-left corner and size.
struct Cadre {
  std::int32_t x = 0, y = 0, largeur = 0, hauteur = 0;
  friend bool operator==(const Cadre&, const Cadre&) = default;
};

// Message box styles and answers: the classic flag values, combined by or.
enum : std::uint32_t {
  BOITE_OK = 0,
  BOITE_OKANNULER = 1,
  // Save (REPONSE_OUI), Don't save (REPONSE_NON) and Cancel, the question of
  // a program closing with work not saved; the classic Yes/No/Cancel value.
  BOITE_ENREGISTRER = 3,
  BOITE_OUINON = 4,
  ICONE_ARRET = 16,
  ICONE_QUESTION = 32,
  ICONE_EXCLAMATION = 48,
  ICONE_INFORMATION = 64,
  DEFAUT_BOUTON2 = 256,
  BOITE_SYSTEME = 4096,
  // With OK and Cancel, for a box that only tells something, one of a run
  // the player may leave at any box: Cancel reads Close. The answer is still
  // REPONSE_ANNULER. Not a MessageBox flag.
  BOITE_FERMER = 0x01000000,
};
enum : std::int32_t { REPONSE_OK = 1, REPONSE_ANNULER = 2, REPONSE_OUI = 6, REPONSE_NON = 7 };
constexpr std::uint32_t boutonsde(std::uint32_t style) { return style & 15; }
constexpr std::uint32_t iconede(std::uint32_t style) { return style & 240; }
constexpr bool defautdeux(std::uint32_t style) { return (style & DEFAUT_BOUTON2) != 0; }
// The answer of the box's default button (Enter), and that of Escape or of
// a box closed otherwise: the refusal, or OK when OK is the only button.
constexpr std::int32_t reponsedefaut(std::uint32_t style) {
  switch (boutonsde(style)) {
    case BOITE_OUINON: return defautdeux(style) ? REPONSE_NON : REPONSE_OUI;
    case BOITE_OKANNULER: return defautdeux(style) ? REPONSE_ANNULER : REPONSE_OK;
    case BOITE_ENREGISTRER: return defautdeux(style) ? REPONSE_NON : REPONSE_OUI;
    default: return REPONSE_OK;
  }
}
constexpr std::int32_t reponseechap(std::uint32_t style) {
  switch (boutonsde(style)) {
    case BOITE_OUINON: return REPONSE_NON;
    case BOITE_OKANNULER:
    case BOITE_ENREGISTRER: return REPONSE_ANNULER;
    default: return REPONSE_OK;
  }
}

// A box's buttons in the game's language, whatever the system's: each label
// with '_' before its mnemonic letter, and the answer it gives; in GTK's
// order, the affirmative one last.
struct BoutonBoite {
  const char* texte;
  std::int32_t reponse;
};
std::vector<BoutonBoite> boutonsboite(std::uint32_t style, bool anglais);

// Key codes that touche() knows: the digits of the main keyboard, those of
// the keypad, and tab.
enum : std::int32_t { TOUCHE_TAB = 9, TOUCHE_0 = 48, TOUCHE_PAVE0 = 96 };
// Key codes of Msg::touche besides those (the Windows virtual-key values;
// letters are their capitals 'A'..'Z' whatever the case typed), and its
// modifiers. The digits come by key, as touche() sees them: Shift does not
// change them.
enum : std::int32_t {
  TOUCHE_RETOUR = 8,  // Backspace
  TOUCHE_ECHAP = 27,
  TOUCHE_PAGEPREC = 33,
  TOUCHE_PAGESUIV = 34,
  TOUCHE_GAUCHE = 37,
  TOUCHE_HAUT = 38,
  TOUCHE_DROITE = 39,
  TOUCHE_BAS = 40,
  TOUCHE_SUPPR = 46,
  TOUCHE_F1 = 112,
};
enum : std::uint8_t { MOD_MAJ = 1, MOD_CTRL = 2 };

// A 32 x 32 monochrome pointer: AND and XOR masks, rows from the top, 4 bytes
// a row, leftmost pixel in the high bit; AND 0 / XOR 0 black, AND 0 / XOR 1
// white, AND 1 transparent.
struct FormePointeur {
  const std::uint8_t* et = nullptr;
  const std::uint8_t* ou = nullptr;
  std::int16_t x = 0, y = 0;  // hotspot
};
enum : std::int16_t { POINTEUR_SYSTEME_ATTENTE = 7, POINTEUR_SYSTEME_FLECHE = 8 };

// The New grid box: what it offers and, on OK, what the player chose.
// Texts are Windows-1252; "_" before a letter of a label or a button makes
// it the mnemonic (Alt+letter), as in the boxes' buttons.
struct FormulaireGrille {
  std::string titre;                                    // caption
  std::string libtaille, libforme, libniveau, libcode;  // the fields' labels
  std::string ok, annuler;                              // the buttons
  // A line under the fields: what the code field is for, or, with erreur,
  // why the last OK made nothing (shown with a warning sign).
  std::string note;
  bool erreur = false;
  std::vector<std::string> tailles, formes;  // the choices, in order
  // In and out: the chosen size and shape (indexes), level 1..7, and the
  // code field's text.
  int taille = 0, forme = 0, niveau = 1;
  std::string code;
  bool focuscode = false;  // the code field takes the focus first
};

class Systeme {
public:
  virtual ~Systeme() = default;

  // ---- Start and loop ----
  // False when windows of that kind cannot be made (the game then stops).
  virtual bool enregistreclasse(const char* nom) = 0;
  // Dispatches messages until quitte(); its code is the result.
  virtual int boucle() = 0;
  virtual void quitte(int code) = 0;
  // Runs tache once the frame being painted is on screen, outside any paint.
  // Message boxes that follow a paint go through here.
  virtual void apres(std::function<void()> tache) = 0;

  // ---- Windows ----
  // Made hidden at the outer rectangle (x, y, width, height, screen pixels);
  // p receives Msg::cree before the handle is returned. 0 on failure.
  virtual Fen creefenetre(GenreFenetre g, const char* titre, const Cadre& c, Procedure p) = 0;
  virtual void detruitfenetre(Fen f) = 0;  // Msg::detruit, then its controls go with it
  // Moves and sizes the window to the outer rectangle, above the others, and
  // shows or hides it.
  virtual void place(Fen f, const Cadre& c, bool montre) = 0;
  virtual void montre(Fen f, Montrer m) = 0;
  virtual bool visible(Fen f) const = 0;
  virtual bool iconique(Fen f) const = 0;
  virtual Rect rectangle(Fen f) const = 0;       // outer, screen pixels
  virtual Point origineclient(Fen f) const = 0;  // screen pixel of client (0, 0)
  virtual Dimension client(Fen f) const = 0;
  // The next paint covers the whole client area. Paints are gathered: many
  // calls before the paint give one paint.
  virtual void invalide(Fen f) = 0;
  // The paint f has pending, now, and on screen before returning if f
  // shows (for a popup shown while the game is busy and no loop runs; a
  // hidden window painted so is ready to show at once).
  virtual void peintmaintenant(Fen f) { (void)f; }
  // The window's outline, in window coordinates (outer top-left is 0, 0);
  // null: the whole rectangle. The region is copied.
  virtual void forme(Fen f, const Region* r) = 0;
  virtual void active(Fen f, bool oui) = 0;
  virtual void donnefocus(Fen f) = 0;
  virtual bool afocus(Fen f) const = 0;
  // A window's caption or a control's text.
  virtual void ecrittexte(Fen f, const char* texte) = 0;

  // ---- Controls: children of a window, at a client rectangle, made hidden
  // and enabled ----
  virtual Fen creecontrole(Fen parent, GenreControle g, std::int16_t id, const char* texte,
                           const Cadre& c) = 0;
  virtual void deplacecontrole(Fen controle, const Cadre& c) = 0;

  // ---- One repeating timer per id: Msg::minuterie every ms milliseconds ----
  virtual void minuterie(Fen f, std::int32_t id, std::uint32_t ms) = 0;
  virtual void arreteminuterie(Fen f, std::int32_t id) = 0;

  // ---- Pointer, mouse and keys ----
  // The pointer over the game's windows: code and shape, or a null shape for
  // the system's wait (7) or arrow (8) pointer. The same code always comes
  // with the same shape, so an implementation may keep one cursor per code.
  virtual void pointeur(std::int16_t code, const FormePointeur* forme) = 0;
  virtual void liberepointeurs() = 0;
  virtual Point souris() const = 0;  // screen pixels
  // The key is down, or was pressed since the last poll of that key.
  virtual bool touche(std::int32_t code) = 0;

  // ---- Boxes, sound, time, screen ----
  // A modal box with the caption, the text (line breaks as byte 10), the
  // buttons, icon and default button of style; returns a REPONSE_*. Escape
  // or closing it answers No, or Cancel, or OK for a lone OK. While it is
  // open the windows keep receiving their messages.
  virtual std::int32_t boite(const char* texte, const char* titre, std::uint32_t style) = 0;
  // The New grid box, modal like the message boxes: true on OK (f then
  // holds the choices), false on Cancel, Escape or closing it.
  virtual bool formulairegrille(FormulaireGrille& f) {
    (void)f;
    return false;
  }
  // The language of the boxes' buttons from now on: Yes/No, OK/Cancel in
  // English, Oui/Non, OK/Annuler in French (French until told).
  virtual void langueboites(bool anglais) { (void)anglais; }
  // Another process of the game, started in the same folder, runs: its main
  // window to the front. False when it shows none (yet).
  virtual bool premierplan(std::int64_t processus) {
    (void)processus;
    return false;
  }
  // A tone, played to its end before returning.
  virtual void bip(std::int32_t frequence, std::int32_t millisecondes) = 0;
  virtual std::uint32_t tictac() const = 0;  // milliseconds, wraps
  virtual void dors(std::uint32_t millisecondes) = 0;
  virtual Dimension ecran() const = 0;  // the primary screen
  // Width and height of a text as a window's device context measures it:
  // in the system font (bold, 16-pixel cells), somewhat wider than the GUI
  // font the labels show it in.
  virtual Dimension mesure(const char* texte) = 0;
};

// The installed implementation, or the quiet stand-in.
Systeme& systeme();
// s (not owned) answers systeme() from now on; null puts the stand-in back.
void installesysteme(Systeme* s);

}  // namespace tavlo
