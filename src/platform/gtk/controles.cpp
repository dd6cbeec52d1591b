// Controls: push buttons and bordered labels drawn by this layer over their
// window's image, at their exact sizes, and the pointer's part in them
// (under the pointer, pressed, clicked); text measured in the tooltip's font.
// A window is one widget: its thirty-odd buttons cost no widget, no
// X window and no style node each, at start-up or at a repaint. Buttons
// take the theme's look through one style context; they never take the
// keyboard.
#include <cmath>
#include <cstring>
#include <utility>

#include "platform/gtk/internal/etat.h"
#include "platform/internal/objet.h"
#include "text/cp1252.h"

namespace tavlo {
namespace {

using internal::Controle;
using internal::Fenetre;

// Adwaita makes a button at least about 50 x 34 with its label's padding;
// the game's are 15 x 20 and up: no padding, a one-pixel border, no soft
// shadow beyond the rectangle, the Windows GUI font's size.
constexpr const char* feuille = R"(
button.tavlo { padding: 0; min-width: 0; min-height: 0; border-width: 1px; box-shadow: none;
               font-family: "Liberation Sans", Arial, sans-serif; font-size: 10px; }
button.tavlo label { padding: 0; margin: 0; min-width: 0; min-height: 0; }
)";

// Labels are static controls with a border: black on white (the tooltip's
// on pale yellow), the GUI font, left aligned two pixels in (the tooltip's
// centred, with no padding: the game sizes it to its text measured less 10
// pixels).
constexpr const char* policeetiquette = "Liberation Sans, Arial, sans-serif";
constexpr double tailleetiquette = 10.0;
constexpr int margeetiquette = 2;

// Texts are measured as a window's own device context measures them on
// Windows: in the system font, bold with 16-pixel cells (Liberation Sans
// Bold, whose cell is 2288 / 2048 of its em), not in the GUI font that the
// labels show them in. The tooltip, 10 pixels narrower than that measure,
// then holds its text; measured in its own font, it would cut it.
constexpr const char* policemesure = "Liberation Sans, Sans Bold";
constexpr double emmesure = 16.0 * 2048 / 2288;

bool dans(const Cadre& c, int x, int y) {
  return x >= c.x && y >= c.y && x < c.x + c.largeur && y < c.y + c.hauteur;
}

GtkStyleContext* nouveaustyle(GtkWidgetPath* chemin, GtkStyleContext* parent) {
  GtkStyleContext* s = gtk_style_context_new();
  gtk_style_context_set_path(s, chemin);
  if (parent) gtk_style_context_set_parent(s, parent);
  return s;
}

}  // namespace

void SystemeGtk::Etat::metstyle() {
  if (stylebouton) return;
  internal::ObjetG<GtkCssProvider> style(gtk_css_provider_new());
  gtk_css_provider_load_from_data(style.get(), feuille, -1, nullptr);
  gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(style.get()),
                                            GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  // The nodes a button in a window would have: window, button.tavlo, label.
  GtkWidgetPath* chemin = gtk_widget_path_new();
  gtk_widget_path_append_type(chemin, GTK_TYPE_WINDOW);
  gtk_widget_path_iter_set_object_name(chemin, -1, "window");
  gtk_widget_path_append_type(chemin, GTK_TYPE_BUTTON);
  gtk_widget_path_iter_set_object_name(chemin, -1, "button");
  gtk_widget_path_iter_add_class(chemin, -1, "tavlo");
  stylebouton.reset(nouveaustyle(chemin, nullptr));
  gtk_widget_path_append_type(chemin, GTK_TYPE_LABEL);
  gtk_widget_path_iter_set_object_name(chemin, -1, "label");
  styletexte.reset(nouveaustyle(chemin, stylebouton.get()));
  gtk_widget_path_unref(chemin);
  textes.reset(gdk_pango_context_get());
}

void SystemeGtk::Etat::redessine(const Controle& k) {
  if (const Fenetre* w = fenetre(k.parent); w && k.cadre.largeur > 0 && k.cadre.hauteur > 0)
    gtk_widget_queue_draw_area(w->dessin, w->bx + k.cadre.x, w->by + k.cadre.y, k.cadre.largeur, k.cadre.hauteur);
}

