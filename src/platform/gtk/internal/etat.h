// Internal to the GTK window system: what SystemeGtk keeps. Windows and
// controls live in tables by handle; GTK signal handlers carry the handle,
// never a pointer, and look the window up again after every call into the
// game, which may have destroyed it meanwhile.
#pragma once

#include <gtk/gtk.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/gtk/internal/clavier.h"
#include "platform/gtk/internal/deplacements.h"
#include "platform/gtk/internal/gobjets.h"
#include "platform/gtk/internal/son.h"
#include "platform/gtk/internal/tuiles.h"
#include "platform/gtk/systeme.h"
#include "platform/cairo/poignees.h"
#include "platform/systeme.h"

namespace tavlo {

namespace internal {

struct Fenetre {
  Fen id = 0;
  GenreFenetre genre = GenreFenetre::principale;
  std::shared_ptr<const Procedure> procedure;
  std::string titre;      // Windows-1252, as the game gave it
  Cadre cadre;            // outer rectangle, screen pixels
  int bx = 0, by = 0;     // client origin inside the outer rectangle
  WidgetPtr fenetre;      // the GtkWindow
  GtkWidget* dessin = nullptr;  // what is drawn on and pointed at: the GtkWindow itself
  ObjetG<PangoLayout> legende;  // the caption's title, made when first drawn
  int placelegende = -1;        // the width the title was last fitted to
  SurfacePtr image;             // the client area's pixels
  Tuiles tuiles;                // what of the image the last paint changed
  bool asalir = true;           // the procedure is to paint before the next frame
  bool peinte = false;          // the image holds a paint of the procedure
  GtkWidget* menu = nullptr;    // the window menu, made at the first right click
  bool visible = false, iconique = false, active = false;
  // The outline last given, and whether one is in force on the window.
  Region contour;
  bool contourdonne = false;
  // Who moves the window: the program's placements and the window
  // manager's corrections of them, or the player.
  Deplacements deplacements;
  bool gauche = false, droit = false;  // a button went down in the client area
  std::vector<Fen> controles;  // in the order made: a later one lies above
  Fen survole = 0;             // the enabled button under the pointer
  Fen appuye = 0;              // the button the left button went down on
  bool dedans = false;         // ... and the pointer is over it: it looks pressed
  std::map<std::int32_t, Source> minuteries;

  Dimension client() const {
    return {std::max(cadre.largeur - 2 * bx, 0), std::max(cadre.hauteur - by - bx, 0)};
  }
};

// A control is drawn by this layer over its window's image: no widget.
struct Controle {
  Fen id = 0;
  Fen parent = 0;
  GenreControle genre = GenreControle::bouton;
  std::int16_t ident = 0;
  Cadre cadre;                // client pixels of the parent
  bool visible = false;
  bool actif = true;
  std::string texte;          // UTF-8
  ObjetG<PangoLayout> mise;   // the text laid out, made when first drawn
};

// The parts of a window that a frame draws: its clip's rectangles. What lies
// outside them all (a button far from the cell a click changed, the caption)
// is left out of the frame rather than drawn and clipped away.
class Zones {
public:
  explicit Zones(cairo_t* cr);
  bool touche(double x, double y, double largeur, double hauteur) const;

private:
  std::vector<cairo_rectangle_t> rectangles_;
  bool tout_ = false;  // a clip that is no list of rectangles: everything may show
};

}  // namespace internal

struct SystemeGtk::Etat {
  std::map<Fen, std::unique_ptr<internal::Fenetre>> fenetres;
  std::map<Fen, std::unique_ptr<internal::Controle>> controles;
  Fen prochain = 1;

  internal::BouclePtr boucle;
  int code = 0;
  bool fini = false;

  // Paints run from an idle callback ahead of GTK's frame, so that a window
  // whose outline is still empty (nothing of it drawn) is painted all the same.
  internal::Source idlepeinture;
  Fen peinturecourante = 0;  // the window being painted
  // Its context, while a resize would have the paint done again: what the
  // paint would still draw at the old size is then given up.
  Contexte* contexteabandonnable = nullptr;

