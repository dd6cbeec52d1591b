// Message boxes: GTK message dialogs with the caption, icon, buttons and
// default button of the game's style. Each runs in a window group of its
// own, so that its modal grab covers only itself: the game's windows keep
// getting clicks, timer ticks and paints while it is open, as with an
// owner-less system-modal box, and the game refuses what it must.
#include <cstring>

#include "platform/gtk/internal/etat.h"
#include "text/cp1252.h"

namespace tavlo {
namespace {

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

std::int32_t SystemeGtk::boite(const char* texte, const char* titre, std::uint32_t style) {
  const std::string message = texte ? versutf8(texte, static_cast<int>(std::strlen(texte))) : std::string();
  const std::string legende = titre ? versutf8(titre, static_cast<int>(std::strlen(titre))) : std::string();
  const Sorte g = genrede(style);
  const std::uint32_t boutons = boutonsde(style);
  GtkButtonsType jeu = GTK_BUTTONS_OK;
  std::int32_t premier = REPONSE_OK, second = REPONSE_OK, echap = REPONSE_OK;
  if (boutons == BOITE_OUINON) {
    jeu = GTK_BUTTONS_YES_NO;
    premier = REPONSE_OUI, second = REPONSE_NON, echap = REPONSE_NON;
  } else if (boutons == BOITE_OKANNULER) {
    jeu = GTK_BUTTONS_OK_CANCEL;
    premier = REPONSE_OK, second = REPONSE_ANNULER, echap = REPONSE_ANNULER;
  }
  auto reponsegtk = [](std::int32_t r) {
    switch (r) {
      case REPONSE_OUI: return GTK_RESPONSE_YES;
      case REPONSE_NON: return GTK_RESPONSE_NO;
      case REPONSE_ANNULER: return GTK_RESPONSE_CANCEL;
      default: return GTK_RESPONSE_OK;
    }
  };

  internal::WidgetPtr dialogue(
      gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, g.type, jeu, "%s", message.c_str()));
  GtkWindow* fen = GTK_WINDOW(dialogue.get());
  gtk_window_set_title(fen, legende.c_str());
  gtk_window_set_position(fen, GTK_WIN_POS_CENTER);
  gtk_window_set_keep_above(fen, TRUE);
  if (g.icone) {
    // GTK 3.24 shows no icon for a message type unless given one.
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    GtkWidget* image = gtk_image_new_from_icon_name(g.icone, GTK_ICON_SIZE_DIALOG);
    gtk_widget_show(image);
    gtk_message_dialog_set_image(GTK_MESSAGE_DIALOG(dialogue.get()), image);
    G_GNUC_END_IGNORE_DEPRECATIONS
  }
  if (boutons == BOITE_OUINON || boutons == BOITE_OKANNULER)
    gtk_dialog_set_default_response(GTK_DIALOG(dialogue.get()), reponsegtk(defautdeux(style) ? second : premier));
  {
    internal::ObjetG<GtkWindowGroup> groupe(gtk_window_group_new());
    gtk_window_group_add_window(groupe.get(), fen);
  }  // the dialog holds the group now
  const gint r = gtk_dialog_run(GTK_DIALOG(dialogue.get()));
  switch (r) {
    case GTK_RESPONSE_YES: return REPONSE_OUI;
    case GTK_RESPONSE_NO: return REPONSE_NON;
    case GTK_RESPONSE_CANCEL: return REPONSE_ANNULER;
    case GTK_RESPONSE_OK: return REPONSE_OK;
    default: return echap;  // Escape, or closed by the window manager
  }
}

}  // namespace tavlo