namespace {

// The topmost button shown at a client point, enabled or not.
Controle* boutonsous(SystemeGtk::Etat& e, const Fenetre& w, int cx, int cy) {
  for (auto i = w.controles.rbegin(); i != w.controles.rend(); ++i)
    if (Controle* k = e.controle(*i); k && k->visible && k->genre == GenreControle::bouton && dans(k->cadre, cx, cy))
      return k;
  return nullptr;
}

// Its text in the font and at the width it is drawn in.
PangoLayout* mise(SystemeGtk::Etat& e, Controle& k, int largeur) {
  if (!k.mise) {
    k.mise.reset(pango_layout_new(e.textes.get()));
    PangoFontDescription* p = nullptr;
    if (k.genre == GenreControle::bouton) {
      gtk_style_context_get(e.styletexte.get(), GTK_STATE_FLAG_NORMAL, GTK_STYLE_PROPERTY_FONT, &p, nullptr);
    } else {
      p = pango_font_description_from_string(policeetiquette);
      pango_font_description_set_absolute_size(p, tailleetiquette * PANGO_SCALE);
    }
    const internal::PolicePtr police(p);
    pango_layout_set_font_description(k.mise.get(), police.get());
    pango_layout_set_ellipsize(k.mise.get(), PANGO_ELLIPSIZE_END);
    pango_layout_set_single_paragraph_mode(k.mise.get(), TRUE);
    pango_layout_set_text(k.mise.get(), k.texte.c_str(), -1);
  }
  // A text wider than its control is cut with an ellipsis.
  pango_layout_set_width(k.mise.get(), std::max(largeur, 1) * PANGO_SCALE);
  return k.mise.get();
}

// Where a label places its text in the box it is given (x, y, width,
// height): aligned across by xalign, centred down, on whole pixels.
std::pair<int, int> placetexte(PangoLayout* m, int x, int y, int l, int h, double xalign) {
  PangoRectangle r;
  pango_layout_get_extents(m, nullptr, &r);
  pango_extents_to_pixels(&r, nullptr);
  return {static_cast<int>(std::floor(x + xalign * (l - r.width) - r.x)),
          static_cast<int>(std::floor(y + 0.5 * (h - r.height)))};
}

// A button's image in a state, on a transparent ground: laid over the
// window's image, it gives the pixels of the button drawn there.
internal::SurfacePtr imagebouton(SystemeGtk::Etat& e, Controle& k, GtkStateFlags s) {
  const int l = k.cadre.largeur, h = k.cadre.hauteur, ech = internal::echelleecran();
  internal::SurfacePtr image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, l * ech, h * ech));
  cairo_surface_set_device_scale(image.get(), ech, ech);
  const internal::ContexteCairoPtr cr(cairo_create(image.get()));
  GtkStyleContext* b = e.stylebouton.get();
  GtkStyleContext* t = e.styletexte.get();
  gtk_style_context_set_state(b, s);
  gtk_style_context_set_state(t, s);
  gtk_render_background(b, cr.get(), 0, 0, l, h);
  gtk_render_frame(b, cr.get(), 0, 0, l, h);
  // The label fills the button inside its border, its text centred.
  PangoLayout* m = mise(e, k, l - 2);
  const auto [tx, ty] = placetexte(m, 1, 1, l - 2, h - 2, 0.5);
  gtk_render_layout(t, cr.get(), tx, ty, m);
  cairo_surface_flush(image.get());
  return image;
}

void dessinebouton(SystemeGtk::Etat& e, const Fenetre& w, Controle& k, cairo_t* cr, int x, int y) {
  unsigned etat = k.actif ? GTK_STATE_FLAG_NORMAL : GTK_STATE_FLAG_INSENSITIVE;
  if (k.actif && w.survole == k.id) etat |= GTK_STATE_FLAG_PRELIGHT;
  if (k.actif && w.appuye == k.id && w.dedans) etat |= GTK_STATE_FLAG_ACTIVE;
  if (w.genre == GenreFenetre::principale && !w.active) etat |= GTK_STATE_FLAG_BACKDROP;
  auto cle = std::make_tuple(k.cadre.largeur, k.cadre.hauteur, etat, k.texte);
  auto i = e.imagesboutons.find(cle);
  if (i == e.imagesboutons.end()) {
    // A few dozen are enough for the panel in all its states.
    if (e.imagesboutons.size() >= 256) e.imagesboutons.clear();
    i = e.imagesboutons.emplace(std::move(cle), imagebouton(e, k, static_cast<GtkStateFlags>(etat))).first;
  }
  cairo_set_source_surface(cr, i->second.get(), x, y);
  cairo_paint(cr);
}

void dessineetiquette(SystemeGtk::Etat& e, Controle& k, cairo_t* cr, int x, int y) {
  const int l = k.cadre.largeur, h = k.cadre.hauteur;
  if (k.genre == GenreControle::bulle) cairo_set_source_rgb(cr, 1, 1, 225.0 / 255);
  else cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_rectangle(cr, x, y, l, h);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, 1);
  cairo_rectangle(cr, x + 0.5, y + 0.5, l - 1, h - 1);
  cairo_stroke(cr);
  const int marge = k.genre == GenreControle::bulle ? 0 : margeetiquette;
  PangoLayout* m = mise(e, k, l - 2 - 2 * marge);
  const auto [tx, ty] = placetexte(m, x + 1 + marge, y + 1, l - 2 - 2 * marge, h - 2,
                                   k.genre == GenreControle::bulle ? 0.5 : 0.0);
  cairo_move_to(cr, tx, ty);
  pango_cairo_show_layout(cr, m);
}

}  // namespace