  // apres(): tasks run from an idle callback; those queued during a paint of
  // window `attendue` wait until its frame has been drawn (or, should it
  // never come, for `secours`).
  std::deque<std::function<void()>> taches;
  internal::Source idletaches;
  Fen attendue = 0;
  internal::Source secours;

  std::map<std::int16_t, internal::ObjetG<GdkCursor>> curseurs;
  GdkCursor* curseur = nullptr;  // in force on every window; owned by curseurs

  internal::Clavier clavier;
  bool clavierpret = false;  // the digit keys of the layout are known
  bool cartesuivie = false;  // layout changes are followed

  internal::Son son;
  internal::Source finson;  // closes the sound stream once beeps stop

  bool anglaisboites = false;  // the language of the boxes' buttons

  // The theme's look of a button and of its label, without widgets; the
  // screen's text context. Made at the first control drawn or measure.
  internal::ObjetG<GtkStyleContext> stylebouton, styletexte;
  internal::ObjetG<PangoContext> textes;
  // Buttons as drawn, by size, state and text: the theme restyles a button
  // at each change of state, which costs far more than laying down its image.
  std::map<std::tuple<int, int, unsigned, std::string>, internal::SurfacePtr> imagesboutons;

  // Announces the first complete paint of the main window on standard
  // output ("premiere-peinture MS") when TAVLO_ANNONCE_PEINTURE is set: the
  // end-to-end tests wait for it, start-up measurements time it.
  bool annonce = false;

  internal::Fenetre* fenetre(Fen f) const;
  internal::Controle* controle(Fen f) const;
  // A box about to run (boite.cpp): over the game's main window when one
  // shows, in the middle of the screen otherwise, above the others, in a
  // window group of its own so that its grab covers only itself.
  void prepareboite(GtkWindow* boite) const;
  // Sends m to f's procedure; 0 when f is gone. The procedure is held for
  // the call, so it may destroy its own window.
  std::int32_t envoie(Fen f, const Message& m);
  void planifietaches();
  void prepareclavier();
  // Schedules the paint of w when it is due and w can show it.
  void demandepeinture(internal::Fenetre& w);
  void metstyle();
  // Controls (controles.cpp): the next frame draws k again; k's window
  // draws its controls that the frame covers over its image; the pointer
  // over the client area at (cx, cy) goes down, up or moves: true when a
  // button takes it, and the window's procedure is not to hear of it.
  void redessine(const internal::Controle& k);
  void dessinecontroles(internal::Fenetre& w, cairo_t* cr, const internal::Zones& zones);
  bool appuicontrole(internal::Fenetre& w, int cx, int cy, guint bouton);
  bool relachecontrole(internal::Fenetre& w, int cx, int cy, guint bouton);
  bool mouvementcontrole(internal::Fenetre& w, int cx, int cy);
  void quittecontroles(internal::Fenetre& w);  // the pointer left the window
  void appliquecurseur(internal::Fenetre& w);
  void appliquecontour(internal::Fenetre& w);
  // The procedure paints f's image (twice if the paint resized the window);
  // dansdessin: called from the draw handler, which shows the image itself.
  void peint(Fen f, bool dansdessin);
};

// The one SystemeGtk alive, for the signal handlers.
SystemeGtk::Etat* etatgtk();

namespace internal {
// The monotonic clock in milliseconds (wraps).
inline std::uint32_t maintenant() { return static_cast<std::uint32_t>(g_get_monotonic_time() / 1000); }
// The GTK side of the windows (fenetres.cpp, evenements.cpp).
void relie(Fenetre& w);  // connects the window's signals
gboolean surdessin(GtkWidget* dessin, cairo_t* cr, gpointer id);
void dessinecadre(Fenetre& w, cairo_t* cr, const Zones& zones);  // caption strip and border
void montremenu(Fenetre& w, GdkEvent* ev);    // the window menu, at the pointer
void surevenement(GdkEvent* ev, gpointer);    // every event of the process, before GTK's
}  // namespace internal

}  // namespace tavlo
