// SystemeGtk: start, loop and the work that follows a paint, timers, keys,
// sound, time and the screen. Windows are in fenetres.cpp and
// evenements.cpp, controls in controles.cpp, boxes in boite.cpp.
#include "platform/gtk/systeme.h"

#include <X11/Xlib.h>
#include <gdk/gdkx.h>

#include <cstdlib>

#include "platform/gtk/internal/etat.h"
#include "platform/internal/objet.h"

namespace tavlo {
namespace {

SystemeGtk::Etat* actif = nullptr;

// A beep stream left open this long without a beep is closed.
constexpr guint fermetureson = 2000;

struct Tic {
  Fen f;
  std::int32_t id;
};

gboolean surtic(gpointer donnees) {
  const auto* t = static_cast<const Tic*>(donnees);
  if (actif) actif->envoie(t->f, {Msg::minuterie, t->id});
  return G_SOURCE_CONTINUE;
}

gboolean surtaches(gpointer) {
  SystemeGtk::Etat* e = actif;
  e->idletaches.oublie();
  // The tasks queued so far, in order; those they queue wait for the next turn.
  std::deque<std::function<void()>> taches;
  taches.swap(e->taches);
  for (auto& t : taches) t();
  return G_SOURCE_REMOVE;
}

gboolean surfinson(gpointer) {
  actif->finson.oublie();
  actif->son.ferme();
  return G_SOURCE_REMOVE;
}

}  // namespace

SystemeGtk::Etat* etatgtk() { return actif; }

bool SystemeGtk::ouvre(int* argc, char*** argv) {
  gdk_set_allowed_backends("x11");
  // The game draws with cairo alone. Without this, the first GTK program on
  // a display probes OpenGL for its visuals: Mesa and its compiler loaded,
  // some 55 MB more resident, and a slower start (later ones read the
  // answer the first left on the root window). A player's own setting wins.
  g_setenv("GDK_GL", "disable", FALSE);
  // No default window icon: looking it up loads the icon theme (some 2 MB);
  // desktops find the icon through the desktop entry (StartupWMClass).
  if (!gtk_init_check(argc, argv)) return false;
  // Made now, the font map reads fontconfig's configuration and caches in a
  // thread of its own while GTK parses its theme; the game's first text
  // would otherwise wait for them (or read them twice).
  pango_cairo_font_map_get_default();
  // On a dense screen (GDK_SCALE, or the desktop's own scale) the windows
  // keep their size in units and the game draws them at the screen's
  // pixels: its images and buffers take that scale.
  if (GdkWindow* racine = gdk_get_default_root_window())
    internal::fixeechelleecran(gdk_window_get_scale_factor(racine));
  return true;
}

SystemeGtk::SystemeGtk() : e_(std::make_unique<Etat>()) {
  actif = e_.get();
  gdk_event_handler_set(internal::surevenement, nullptr, nullptr);
  const char* annonce = std::getenv("TAVLO_ANNONCE_PEINTURE");
  e_->annonce = annonce && *annonce && *annonce != '0';
}

SystemeGtk::~SystemeGtk() {
  // The game is over: whatever windows remain go without a message.
  // Taken out of the tables first: GTK signals the windows' end to handlers
  // that look them up there.
  e_->taches.clear();
  e_->controles.clear();
  auto fenetres = std::move(e_->fenetres);
  e_->fenetres.clear();
  fenetres.clear();
  gdk_event_handler_set([](GdkEvent* ev, gpointer) { gtk_main_do_event(ev); }, nullptr, nullptr);
  actif = nullptr;
}

internal::Fenetre* SystemeGtk::Etat::fenetre(Fen f) const {
  auto it = fenetres.find(f);
  return it == fenetres.end() ? nullptr : it->second.get();
}

internal::Controle* SystemeGtk::Etat::controle(Fen f) const {
  auto it = controles.find(f);
  return it == controles.end() ? nullptr : it->second.get();
}

std::int32_t SystemeGtk::Etat::envoie(Fen f, const Message& m) {
  const internal::Fenetre* w = fenetre(f);
  if (!w || !w->procedure) return 0;
  const std::shared_ptr<const Procedure> p = w->procedure;
  return (*p)(f, m);
}

void SystemeGtk::Etat::planifietaches() {
  if (!idletaches && !taches.empty()) idletaches = internal::Source(g_idle_add(surtaches, nullptr));
}

bool SystemeGtk::enregistreclasse(const char*) { return gdk_display_get_default() != nullptr; }

int SystemeGtk::boucle() {
  if (e_->fini) return e_->code;
  e_->boucle.reset(g_main_loop_new(nullptr, FALSE));
  g_main_loop_run(e_->boucle.get());
  e_->boucle.reset();
  return e_->code;
}

void SystemeGtk::quitte(int code) {
  e_->code = code;
  e_->fini = true;
  if (e_->boucle) g_main_loop_quit(e_->boucle.get());
}

void SystemeGtk::apres(std::function<void()> tache) {
  if (!tache) return;
  e_->taches.push_back(std::move(tache));
  // During a paint, the task waits until that window's new frame is drawn;
  // behind tasks that already wait, it waits with them.
  if (e_->peinturecourante != 0) e_->attendue = e_->peinturecourante;
  else if (e_->attendue == 0) e_->planifietaches();
}

void SystemeGtk::minuterie(Fen f, std::int32_t id, std::uint32_t ms) {
  internal::Fenetre* w = e_->fenetre(f);
  if (!w) return;
  w->minuteries[id] = internal::Source(g_timeout_add_full(
      G_PRIORITY_DEFAULT, ms, surtic, new Tic{f, id}, [](gpointer t) { delete static_cast<Tic*>(t); }));
}

void SystemeGtk::arreteminuterie(Fen f, std::int32_t id) {
  if (internal::Fenetre* w = e_->fenetre(f)) w->minuteries.erase(id);
}

Point SystemeGtk::souris() const {
  GdkDisplay* ecran = gdk_display_get_default();
  GdkDevice* d = ecran ? gdk_seat_get_pointer(gdk_display_get_default_seat(ecran)) : nullptr;
  if (!d) return {};
  gint x = 0, y = 0;
  gdk_device_get_position(d, nullptr, &x, &y);
  return {x, y};
}

void SystemeGtk::Etat::prepareclavier() {
  if (clavierpret) return;
  clavierpret = true;
  // The hardware keys of the main keyboard's digits on this layout (on an
  // AZERTY keyboard they type the digits with Shift only).
  GdkKeymap* carte = gdk_keymap_get_for_display(gdk_display_get_default());
  if (!cartesuivie) {
    cartesuivie = true;
    g_signal_connect(carte, "keys-changed", G_CALLBACK(+[](GdkKeymap*, gpointer) {
                       if (actif) actif->clavierpret = false;
                     }), nullptr);
  }
  for (std::int32_t d = 0; d <= 9; ++d) {
    GdkKeymapKey* brut = nullptr;
    gint n = 0;
    if (!gdk_keymap_get_entries_for_keyval(carte, GDK_KEY_0 + static_cast<guint>(d), &brut, &n)) continue;
    const internal::MemoireG<GdkKeymapKey> touches(brut);
    for (gint i = 0; i < n; ++i)
      if (touches.get()[i].group == 0)
        clavier.chiffre(static_cast<std::uint16_t>(touches.get()[i].keycode), TOUCHE_0 + d);
  }
}

bool SystemeGtk::touche(std::int32_t code) {
  e_->prepareclavier();
  return e_->clavier.interroge(code);
}

namespace {

// Whether the X root window names a sound server (set by the session for
// clients on a remote display). In doubt, true.
bool proprietepulse() {
  GdkDisplay* ecran = gdk_display_get_default();
  if (!ecran || !GDK_IS_X11_DISPLAY(ecran)) return true;
  Display* d = gdk_x11_display_get_xdisplay(ecran);
  // An atom nobody made names no property.
  const Atom nom = XInternAtom(d, "PULSE_SERVER", True);
  if (nom == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long n = 0, reste = 0;
  unsigned char* donnees = nullptr;
  gdk_x11_display_error_trap_push(ecran);
  const int r = XGetWindowProperty(d, DefaultRootWindow(d), nom, 0, 0, False, AnyPropertyType, &type,
                                   &format, &n, &reste, &donnees);
  gdk_x11_display_error_trap_pop_ignored(ecran);
  if (donnees) XFree(donnees);
  return r != Success || type != None;
}

}  // namespace

void SystemeGtk::bip(std::int32_t frequence, std::int32_t millisecondes) {
  e_->finson.arrete();
  // What the game asked of the screen so far shows while the tone blocks.
  if (GdkDisplay* d = gdk_display_get_default()) gdk_display_flush(d);
  if (e_->son.joue(frequence, millisecondes, proprietepulse) && e_->son.ouvert())
    e_->finson = internal::Source(g_timeout_add(fermetureson, surfinson, nullptr));
}

std::uint32_t SystemeGtk::tictac() const {
  return static_cast<std::uint32_t>(g_get_monotonic_time() / 1000);
}

void SystemeGtk::dors(std::uint32_t millisecondes) { g_usleep(static_cast<gulong>(millisecondes) * 1000); }

Dimension SystemeGtk::ecran() const {
  GdkDisplay* ecran = gdk_display_get_default();
  if (!ecran) return {};
  GdkMonitor* m = gdk_display_get_primary_monitor(ecran);
  if (!m) m = gdk_display_get_monitor(ecran, 0);
  if (!m) return {};
  GdkRectangle g;
  gdk_monitor_get_geometry(m, &g);
  return {g.width, g.height};
}

}  // namespace tavlo
