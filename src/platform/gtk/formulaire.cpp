// The New grid box on GTK: a dialog with three drop-down lists (size,
// shape, level), the code field and a note, placed and grouped as the
// message boxes are. Enter anywhere answers OK, Escape Cancel; Alt and a
// label's underlined letter goes to its field.
#include <string>

#include "platform/gtk/internal/etat.h"
#include "text/cp1252.h"

namespace tavlo {
namespace {

// Return on a drop-down list answers OK, as in the code field, rather than
// opening the list (Space and Alt+Down still open it).
gboolean entreesurliste(GtkWidget* liste, GdkEventKey* e, gpointer dialogue) {
  (void)liste;
  if (e->keyval != GDK_KEY_Return && e->keyval != GDK_KEY_KP_Enter) return FALSE;
  gtk_dialog_response(GTK_DIALOG(dialogue), GTK_RESPONSE_OK);
  return TRUE;
}

GtkWidget* liste(const std::vector<std::string>& choix, int actif, GtkWidget* dialogue) {
  GtkWidget* l = gtk_combo_box_text_new();
  for (const std::string& c : choix) gtk_combo_box_text_append_text(GTK_COMBO_BOX_TEXT(l), versutf8(c.c_str()).c_str());
  if (actif >= 0 && actif < static_cast<int>(choix.size())) gtk_combo_box_set_active(GTK_COMBO_BOX(l), actif);
  g_signal_connect(l, "key-press-event", G_CALLBACK(entreesurliste), dialogue);
  return l;
}

// A label whose underlined letter gives the focus to champ.
void ligne(GtkGrid* grille, int rang, const std::string& libelle, GtkWidget* champ) {
  GtkWidget* l = gtk_label_new_with_mnemonic(versutf8(libelle.c_str()).c_str());
  gtk_label_set_mnemonic_widget(GTK_LABEL(l), champ);
  gtk_widget_set_halign(l, GTK_ALIGN_END);
  gtk_grid_attach(grille, l, 0, rang, 1, 1);
  gtk_widget_set_hexpand(champ, TRUE);
  gtk_grid_attach(grille, champ, 1, rang, 1, 1);
}

}  // namespace

bool SystemeGtk::formulairegrille(FormulaireGrille& f) {
  internal::WidgetPtr dialogue(gtk_dialog_new());
  GtkDialog* d = GTK_DIALOG(dialogue.get());
  GtkWindow* fen = GTK_WINDOW(dialogue.get());
  gtk_window_set_modal(fen, TRUE);
  gtk_window_set_resizable(fen, FALSE);
  gtk_window_set_title(fen, versutf8(f.titre.c_str()).c_str());
  gtk_dialog_add_button(d, versutf8(f.annuler.c_str()).c_str(), GTK_RESPONSE_CANCEL);
  gtk_dialog_add_button(d, versutf8(f.ok.c_str()).c_str(), GTK_RESPONSE_OK);
  gtk_dialog_set_default_response(d, GTK_RESPONSE_OK);

  GtkWidget* grille = gtk_grid_new();
  GtkGrid* g = GTK_GRID(grille);
  gtk_grid_set_row_spacing(g, 8);
  gtk_grid_set_column_spacing(g, 10);
  gtk_container_set_border_width(GTK_CONTAINER(grille), 12);

  GtkWidget* taille = liste(f.tailles, f.taille, dialogue.get());
  GtkWidget* forme = liste(f.formes, f.forme, dialogue.get());
  std::vector<std::string> niveaux;
  for (int k = 1; k <= 7; ++k) niveaux.push_back(std::to_string(k));
  GtkWidget* niveau = liste(niveaux, f.niveau - 1, dialogue.get());
  GtkWidget* code = gtk_entry_new();
  gtk_entry_set_max_length(GTK_ENTRY(code), 40);
  gtk_entry_set_width_chars(GTK_ENTRY(code), 16);
  gtk_entry_set_text(GTK_ENTRY(code), versutf8(f.code.c_str()).c_str());
  gtk_entry_set_activates_default(GTK_ENTRY(code), TRUE);
  ligne(g, 0, f.libtaille, taille);
  ligne(g, 1, f.libforme, forme);
  ligne(g, 2, f.libniveau, niveau);
  ligne(g, 3, f.libcode, code);

  GtkWidget* note = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 8);
  if (f.erreur) {
    GtkWidget* signe = gtk_image_new_from_icon_name("dialog-warning", GTK_ICON_SIZE_LARGE_TOOLBAR);
    gtk_widget_set_valign(signe, GTK_ALIGN_START);
    gtk_box_pack_start(GTK_BOX(note), signe, FALSE, FALSE, 0);
  }
  GtkWidget* texte = gtk_label_new(versutf8(f.note.c_str()).c_str());
  gtk_label_set_xalign(GTK_LABEL(texte), 0.0f);
  gtk_label_set_selectable(GTK_LABEL(texte), TRUE);  // a code in it can be copied
  gtk_widget_set_can_focus(texte, FALSE);
  gtk_box_pack_start(GTK_BOX(note), texte, TRUE, TRUE, 0);
  gtk_grid_attach(g, note, 0, 4, 2, 1);

  gtk_box_pack_start(GTK_BOX(gtk_dialog_get_content_area(d)), grille, TRUE, TRUE, 0);
  gtk_widget_show_all(grille);
  e_->prepareboite(fen);
  gtk_widget_grab_focus(f.focuscode ? code : taille);
  if (f.focuscode) gtk_editable_select_region(GTK_EDITABLE(code), 0, -1);

  const gint r = gtk_dialog_run(d);
  if (r != GTK_RESPONSE_OK) return false;
  f.taille = gtk_combo_box_get_active(GTK_COMBO_BOX(taille));
  f.forme = gtk_combo_box_get_active(GTK_COMBO_BOX(forme));
  f.niveau = gtk_combo_box_get_active(GTK_COMBO_BOX(niveau)) + 1;
  f.code = depuisutf8(gtk_entry_get_text(GTK_ENTRY(code)));
  return true;
}

}  // namespace tavlo
