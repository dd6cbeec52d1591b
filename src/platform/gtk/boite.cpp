// Message boxes: GTK message dialogs with the caption, icon, buttons and
// default button of the game's style. Each runs in a window group of its
// own, so that its modal grab covers only itself: the game's windows keep
// getting clicks, timer ticks and paints while it is open, as with an
// owner-less system-modal box, and the game refuses what it must.
#include <cstring>
#include <vector>

#include "platform/gtk/internal/etat.h"
#include "text/cp1252.h"

namespace tavlo {
namespace {

// The narrowest box, in pixels: the caption with the bar's buttons.
constexpr int LARGEURMINI = 320;

struct Sorte {
  GtkMessageType type;
  const char* icone;  // named icon, null for none
};

Sorte genrede(std::uint32_t style) {
  switch (iconede(style)) {
    case ICONE_ARRET: return {GTK_MESSAGE_ERROR, "dialog-error"};
    case ICONE_QUESTION: return {GTK_MESSAGE_QUESTION, "dialog-question"};
    case ICONE_EXCLAMATION: return {GTK_MESSAGE_WARNING, "dialog-warning"};
    case ICONE_INFORMATION: return {GTK_MESSAGE_INFO, "dialog-information"};
    default: return {GTK_MESSAGE_OTHER, nullptr};
  }
}

}  // namespace

void SystemeGtk::Etat::prepareboite(GtkWindow* fen) const {
  // Over the game's main window when one shows, where the player looks;
  // otherwise (at start, or the game minimised) in the middle of the screen.
  GtkWindow* principale = nullptr;
  for (const auto& [id, w] : fenetres)
    if (w->genre == GenreFenetre::principale && w->visible && !w->iconique)
      principale = GTK_WINDOW(w->fenetre.get());
  if (principale != nullptr) {
    gtk_window_set_transient_for(fen, principale);
    gtk_window_set_position(fen, GTK_WIN_POS_CENTER_ON_PARENT);
  } else {
    gtk_window_set_position(fen, GTK_WIN_POS_CENTER);
  }
  gtk_window_set_keep_above(fen, TRUE);
  internal::ObjetG<GtkWindowGroup> groupe(gtk_window_group_new());
  gtk_window_group_add_window(groupe.get(), fen);
  // the window holds the group now
}

std::int32_t SystemeGtk::boite(const char* texte, const char* titre, std::uint32_t style) {
  const std::string message = versutf8(texte);
  const std::string legende = versutf8(titre);
  const Sorte g = genrede(style);
  const std::vector<BoutonBoite> jeu = boutonsboite(style, e_->anglaisboites);

  internal::WidgetPtr dialogue(
      gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, g.type, GTK_BUTTONS_NONE, "%s", message.c_str()));
  // The game's answers are the responses: positive numbers, which GTK
  // leaves to the caller.
  for (const BoutonBoite& b : jeu) gtk_dialog_add_button(GTK_DIALOG(dialogue.get()), b.texte, b.reponse);
  GtkWindow* fen = GTK_WINDOW(dialogue.get());
  gtk_window_set_title(fen, legende.c_str());
  // Wide enough for its caption in the window manager's bar, however short
  // the text ("English" after a language switch).
  gtk_widget_set_size_request(dialogue.get(), LARGEURMINI, -1);
  e_->prepareboite(fen);
  if (g.icone) {
    // GTK 3.24 shows no icon for a message type unless given one.
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    GtkWidget* image = gtk_image_new_from_icon_name(g.icone, GTK_ICON_SIZE_DIALOG);
    gtk_widget_show(image);
    gtk_message_dialog_set_image(GTK_MESSAGE_DIALOG(dialogue.get()), image);
    G_GNUC_END_IGNORE_DEPRECATIONS
  }
  gtk_dialog_set_default_response(GTK_DIALOG(dialogue.get()), reponsedefaut(style));
  const gint r = gtk_dialog_run(GTK_DIALOG(dialogue.get()));
  for (const BoutonBoite& b : jeu)
    if (r == b.reponse) return r;
  return reponseechap(style);  // Escape, or closed by the window manager
}

void SystemeGtk::langueboites(bool anglais) { e_->anglaisboites = anglais; }

}  // namespace tavlo
