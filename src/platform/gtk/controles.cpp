// Controls: push buttons and bordered labels as GTK widgets at their exact
// sizes over a window's drawing area, never taking the keyboard; the style
// sheet that lets them be that small; text measured in the tooltip's font.
#include <cstring>

#include "platform/gtk/internal/etat.h"
#include "text/cp1252.h"

namespace tavlo {
namespace {

// Adwaita makes a button at least about 50 x 34; the game's are 15 x 20 and
// up. Its buttons also cast a soft shadow a few pixels beyond their
// rectangle, over the game's own drawing: none here, a button covers
// exactly its rectangle. Nor do they fade from one look to another (hover,
// pressed, disabled, the window's focus): each fade redraws the button for
// a fifth of a second, at every click and at start. Labels are the Windows
// GUI font's size, with a one-pixel border; the tooltip's, centred, has no
// padding either, as a bordered static control (the game sizes it to its
// text measured less 10 pixels).
constexpr const char* feuille = R"(
button.tavlo { padding: 0; min-width: 0; min-height: 0; border-width: 1px; box-shadow: none;
               transition: none;
               font-family: "Liberation Sans", Arial, sans-serif; font-size: 10px; }
button.tavlo label { padding: 0; margin: 0; min-width: 0; min-height: 0; }
label.tavlo { border: 1px solid black; padding: 0 2px; min-height: 0;
              font-family: "Liberation Sans", Arial, sans-serif; font-size: 10px;
              background-color: #ffffff; color: #000000; }
label.tavlo.bulle { background-color: #ffffe1; padding: 0; }
)";

// Texts are measured as a window's own device context measures them on
// Windows: in the system font, bold with 16-pixel cells (Liberation Sans
// Bold, whose cell is 2288 / 2048 of its em), not in the GUI font that the
// labels show them in. The tooltip, 10 pixels narrower than that measure,
// then holds its text; measured in its own font, it would cut it.
constexpr const char* policemesure = "Liberation Sans, Sans Bold";
constexpr double emmesure = 16.0 * 2048 / 2288;

std::string utf8(const char* s) { return s ? versutf8(s, static_cast<int>(std::strlen(s))) : std::string(); }

void surclic(GtkButton*, gpointer id) {
  SystemeGtk::Etat* e = etatgtk();
  if (const internal::Controle* c = e ? e->controle(static_cast<Fen>(GPOINTER_TO_INT(id))) : nullptr)
    e->envoie(c->parent, {Msg::commande, c->ident});
}

GtkWidget* faitetiquette(const std::string& texte, bool centree) {
  GtkWidget* l = gtk_label_new(texte.c_str());
  gtk_style_context_add_class(gtk_widget_get_style_context(l), "tavlo");
  if (centree) gtk_style_context_add_class(gtk_widget_get_style_context(l), "bulle");
  gtk_label_set_xalign(GTK_LABEL(l), centree ? 0.5f : 0.0f);
  // A text wider than its label is cut, never widening the label.
  gtk_label_set_ellipsize(GTK_LABEL(l), PANGO_ELLIPSIZE_END);
  gtk_label_set_single_line_mode(GTK_LABEL(l), TRUE);
  return l;
}

}  // namespace

void SystemeGtk::Etat::metstyle() {
  if (stylepret) return;
  stylepret = true;
  internal::ObjetG<GtkCssProvider> style(gtk_css_provider_new());
  gtk_css_provider_load_from_data(style.get(), feuille, -1, nullptr);
  gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(style.get()),
                                            GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
}

Fen SystemeGtk::creecontrole(Fen parent, GenreControle g, std::int16_t id, const char* texte,
                             const Cadre& c) {
  internal::Fenetre* w = e_->fenetre(parent);
  if (!w) return 0;
  e_->metstyle();
  auto k = std::make_unique<internal::Controle>();
  const Fen f = e_->prochain++;
  k->id = f;
  k->parent = parent;
  k->genre = g;
  k->ident = id;
  k->cadre = c;
  if (g == GenreControle::bouton) {
    k->widget = gtk_button_new();
    gtk_style_context_add_class(gtk_widget_get_style_context(k->widget), "tavlo");
    GtkWidget* etiquette = gtk_label_new(utf8(texte).c_str());
    gtk_label_set_ellipsize(GTK_LABEL(etiquette), PANGO_ELLIPSIZE_END);
    gtk_container_add(GTK_CONTAINER(k->widget), etiquette);
    gtk_widget_show(etiquette);
    gtk_widget_set_can_focus(k->widget, FALSE);
    gtk_widget_set_focus_on_click(k->widget, FALSE);
    g_signal_connect(k->widget, "clicked", G_CALLBACK(surclic), GINT_TO_POINTER(f));
  } else {
    k->widget = faitetiquette(utf8(texte), g == GenreControle::bulle);
  }
  gtk_widget_set_size_request(k->widget, std::max(c.largeur, 0), std::max(c.hauteur, 0));
  gtk_fixed_put(GTK_FIXED(w->fixe), k->widget, w->bx + c.x, w->by + c.y);
  w->controles.push_back(f);
  e_->controles.emplace(f, std::move(k));
  return f;
}

void SystemeGtk::deplacecontrole(Fen controle, const Cadre& c) {
  internal::Controle* k = e_->controle(controle);
  internal::Fenetre* w = k ? e_->fenetre(k->parent) : nullptr;
  if (!w) return;
  k->cadre = c;
  gtk_widget_set_size_request(k->widget, std::max(c.largeur, 0), std::max(c.hauteur, 0));
  gtk_fixed_move(GTK_FIXED(w->fixe), k->widget, w->bx + c.x, w->by + c.y);
}

Dimension SystemeGtk::mesure(const char* texte) {
  if (!e_->mesureur) {
    // A label that is never shown, for its Pango context.
    e_->metstyle();
    e_->mesureur.reset(GTK_WIDGET(g_object_ref_sink(faitetiquette("", true))));
  }
  internal::ObjetG<PangoLayout> mise(gtk_widget_create_pango_layout(e_->mesureur.get(), utf8(texte).c_str()));
  const internal::PolicePtr police(pango_font_description_from_string(policemesure));
  pango_font_description_set_absolute_size(police.get(), emmesure * PANGO_SCALE);
  pango_layout_set_font_description(mise.get(), police.get());
  int l = 0, h = 0;
  pango_layout_get_pixel_size(mise.get(), &l, &h);
  return {l, h};
}

}  // namespace tavlo