void SystemeGtk::Etat::dessinecontroles(Fenetre& w, cairo_t* cr, const internal::Zones& zones) {
  if (w.controles.empty()) return;
  metstyle();
  for (Fen f : w.controles) {
    Controle* k = controle(f);
    if (!k || !k->visible || k->cadre.largeur <= 0 || k->cadre.hauteur <= 0) continue;
    const int x = w.bx + k->cadre.x, y = w.by + k->cadre.y;
    // Only those the frame covers.
    if (!zones.touche(x, y, k->cadre.largeur, k->cadre.hauteur)) continue;
    cairo_save(cr);
    cairo_rectangle(cr, x, y, k->cadre.largeur, k->cadre.hauteur);
    cairo_clip(cr);
    if (k->genre == GenreControle::bouton) dessinebouton(*this, w, *k, cr, x, y);
    else dessineetiquette(*this, *k, cr, x, y);
    cairo_restore(cr);
  }
}

// A button works as a push button does: it looks pressed while the left
// button, gone down on it, is held with the pointer over it, and the
// release over it clicks it. A disabled one takes the press and does
// nothing. Labels let the pointer through to the window.
bool SystemeGtk::Etat::appuicontrole(Fenetre& w, int cx, int cy, guint bouton) {
  Controle* k = boutonsous(*this, w, cx, cy);
  if (!k) return false;
  if (bouton == GDK_BUTTON_PRIMARY && k->actif && !w.appuye) {
    w.appuye = k->id;
    w.dedans = true;
    redessine(*k);
  }
  return true;
}

bool SystemeGtk::Etat::relachecontrole(Fenetre& w, int cx, int cy, guint bouton) {
  if (bouton != GDK_BUTTON_PRIMARY || !w.appuye) return false;
  Controle* k = controle(std::exchange(w.appuye, 0));
  w.dedans = false;
  if (!k) return true;
  redessine(*k);
  if (k->visible && k->actif && dans(k->cadre, cx, cy)) envoie(k->parent, {Msg::commande, k->ident});
  return true;
}

bool SystemeGtk::Etat::mouvementcontrole(Fenetre& w, int cx, int cy) {
  // While a press made elsewhere is held, no button lights up.
  Controle* k = w.gauche || w.droit ? nullptr : boutonsous(*this, w, cx, cy);
  const Fen survole = k && k->actif ? k->id : 0;
  if (survole != w.survole) {
    if (const Controle* avant = controle(w.survole)) redessine(*avant);
    w.survole = survole;
    if (k) redessine(*k);
  }
  if (w.appuye) {
    Controle* a = controle(w.appuye);
    const bool dedans = a && dans(a->cadre, cx, cy);
    if (a && dedans != w.dedans) redessine(*a);
    w.dedans = dedans;
    return true;
  }
  return k != nullptr;
}

void SystemeGtk::Etat::quittecontroles(Fenetre& w) {
  if (const Controle* k = controle(std::exchange(w.survole, 0))) redessine(*k);
}

Fen SystemeGtk::creecontrole(Fen parent, GenreControle g, std::int16_t id, const char* texte,
                             const Cadre& c) {
  internal::Fenetre* w = e_->fenetre(parent);
  if (!w) return 0;
  auto k = std::make_unique<internal::Controle>();
  const Fen f = e_->prochain++;
  k->id = f;
  k->parent = parent;
  k->genre = g;
  k->ident = id;
  k->cadre = c;
  k->texte = versutf8(texte);
  w->controles.push_back(f);
  e_->controles.emplace(f, std::move(k));
  return f;
}

void SystemeGtk::deplacecontrole(Fen controle, const Cadre& c) {
  internal::Controle* k = e_->controle(controle);
  if (!k || k->cadre == c) return;
  if (k->visible) e_->redessine(*k);
  k->cadre = c;
  if (k->visible) e_->redessine(*k);
}

Dimension SystemeGtk::mesure(const char* texte) {
  e_->metstyle();
  internal::ObjetG<PangoLayout> mise(pango_layout_new(e_->textes.get()));
  pango_layout_set_text(mise.get(), versutf8(texte).c_str(), -1);
  const internal::PolicePtr police(pango_font_description_from_string(policemesure));
  pango_font_description_set_absolute_size(police.get(), emmesure * PANGO_SCALE);
  pango_layout_set_font_description(mise.get(), police.get());
  int l = 0, h = 0;
  pango_layout_get_pixel_size(mise.get(), &l, &h);
  return {l, h};
}

}  // namespace tavlo
