// What happens to a window: its paint and its frame on screen, the caption
// strip (move, window menu), the mouse in the client area, keys, focus,
// minimising and closing, each turned into the game's messages.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/cairo/surface.h"
#include "platform/gtk/internal/etat.h"
#include "platform/internal/touches.h"
#include "platform/internal/objet.h"
#include "text/cp1252.h"

namespace tavlo {
namespace internal {
namespace {

// Handlers carry the window's handle; the window may be gone by the time
// they run, and after any message it may have gone meanwhile.
Fen idde(gpointer p) { return static_cast<Fen>(GPOINTER_TO_INT(p)); }
gpointer donnee(Fen f) { return GINT_TO_POINTER(f); }
Fenetre* trouve(gpointer p) {
  SystemeGtk::Etat* e = etatgtk();
  return e ? e->fenetre(idde(p)) : nullptr;
}

// The colour a new image starts with: the face of the buttons, as a window
// class's background on Windows.
constexpr Couleur fond = rvb(240, 240, 240);

// Caption strip colours: active, inactive; the title's font and its
// distance from the visible ends of the strip.
constexpr double bandeauactif[3] = {0.17, 0.31, 0.52};
constexpr double bandeauinactif[3] = {0.50, 0.54, 0.58};
constexpr const char* policelegende = "Liberation Sans, Sans Bold 9";
constexpr int margelegende = 4;

// Pixel coordinates of an event point (negative ones too, during a press
// that went on outside the window).
int pixel(double v) { return static_cast<int>(std::floor(v)); }

void envoiesouris(Fen f, Msg m, int x, int y) {
  Message message;
  message.msg = m;
  message.x = x;
  message.y = y;
  etatgtk()->envoie(f, message);
}

gboolean surappui(GtkWidget*, GdkEventButton* ev, gpointer id) {
  Fenetre* w = trouve(id);
  // A double click also sends a plain second press, which is the one kept.
  if (!w || ev->type != GDK_BUTTON_PRESS) return TRUE;
  const int x = pixel(ev->x), y = pixel(ev->y);
  if (w->genre == GenreFenetre::principale && y < w->by) {
    if (ev->button == GDK_BUTTON_PRIMARY) {
      w->deplacements.glisse(true);
      gtk_window_begin_move_drag(GTK_WINDOW(w->fenetre.get()), static_cast<gint>(ev->button),
                                 static_cast<gint>(ev->x_root), static_cast<gint>(ev->y_root), ev->time);
    } else if (ev->button == GDK_BUTTON_SECONDARY) {
      montremenu(*w, reinterpret_cast<GdkEvent*>(ev));
    }
    return TRUE;
  }
  const int cx = x - w->bx, cy = y - w->by;
  const Dimension c = w->client();
  if (cx < 0 || cy < 0 || cx >= c.cx || cy >= c.cy) return TRUE;
  if (etatgtk()->appuicontrole(*w, cx, cy, ev->button)) return TRUE;
  if (ev->button == GDK_BUTTON_PRIMARY) {
    w->gauche = true;
    envoiesouris(w->id, Msg::gauchebas, cx, cy);
  } else if (ev->button == GDK_BUTTON_SECONDARY) {
    w->droit = true;
    envoiesouris(w->id, Msg::droitebas, cx, cy);
  }
  return TRUE;
}

gboolean surrelache(GtkWidget*, GdkEventButton* ev, gpointer id) {
  Fenetre* w = trouve(id);
  if (!w) return TRUE;
  // The release of a press made in the client area, wherever it happens.
  const int cx = pixel(ev->x) - w->bx, cy = pixel(ev->y) - w->by;
  if (etatgtk()->relachecontrole(*w, cx, cy, ev->button)) return TRUE;
  if (ev->button == GDK_BUTTON_PRIMARY && w->gauche) {
    w->gauche = false;
    envoiesouris(w->id, Msg::gauchehaut, cx, cy);
  } else if (ev->button == GDK_BUTTON_SECONDARY && w->droit) {
    w->droit = false;
    envoiesouris(w->id, Msg::droitehaut, cx, cy);
  }
  return TRUE;
}

gboolean surmouvement(GtkWidget*, GdkEventMotion* ev, gpointer id) {
  Fenetre* w = trouve(id);
  if (!w) return TRUE;
  if (!(ev->state & GDK_BUTTON1_MASK)) w->deplacements.glisse(false);  // the drag is over
  const Fen f = w->id;
  const int cx = pixel(ev->x) - w->bx, cy = pixel(ev->y) - w->by;
  const Dimension c = w->client();
  // Msg::curseur came first, from surevenement. A button's pointer is its own.
  if (etatgtk()->mouvementcontrole(*w, cx, cy)) return TRUE;
  // A drag that began in the client area goes on wherever the pointer goes.
  if (w->gauche || (cx >= 0 && cy >= 0 && cx < c.cx && cy < c.cy)) envoiesouris(f, Msg::mouvement, cx, cy);
  return TRUE;
}

gboolean surentree(GtkWidget*, GdkEventCrossing* ev, gpointer id) {
  if (Fenetre* w = trouve(id); w && !(ev->state & GDK_BUTTON1_MASK)) w->deplacements.glisse(false);
  return FALSE;
}

gboolean sursortie(GtkWidget* fenetre, GdkEventCrossing* ev, gpointer id) {
  // The pointer leaves the window itself, not for one of its parts (the
  // window's own inner crossings come here too).
  if (ev->window != gtk_widget_get_window(fenetre) || ev->detail == GDK_NOTIFY_INFERIOR) return FALSE;
  if (Fenetre* w = trouve(id)) {
    etatgtk()->quittecontroles(*w);
    etatgtk()->envoie(idde(id), {Msg::sortie});
  }
  return FALSE;
}

gboolean surconfiguration(GtkWidget*, GdkEventConfigure* ev, gpointer id) {
  Fenetre* w = trouve(id);
  if (!w || w->genre != GenreFenetre::principale) return FALSE;
  const bool ailleurs = ev->x != w->cadre.x || ev->y != w->cadre.y;
  switch (w->deplacements.configure({ev->x, ev->y, ev->width, ev->height}, maintenant())) {
    case Deplacements::Issue::remets:
      // The window manager's correction of a placement: undone.
      gtk_window_move(GTK_WINDOW(w->fenetre.get()), w->cadre.x, w->cadre.y);
      break;
    case Deplacements::Issue::joueur:
      if (!ailleurs) break;
      w->cadre.x = ev->x;
      w->cadre.y = ev->y;
      etatgtk()->envoie(w->id, {Msg::deplacement});
      break;
    case Deplacements::Issue::rien:
      // Where it is, the window manager insisting: not the player's move.
      w->cadre.x = ev->x;
      w->cadre.y = ev->y;
      break;
  }
  return FALSE;
}

gboolean suretat(GtkWidget*, GdkEventWindowState* ev, gpointer id) {
  Fenetre* w = trouve(id);
  if (!w || !(ev->changed_mask & GDK_WINDOW_STATE_ICONIFIED)) return FALSE;
  w->iconique = (ev->new_window_state & GDK_WINDOW_STATE_ICONIFIED) != 0;
  const Fen f = w->id;
  etatgtk()->envoie(f, {Msg::taille, w->iconique ? TAILLE_ICONE : TAILLE_RESTAUREE});
  if (Fenetre* v = trouve(id); v && !v->iconique) etatgtk()->demandepeinture(*v);
  return FALSE;
}

gboolean surfermeture(GtkWidget*, GdkEvent*, gpointer id) {
  // The window stays: the game decides, and destroys it if it agrees.
  etatgtk()->envoie(idde(id), {Msg::ferme});
  return TRUE;
}

gboolean surtouche(GtkWidget*, GdkEventKey* ev, gpointer id) {
  SystemeGtk::Etat* e = etatgtk();
  if (!e || !e->fenetre(idde(id))) return FALSE;
  e->prepareclavier();
  if (ev->type != GDK_KEY_PRESS) return e->clavier.relache(ev->hardware_keycode) == TOUCHE_TAB;
  const bool premier = e->clavier.premierappui(ev->hardware_keycode);
  std::int32_t code = e->clavier.appui(ev->keyval, ev->hardware_keycode);
  if (code == 0) code = internal::codemessage(ev->keyval);
  if (code == 0 || ev->is_modifier) return FALSE;
  // The key state above is set first: the poll at the end of the message
  // sees the digit.
  if (premier || internal::serepete(code)) {
    Message m{Msg::touche, code};
    if (ev->state & GDK_SHIFT_MASK) m.modificateurs |= MOD_MAJ;
    if (ev->state & GDK_CONTROL_MASK) m.modificateurs |= MOD_CTRL;
    e->envoie(idde(id), m);
  }
  // Tab is the game's key: it never moves the focus between buttons.
  return TRUE;
}

gboolean surfocus(GtkWidget*, GdkEventFocus* ev, gpointer id) {
  Fenetre* w = trouve(id);
  if (!w) return FALSE;
  w->active = ev->in != 0;
  if (!w->active) etatgtk()->clavier.perdfocus();
  gtk_widget_queue_draw_area(w->dessin, 0, 0, w->cadre.largeur, w->by);
  // The buttons look flatter in a window without the focus, as the theme has them.
  for (Fen c : w->controles)
    if (const Controle* k = etatgtk()->controle(c); k && k->visible && k->genre == GenreControle::bouton)
      etatgtk()->redessine(*k);
  return FALSE;
}

void surrealise(GtkWidget*, gpointer id) {
  if (Fenetre* w = trouve(id)) etatgtk()->appliquecurseur(*w);
}

gboolean annoncepeinture(gpointer) {
  // Once the X server has the frame, not merely once it was sent.
  gdk_display_sync(gdk_display_get_default());
  std::printf("premiere-peinture %u\n", static_cast<unsigned>(g_get_monotonic_time() / 1000));
  std::fflush(stdout);
  return G_SOURCE_REMOVE;
}

gboolean sursecours(gpointer) {
  SystemeGtk::Etat* e = etatgtk();
  e->secours.oublie();
  e->attendue = 0;
  e->planifietaches();
  return G_SOURCE_REMOVE;
}

}  // namespace

// Every move of the pointer over a main window, whatever part of it is
// under the pointer, as Msg::curseur: GTK hands a disabled button's events
// to no one, and a jump of the pointer onto a button may bring it no
// motion, while the tooltip is to name the control under the pointer,
// enabled or not. Seen here before GTK hands the event out.
void surevenement(GdkEvent* ev, gpointer) {
  SystemeGtk::Etat* e = etatgtk();
  if (e && (ev->type == GDK_MOTION_NOTIFY || ev->type == GDK_ENTER_NOTIFY) && ev->any.window) {
    GdkWindow* g = ev->any.window;
    GdkWindow* haut = gdk_window_get_toplevel(g);
    Fenetre* w = nullptr;
    for (const auto& [f, v] : e->fenetres)
      if (v->genre == GenreFenetre::principale && gtk_widget_get_window(v->fenetre.get()) == haut) w = v.get();
    if (w) {
      double x = ev->type == GDK_MOTION_NOTIFY ? ev->motion.x : ev->crossing.x;
      double y = ev->type == GDK_MOTION_NOTIFY ? ev->motion.y : ev->crossing.y;
      for (; g && g != haut; g = gdk_window_get_parent(g)) gdk_window_coords_to_parent(g, x, y, &x, &y);
      envoiesouris(w->id, Msg::curseur, pixel(x) - w->bx, pixel(y) - w->by);
    }
  }
  gtk_main_do_event(ev);
}

void relie(Fenetre& w) {
  const gpointer id = donnee(w.id);
  GtkWidget* fenetre = w.fenetre.get();
  g_signal_connect(w.dessin, "draw", G_CALLBACK(surdessin), id);
  g_signal_connect(w.dessin, "button-press-event", G_CALLBACK(surappui), id);
  g_signal_connect(w.dessin, "button-release-event", G_CALLBACK(surrelache), id);
  g_signal_connect(w.dessin, "motion-notify-event", G_CALLBACK(surmouvement), id);
  g_signal_connect(w.dessin, "enter-notify-event", G_CALLBACK(surentree), id);
  g_signal_connect(fenetre, "configure-event", G_CALLBACK(surconfiguration), id);
  g_signal_connect(fenetre, "leave-notify-event", G_CALLBACK(sursortie), id);
  g_signal_connect(fenetre, "window-state-event", G_CALLBACK(suretat), id);
  g_signal_connect(fenetre, "delete-event", G_CALLBACK(surfermeture), id);
  g_signal_connect(fenetre, "key-press-event", G_CALLBACK(surtouche), id);
  g_signal_connect(fenetre, "key-release-event", G_CALLBACK(surtouche), id);
  g_signal_connect(fenetre, "focus-in-event", G_CALLBACK(surfocus), id);
  g_signal_connect(fenetre, "focus-out-event", G_CALLBACK(surfocus), id);
  g_signal_connect(fenetre, "realize", G_CALLBACK(surrealise), id);
}

gboolean surdessin(GtkWidget*, cairo_t* cr, gpointer id) {
  SystemeGtk::Etat* e = etatgtk();
  Fenetre* w = trouve(id);
  if (!w) return FALSE;
  // A frame can come before the idle paint (the first one, at mapping).
  if (w->asalir || !w->image) {
    e->peint(w->id, true);
    if (!(w = trouve(id))) return FALSE;
  }
  const Zones zones(cr);
  if (w->genre == GenreFenetre::principale) dessinecadre(*w, cr, zones);
  if (w->image) {
    cairo_set_source_surface(cr, w->image.get(), w->bx, w->by);
    const int ech = internal::echelleecran();
    cairo_rectangle(cr, w->bx, w->by, cairo_image_surface_get_width(w->image.get()) / ech,
                    cairo_image_surface_get_height(w->image.get()) / ech);
    cairo_fill(cr);
  }
  e->dessinecontroles(*w, cr, zones);
  if (e->attendue == w->id) {
    // Scheduled from here, the waiting work runs once this frame is out.
    e->attendue = 0;
    e->secours.arrete();
    e->planifietaches();
  }
  if (e->annonce && w->genre == GenreFenetre::principale && w->peinte &&
      !(w->contourdonne && w->contour.estvide())) {
    e->annonce = false;
    g_idle_add(annoncepeinture, nullptr);
  }
  return TRUE;
}

namespace {

// The run of the window's outline across the caption strip's middle row
// (the leftmost: the strip comes first), or the whole strip when the
// window has no outline.
std::pair<int, int> bandeauvisible(const Fenetre& w) {
  const int l = w.cadre.largeur;
  if (!w.contourdonne) return {0, l};
  for (const Region::Bande& b : w.contour.bandes())
    if (b.y == w.by / 2) return {std::max(b.gauche, 0), std::min(b.droite, l)};
  return {0, 0};
}

// The caption's title fitted to place pixels: in its font if it fits, else
// in a smaller size (down to 6 points), else cut with an ellipsis.
void ajustelegende(Fenetre& w, int place) {
  if (w.legende && w.placelegende == place) return;
  if (!w.legende) w.legende.reset(gtk_widget_create_pango_layout(w.dessin, versutf8(w.titre).c_str()));
  w.placelegende = place;
  PangoLayout* t = w.legende.get();
  const internal::PolicePtr police(pango_font_description_from_string(policelegende));
  pango_layout_set_width(t, -1);
  pango_layout_set_font_description(t, police.get());
  int tl = 0, th = 0;
  pango_layout_get_pixel_size(t, &tl, &th);
  if (tl <= place) return;
  // The size that fits, in whole tenths of a point below the exact ratio.
  const int taille = pango_font_description_get_size(police.get());
  const int petite = std::max(6 * PANGO_SCALE, taille * place / tl / (PANGO_SCALE / 10) * (PANGO_SCALE / 10));
  pango_font_description_set_size(police.get(), petite);
  pango_layout_set_font_description(t, police.get());
  pango_layout_get_pixel_size(t, &tl, &th);
  if (tl <= place) return;
  pango_layout_set_width(t, place * PANGO_SCALE);
  pango_layout_set_ellipsize(t, PANGO_ELLIPSIZE_END);
}

}  // namespace

Zones::Zones(cairo_t* cr) {
  cairo_rectangle_list_t* l = cairo_copy_clip_rectangle_list(cr);
  if (l->status == CAIRO_STATUS_SUCCESS) rectangles_.assign(l->rectangles, l->rectangles + l->num_rectangles);
  else tout_ = true;
  cairo_rectangle_list_destroy(l);
}

bool Zones::touche(double x, double y, double largeur, double hauteur) const {
  if (tout_) return true;
  for (const cairo_rectangle_t& r : rectangles_)
    if (x < r.x + r.width && r.x < x + largeur && y < r.y + r.height && r.y < y + hauteur) return true;
  return false;
}

void dessinecadre(Fenetre& w, cairo_t* cr, const Zones& zones) {
  const double* c = w.active ? bandeauactif : bandeauinactif;
  cairo_set_source_rgb(cr, c[0], c[1], c[2]);
  const int l = w.cadre.largeur, h = w.cadre.hauteur;
  const int bandes[4][4] = {{0, 0, l, w.by},                        // caption strip and top border
                            {0, w.by, w.bx, h - w.by},              // left
                            {l - w.bx, w.by, w.bx, h - w.by},       // right
                            {w.bx, h - w.bx, l - 2 * w.bx, w.bx}};  // bottom
  bool rien = true;
  for (const auto& b : bandes)
    if (zones.touche(b[0], b[1], b[2], b[3])) {
      cairo_rectangle(cr, b[0], b[1], b[2], b[3]);
      rien = false;
    }
  if (rien) return;
  cairo_fill(cr);
  if (!zones.touche(w.bx, w.bx, l - 2 * w.bx, w.by - w.bx)) return;
  // The title goes in the part of the strip that shows: shaped to the
  // grid, the window keeps only a short piece of it.
  const auto [gauche, droite] = bandeauvisible(w);
  const int x = std::max(gauche, w.bx) + margelegende;
  if (droite - margelegende - x < 8) return;
  ajustelegende(w, droite - margelegende - x);
  int tl = 0, th = 0;
  pango_layout_get_pixel_size(w.legende.get(), &tl, &th);
  cairo_save(cr);
  cairo_rectangle(cr, w.bx, w.bx, l - 2 * w.bx, w.by - w.bx);
  cairo_clip(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_move_to(cr, x, w.bx + (w.by - w.bx - th) / 2);
  pango_cairo_show_layout(cr, w.legende.get());
  cairo_restore(cr);
}

void montremenu(Fenetre& w, GdkEvent* ev) {
  if (!w.menu) {
    // Made once, attached to the window: it goes when the window goes.
    w.menu = gtk_menu_new();
    gtk_menu_attach_to_widget(GTK_MENU(w.menu), w.fenetre.get(), nullptr);
    const gpointer id = donnee(w.id);
    // Labels in the desktop's language, from GTK's own translations.
    GtkWidget* reduire = gtk_menu_item_new_with_label(g_dgettext("gtk30", "Minimize"));
    g_signal_connect(reduire, "activate", G_CALLBACK(+[](GtkMenuItem*, gpointer i) {
                       if (Fenetre* v = trouve(i)) gtk_window_iconify(GTK_WINDOW(v->fenetre.get()));
                     }), id);
    GtkWidget* fermer = gtk_menu_item_new_with_label(g_dgettext("gtk30", "Close"));
    g_signal_connect(fermer, "activate", G_CALLBACK(+[](GtkMenuItem*, gpointer i) {
                       etatgtk()->envoie(idde(i), {Msg::ferme});
                     }), id);
    gtk_menu_shell_append(GTK_MENU_SHELL(w.menu), reduire);
    gtk_menu_shell_append(GTK_MENU_SHELL(w.menu), gtk_separator_menu_item_new());
    gtk_menu_shell_append(GTK_MENU_SHELL(w.menu), fermer);
    gtk_widget_show_all(w.menu);
  }
  gtk_menu_popup_at_pointer(GTK_MENU(w.menu), ev);
}

}  // namespace internal

void SystemeGtk::Etat::peint(Fen f, bool dansdessin) {
  using internal::Fenetre;
  bool neuve = false;  // the image was made by this paint
  for (int tour = 0; tour < 2; ++tour) {
    Fenetre* w = fenetre(f);
    if (!w) return;
    const int l = std::max(w->client().cx, 1), h = std::max(w->client().cy, 1);
    const int ech = internal::echelleecran();  // device pixels a unit
    bool blanche = false;
    if (!w->image || cairo_image_surface_get_width(w->image.get()) != l * ech ||
        cairo_image_surface_get_height(w->image.get()) != h * ech) {
      neuve = blanche = true;
      w->image.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, l * ech, h * ech));
      cairo_surface_set_device_scale(w->image.get(), ech, ech);
    }
    w->asalir = false;
    // Held here: the procedure may destroy its window while it paints.
    internal::SurfacePtr image(cairo_surface_reference(w->image.get()));
    {
      // A new image takes its colour when the paint first draws on it. The
      // game's first paint lays its window out and resizes it from its
      // creation size; what it would draw after that at the old size is
      // given up (place), so that an image of that size (3 MB for the
      // game's window) is never filled: some 10 ms less to the first frame.
      const auto contexte =
          internal::contextesur(image.get(), blanche ? std::optional<Couleur>(internal::fond) : std::nullopt);
      const Fen avant = std::exchange(peinturecourante, f);
      Contexte* avantcontexte = std::exchange(contexteabandonnable, tour == 0 ? contexte.get() : nullptr);
      Message m;
      m.contexte = contexte.get();
      m.msg = Msg::effacefond;
      envoie(f, m);
      m.msg = Msg::peint;
      envoie(f, m);
      peinturecourante = avant;
      contexteabandonnable = avantcontexte;
      if (contexte) internal::acheve(*contexte);
    }
    w = fenetre(f);
    if (!w) return;
    w->peinte = true;
    // A paint that resized the window painted the old size: once more.
    if (w->image.get() == image.get() && std::max(w->client().cx, 1) == l && std::max(w->client().cy, 1) == h &&
        internal::echelleecran() == ech)
      break;
  }
  Fenetre* w = fenetre(f);
  if (!w) return;
  // Only what the paint changed goes to the screen again. A new image
  // painted from the draw handler is the window's first frame (or its first
  // at a new size), which shows all of it already; a frame drawn for part
  // of the window may leave out what else changed, which follows.
  cairo_surface_t* image = w->image.get();
  cairo_surface_flush(image);
  const std::vector<Cadre> zones =
      w->tuiles.changes(cairo_image_surface_get_data(image), cairo_image_surface_get_stride(image),
                            cairo_image_surface_get_width(image), cairo_image_surface_get_height(image));
  // The tiles are the image's device pixels; the window counts in units.
  const int ech = internal::echelleecran();
  if (!(dansdessin && neuve))
    for (const Cadre& z : zones)
      gtk_widget_queue_draw_area(w->dessin, w->bx + z.x / ech, w->by + z.y / ech,
                                 (z.x + z.largeur + ech - 1) / ech - z.x / ech,
                                 (z.y + z.hauteur + ech - 1) / ech - z.y / ech);
  if (attendue == f && !dansdessin) {
    // A window that cannot show a frame, or a paint that changed nothing,
    // draws no frame: the waiting work runs at once. Otherwise it runs
    // after the frame, or after a while.
    const bool montrable = gtk_widget_get_mapped(w->fenetre.get()) &&
                           !(w->contourdonne && w->contour.estvide()) && !zones.empty();
    if (!montrable) {
      attendue = 0;
      planifietaches();
    } else if (!secours) {
      secours = internal::Source(g_timeout_add(250, internal::sursecours, nullptr));
    }
  }
}

}  // namespace tavlo
