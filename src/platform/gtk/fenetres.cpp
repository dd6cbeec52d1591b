// Windows: creation and destruction, placement, showing, outline, state and
// caption. Their signals are handled in evenements.cpp.
#include <algorithm>
#include <cstring>

#include "platform/gtk/internal/etat.h"
#include "platform/cairo/surface.h"
#include "text/cp1252.h"

namespace tavlo {
namespace {

using internal::Fenetre;

GtkWindow* fen(const Fenetre& w) { return GTK_WINDOW(w.fenetre.get()); }

Cadre borne(Cadre c) {
  c.largeur = std::max(c.largeur, 1);
  c.hauteur = std::max(c.hauteur, 1);
  return c;
}

gboolean surpeintures(gpointer) {
  SystemeGtk::Etat* e = etatgtk();
  e->idlepeinture.oublie();
  std::vector<Fen> dues;
  for (const auto& [f, w] : e->fenetres)
    if (w->asalir && w->visible && !w->iconique) dues.push_back(f);
  for (Fen f : dues) e->peint(f, false);
  return G_SOURCE_REMOVE;
}

// Maps or unmaps the GTK window: it is on the desktop while the game shows
// it, unless its outline is empty (nothing of it would show, and X cannot
// be given an empty shape through GDK).
void carte(SystemeGtk::Etat& e, Fenetre& w) {
  const bool mappee = w.visible && !(w.contourdonne && w.contour.estvide());
  if (mappee == gtk_widget_get_visible(w.fenetre.get())) return;
  if (mappee) {
    // Placed by the window manager as it maps it: its answer is awaited.
    w.deplacements.demande(w.cadre, internal::maintenant());
    gtk_widget_show(w.fenetre.get());
    e.appliquecurseur(w);
  } else {
    gtk_widget_hide(w.fenetre.get());
  }
}

void affiche(SystemeGtk::Etat& e, Fenetre& w, bool dessus) {
  w.visible = true;
  carte(e, w);
  if (GdkWindow* g = gtk_widget_get_window(w.fenetre.get()); g && dessus) gdk_window_raise(g);
  e.demandepeinture(w);
}

void cache(SystemeGtk::Etat& e, Fenetre& w) {
  w.visible = false;
  carte(e, w);
}

}  // namespace

void SystemeGtk::Etat::demandepeinture(Fenetre& w) {
  if (w.asalir && w.visible && !w.iconique && !idlepeinture)
    idlepeinture = internal::Source(g_idle_add_full(GDK_PRIORITY_REDRAW - 1, surpeintures, nullptr, nullptr));
}

Fen SystemeGtk::creefenetre(GenreFenetre g, const char* titre, const Cadre& c, Procedure p) {
  auto w = std::make_unique<Fenetre>();
  const Fen f = e_->prochain++;
  w->id = f;
  w->genre = g;
  w->procedure = std::make_shared<const Procedure>(std::move(p));
  w->titre = titre ? titre : "";
  w->cadre = borne(c);
  if (g == GenreFenetre::principale) {
    w->bx = bord;
    w->by = bord + bandeau;
  }
  w->fenetre.reset(gtk_window_new(g == GenreFenetre::principale ? GTK_WINDOW_TOPLEVEL : GTK_WINDOW_POPUP));
  gtk_window_set_title(fen(*w), versutf8(titre).c_str());
  gtk_window_set_decorated(fen(*w), FALSE);
  gtk_widget_add_events(w->fenetre.get(), GDK_LEAVE_NOTIFY_MASK);
  // The window's size is its content's: the program sizes it, never the player.
  gtk_window_set_resizable(fen(*w), FALSE);
  // The window draws itself: no child window between it and the pointer.
  w->dessin = w->fenetre.get();
  gtk_widget_set_app_paintable(w->dessin, TRUE);
  gtk_widget_set_size_request(w->dessin, w->cadre.largeur, w->cadre.hauteur);
  gtk_widget_add_events(w->dessin, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK |
                                       GDK_POINTER_MOTION_MASK | GDK_ENTER_NOTIFY_MASK);
  gtk_window_move(fen(*w), w->cadre.x, w->cadre.y);
  internal::relie(*w);
  e_->fenetres.emplace(f, std::move(w));
  e_->envoie(f, {Msg::cree});
  return e_->fenetre(f) ? f : 0;
}

void SystemeGtk::detruitfenetre(Fen f) {
  if (internal::Controle* c = e_->controle(f)) {
    if (c->visible) e_->redessine(*c);
    if (Fenetre* w = e_->fenetre(c->parent)) {
      std::erase(w->controles, f);
      if (w->survole == f) w->survole = 0;
      if (w->appuye == f) w->appuye = 0;
    }
    e_->controles.erase(f);
    return;
  }
  if (!e_->fenetre(f)) return;
  e_->envoie(f, {Msg::detruit});
  Fenetre* w = e_->fenetre(f);
  if (!w) return;  // destroyed during its own destroy message
  for (Fen c : w->controles) e_->controles.erase(c);
  if (e_->attendue == f) {
    // Its frame will never come: the work that waited for it runs now.
    e_->attendue = 0;
    e_->secours.arrete();
    e_->planifietaches();
  }
  // Its timers and the GTK window (its controls with it) go with the entry.
  auto entree = e_->fenetres.extract(f);
}

void SystemeGtk::place(Fen f, const Cadre& c, bool montre) {
  Fenetre* w = e_->fenetre(f);
  if (!w) return;
  const Cadre n = borne(c);
  const bool taille = n.largeur != w->cadre.largeur || n.hauteur != w->cadre.hauteur;
  const bool bouge = n.x != w->cadre.x || n.y != w->cadre.y;
  w->cadre = n;
  if (taille) {
    // The paint in progress, if it is this window's, is done again at the
    // new size: what it would still draw at the old one is given up.
    if (f == e_->peinturecourante && e_->contexteabandonnable) internal::abandonne(*e_->contexteabandonnable);
    gtk_widget_set_size_request(w->dessin, n.largeur, n.hauteur);
    if (w->contourdonne) e_->appliquecontour(*w);
    w->asalir = true;
  }
  if (taille || bouge) {
    gtk_window_move(fen(*w), n.x, n.y);
    // The window manager may move a window it finds too wide for the
    // screen once it has its new size; that is its doing, not the
    // player's, and the window goes back where it was put.
    w->deplacements.demande(n, internal::maintenant());
  }
  if (montre) affiche(*e_, *w, true);
  else cache(*e_, *w);
  // A popup shown and hidden at once (the tooltip, when a click follows
  // the pointer onto a button) is shown again by GTK where it was first
  // put, whatever it was told while hidden: once shown, it is moved again.
  if (montre && (taille || bouge) && w->genre == GenreFenetre::surgissante)
    gtk_window_move(fen(*w), n.x, n.y);
}

void SystemeGtk::montre(Fen f, Montrer m) {
  if (internal::Controle* c = e_->controle(f)) {
    const bool visible = m != Montrer::cache;
    if (visible == c->visible) return;
    c->visible = visible;
    e_->redessine(*c);
    if (Fenetre* w = e_->fenetre(c->parent); w && !visible) {
      if (w->survole == f) w->survole = 0;
      if (w->appuye == f) w->appuye = 0;
    }
    return;
  }
  Fenetre* w = e_->fenetre(f);
  if (!w) return;
  switch (m) {
    case Montrer::cache: cache(*e_, *w); break;
    case Montrer::montre: affiche(*e_, *w, false); break;
    case Montrer::minimise:
      affiche(*e_, *w, false);
      gtk_window_iconify(fen(*w));
      // Minimised from now on for whoever asks, not only once the window
      // manager's answer comes back: the game holds its stopwatch at once.
      w->iconique = true;
      break;
    case Montrer::restaure:
      affiche(*e_, *w, false);
      gtk_window_deiconify(fen(*w));
      w->iconique = false;
      gtk_window_present(fen(*w));
      break;
  }
}

bool SystemeGtk::visible(Fen f) const {
  if (const internal::Controle* c = e_->controle(f)) return c->visible && visible(c->parent);
  const Fenetre* w = e_->fenetre(f);
  return w && w->visible;
}

bool SystemeGtk::iconique(Fen f) const {
  const Fenetre* w = e_->fenetre(f);
  return w && w->iconique;
}

Rect SystemeGtk::rectangle(Fen f) const {
  if (const internal::Controle* c = e_->controle(f)) {
    const Point o = origineclient(c->parent);
    return {o.x + c->cadre.x, o.y + c->cadre.y, o.x + c->cadre.x + c->cadre.largeur,
            o.y + c->cadre.y + c->cadre.hauteur};
  }
  const Fenetre* w = e_->fenetre(f);
  if (!w) return {};
  return {w->cadre.x, w->cadre.y, w->cadre.x + w->cadre.largeur, w->cadre.y + w->cadre.hauteur};
}

Point SystemeGtk::origineclient(Fen f) const {
  if (e_->controle(f)) {
    const Rect r = rectangle(f);
    return {r.gauche, r.haut};
  }
  const Fenetre* w = e_->fenetre(f);
  if (!w) return {};
  return {w->cadre.x + w->bx, w->cadre.y + w->by};
}

Dimension SystemeGtk::client(Fen f) const {
  if (const internal::Controle* c = e_->controle(f)) return {c->cadre.largeur, c->cadre.hauteur};
  const Fenetre* w = e_->fenetre(f);
  return w ? w->client() : Dimension{};
}

void SystemeGtk::invalide(Fen f) {
  Fenetre* w = e_->fenetre(f);
  if (!w) return;
  w->asalir = true;
  e_->demandepeinture(*w);
}

void SystemeGtk::peintmaintenant(Fen f) {
  Fenetre* w = e_->fenetre(f);
  if (!w || w->iconique) return;
  if (w->asalir || !w->image) {
    e_->peint(f, false);
    if (!(w = e_->fenetre(f)) || !w->image) return;
  }
  if (!w->visible || !gtk_widget_get_mapped(w->fenetre.get())) return;
  GdkWindow* g = gtk_widget_get_window(w->fenetre.get());
  if (!g) return;
  // Drawn now, as the draw handler would, outside GTK's frame: no loop runs
  // before the game is done with what it is busy with.
  const cairo_rectangle_int_t tout{0, 0, w->cadre.largeur, w->cadre.hauteur};
  cairo_region_t* zone = cairo_region_create_rectangle(&tout);
  GdkDrawingContext* dc = gdk_window_begin_draw_frame(g, zone);
  cairo_t* cr = gdk_drawing_context_get_cairo_context(dc);
  const internal::Zones zones(cr);
  if (w->genre == GenreFenetre::principale) internal::dessinecadre(*w, cr, zones);
  cairo_set_source_surface(cr, w->image.get(), w->bx, w->by);
  cairo_paint(cr);
  e_->dessinecontroles(*w, cr, zones);
  gdk_window_end_draw_frame(g, dc);
  cairo_region_destroy(zone);
  gdk_display_flush(gdk_window_get_display(g));
}

void SystemeGtk::forme(Fen f, const Region* r) {
  Fenetre* w = e_->fenetre(f);
  if (!w) return;
  // The same outline again costs nothing: the shape is already in force.
  const bool donne = r != nullptr;
  if (donne == w->contourdonne && (!donne || *r == w->contour)) return;
  w->contourdonne = donne;
  w->contour = donne ? *r : Region();
  e_->appliquecontour(*w);
  carte(*e_, *w);
}

void SystemeGtk::active(Fen f, bool oui) {
  if (internal::Controle* c = e_->controle(f)) {
    if (c->actif == oui) return;
    c->actif = oui;
    if (c->visible) e_->redessine(*c);
    if (Fenetre* w = e_->fenetre(c->parent); w && !oui) {
      if (w->survole == f) w->survole = 0;
      if (w->appuye == f) w->appuye = 0;
    }
  } else if (Fenetre* w = e_->fenetre(f)) gtk_widget_set_sensitive(w->fenetre.get(), oui);
}

void SystemeGtk::donnefocus(Fen f) {
  // Within the window only: the game never takes the desktop's focus from
  // another program, or from one of its own boxes.
  if (Fenetre* w = e_->fenetre(f); w && w->genre == GenreFenetre::principale) gtk_window_set_focus(fen(*w), nullptr);
}

bool SystemeGtk::afocus(Fen f) const {
  const Fenetre* w = e_->fenetre(f);
  return w && w->genre == GenreFenetre::principale && gtk_window_is_active(fen(*w)) &&
         gtk_window_get_focus(fen(*w)) == nullptr;
}

void SystemeGtk::ecrittexte(Fen f, const char* texte) {
  if (internal::Controle* c = e_->controle(f)) {
    std::string t = versutf8(texte);
    if (t == c->texte) return;
    c->texte = std::move(t);
    if (c->mise) pango_layout_set_text(c->mise.get(), c->texte.c_str(), -1);
    if (c->visible) e_->redessine(*c);
    return;
  }
  Fenetre* w = e_->fenetre(f);
  if (!w) return;
  w->titre = texte ? texte : "";
  gtk_window_set_title(fen(*w), versutf8(texte).c_str());
  if (w->legende) pango_layout_set_text(w->legende.get(), versutf8(texte).c_str(), -1);
  w->placelegende = -1;
  gtk_widget_queue_draw_area(w->dessin, 0, 0, w->cadre.largeur, w->by);
}

}  // namespace tavlo
