// Bringing another process's game window to the front: the second start of
// the game in a folder where it already runs. Through the window manager,
// as a pager or task bar asks it: a minimised window comes back too.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <gdk/gdkx.h>

#include <vector>

#include "platform/gtk/internal/etat.h"

namespace tavlo {
namespace {

// A property of 32-bit items (longs, as Xlib hands them), empty when absent.
std::vector<unsigned long> propriete(Display* d, Window w, Atom nom, Atom type) {
  Atom vrai = None;
  int format = 0;
  unsigned long n = 0, reste = 0;
  unsigned char* donnees = nullptr;
  std::vector<unsigned long> r;
  if (XGetWindowProperty(d, w, nom, 0, 4096, False, type, &vrai, &format, &n, &reste, &donnees) == Success &&
      donnees && vrai == type && format == 32) {
    const auto* v = reinterpret_cast<const unsigned long*>(donnees);
    r.assign(v, v + n);
  }
  if (donnees) XFree(donnees);
  return r;
}

}  // namespace

bool SystemeGtk::premierplan(std::int64_t processus) {
  GdkDisplay* ecran = gdk_display_get_default();
  if (processus <= 0 || !ecran || !GDK_IS_X11_DISPLAY(ecran)) return false;
  Display* d = gdk_x11_display_get_xdisplay(ecran);
  const Window racine = DefaultRootWindow(d);
  const Atom clients = XInternAtom(d, "_NET_CLIENT_LIST", False);
  const Atom pid = XInternAtom(d, "_NET_WM_PID", False);
  const Atom genre = XInternAtom(d, "_NET_WM_WINDOW_TYPE", False);
  const Atom normale = XInternAtom(d, "_NET_WM_WINDOW_TYPE_NORMAL", False);
  // Its main window: the one of its managed windows that is not a box.
  Window cible = None;
  gdk_x11_display_error_trap_push(ecran);  // a window may go while we look
  for (unsigned long w : propriete(d, racine, clients, XA_WINDOW)) {
    const std::vector<unsigned long> p = propriete(d, w, pid, XA_CARDINAL);
    if (p.size() != 1 || static_cast<std::int64_t>(p[0]) != processus) continue;
    const std::vector<unsigned long> g = propriete(d, w, genre, XA_ATOM);
    if (g.empty() || g[0] == normale) {
      cible = w;
      break;
    }
  }
  if (cible != None) {
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = cible;
    ev.xclient.message_type = XInternAtom(d, "_NET_ACTIVE_WINDOW", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = 2;  // asked by the user, through a pager
    ev.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, racine, False, SubstructureRedirectMask | SubstructureNotifyMask, &ev);
  }
  gdk_display_sync(ecran);
  gdk_x11_display_error_trap_pop_ignored(ecran);
  return cible != None;
}

}  // namespace tavlo
