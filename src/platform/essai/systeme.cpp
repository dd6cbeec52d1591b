// The headless window system.
#include "platform/essai/systeme.h"

#include <cstring>

namespace tavlo {
namespace {

// Formats a frame for the trace notes as position then size; for example x 10, y 20, width 300 and
// height 200 give "10,20 300x200".
std::string cadre(const Cadre& c) {
  return std::to_string(c.x) + "," + std::to_string(c.y) + " " + std::to_string(c.largeur) + "x" +
         std::to_string(c.hauteur);
}

}  // namespace

SystemeEssai::SystemeEssai() = default;
SystemeEssai::~SystemeEssai() = default;

// Gives null for a handle that names no window, including a handle that names a control, since
// windows and controls are kept in separate tables.
SystemeEssai::Fenetre* SystemeEssai::trouve(Fen f) {
  auto it = fenetres_.find(f);
  return it == fenetres_.end() ? nullptr : &it->second;
}

const SystemeEssai::Fenetre* SystemeEssai::trouve(Fen f) const {
  auto it = fenetres_.find(f);
  return it == fenetres_.end() ? nullptr : &it->second;
}

const SystemeEssai::Fenetre* SystemeEssai::fenetre(Fen f) const { return trouve(f); }

// Returns the first window of the main kind in the table's iteration order, or 0 when there is
// none. 0 is never handed out as a window handle by creefenetre, which uses it for a refused
// creation.
Fen SystemeEssai::principale() const {
  for (const auto& [f, w] : fenetres_)
    if (w.genre == GenreFenetre::principale) return f;
  return 0;
}

// Several controls under one parent may share an id, so every match is returned rather than the
// first.
std::vector<const SystemeEssai::Controle*> SystemeEssai::controles(Fen parent,
                                                                     std::int16_t id) const {
  std::vector<const Controle*> r;
  for (const auto& [c, k] : controles_)
    if (k.parent == parent && k.id == id) r.push_back(&k);
  return r;
}

const SystemeEssai::Controle* SystemeEssai::controle(Fen c) const {
  auto it = controles_.find(c);
  return it == controles_.end() ? nullptr : &it->second;
}

// ---- The clock, keys and scripted answers ----

void SystemeEssai::avance(std::uint32_t ms) {
  // The clock moves first. Each timer fires at most once per call, because its last tick is set to
  // the new time rather than advanced by one period: with a period of 100, a last tick at 0 and
  // avance(250), one message is sent and the last tick becomes 250. The unsigned subtraction still
  // gives the right gap after the clock wraps.
  tictac_ += ms;
  std::vector<std::pair<Fen, std::int32_t>> dues;
  for (auto& [f, w] : fenetres_)
    for (const auto& [id, periode] : w.minuteries) {
      std::uint32_t& depuis = dernierstops_[{f, id}];
      if (tictac_ - depuis >= periode) {
        depuis = tictac_;
        dues.emplace_back(f, id);
      }
    }
  // Messages go out only after both loops finish, because a procedure may set or stop timers or
  // destroy windows, which would change the tables being walked.
  for (const auto& [f, id] : dues) envoie(f, {Msg::minuterie, id});
}

// Answers are used in order by boite, one per box. pendant runs while that box is open.
void SystemeEssai::repond(std::int32_t reponse, std::function<void()> pendant) {
  reponses_.push_back({reponse, std::move(pendant)});
}

void SystemeEssai::appuie(std::int32_t code) {
  Touche& t = touches_[code];
  // The latch is set only on the change from up to down, so a press that is released before the
  // next poll is still seen once by touche.
  if (!t.bas) t.presse = true;
  t.bas = true;
}

void SystemeEssai::relache(std::int32_t code) { touches_[code].bas = false; }
// Latches a press without changing whether the key is held.
void SystemeEssai::tape(std::int32_t code) { touches_[code].presse = true; }

void SystemeEssai::frappe(Fen f, std::int32_t code, std::uint8_t modificateurs) {
  // Tab and the digit keys, on both the top row and the keypad, are also latched so that a poll
  // through touche sees them. The key message is sent for every code.
  if (code == TOUCHE_TAB || (code >= TOUCHE_0 && code <= TOUCHE_0 + 9) ||
      (code >= TOUCHE_PAVE0 && code <= TOUCHE_PAVE0 + 9))
    tape(code);
  Message m{Msg::touche, code};
  m.modificateurs = modificateurs;
  envoie(f, m);
}

bool SystemeEssai::touche(std::int32_t code) {
  auto it = touches_.find(code);
  if (it == touches_.end()) return false;
  // Reading clears the latch. For example, appuie then relache before a poll gives true once and
  // then false. A key never pressed reads false without being added to the table.
  const bool r = it->second.bas || it->second.presse;
  it->second.presse = false;
  return r;
}

// ---- Driving ----

std::int32_t SystemeEssai::envoie(Fen f, const Message& m) {
  // Returns 0 when the window is unknown or has no procedure.
  Fenetre* w = trouve(f);
  if (w == nullptr || !w->procedure) return 0;
  // A copy: the procedure may destroy its own window.
  Procedure p = w->procedure;
  return p(f, m);
}

void SystemeEssai::souris(Fen f, Msg m, std::int32_t x, std::int32_t y) {
  envoie(f, {m, 0, x, y});
}

void SystemeEssai::bouge(Fen f, std::int32_t x, std::int32_t y) {
  // The pointer is recorded in screen coordinates by adding the client origin. The messages carry
  // client coordinates.
  const Point o = origineclient(f);
  souris_ = {o.x + x, o.y + y};
  souris(f, Msg::curseur, x, y);
  // Movement over a visible child control, using half-open bounds, is not reported to the parent
  // window. The cursor message is still sent first in every case.
  for (const auto& [c, k] : controles_)
    if (k.parent == f && k.visible && x >= k.cadre.x && x < k.cadre.x + k.cadre.largeur &&
        y >= k.cadre.y && y < k.cadre.y + k.cadre.hauteur)
      return;
  souris(f, Msg::mouvement, x, y);
}

void SystemeEssai::clique(Fen f, std::int32_t x, std::int32_t y) {
  bouge(f, x, y);
  // Press and release come at the same point, after a move there.
  souris(f, Msg::gauchebas, x, y);
  souris(f, Msg::gauchehaut, x, y);
}

void SystemeEssai::sort(Fen f) {
  note("sort " + std::to_string(f));
  envoie(f, {Msg::sortie});
}

void SystemeEssai::cliquedroit(Fen f, std::int32_t x, std::int32_t y) {
  bouge(f, x, y);
  souris(f, Msg::droitebas, x, y);
  souris(f, Msg::droitehaut, x, y);
}

void SystemeEssai::glisse(Fen f, std::int32_t x0, std::int32_t y0, std::int32_t x1,
                          std::int32_t y1) {
  // There is one move between the ends, at the midpoint by integer division: (0,0) to (5,9) passes
  // through (2,4). The button is held during both moves.
  bouge(f, x0, y0);
  souris(f, Msg::gauchebas, x0, y0);
  bouge(f, (x0 + x1) / 2, (y0 + y1) / 2);
  bouge(f, x1, y1);
  souris(f, Msg::gauchehaut, x1, y1);
}

bool SystemeEssai::cliquebouton(Fen parent, std::int16_t id) {
  for (const auto& [c, k] : controles_) {
    // Only a button that is visible and enabled counts. If the first such button has a missing or
    // disabled parent window, the method returns false without looking further.
    if (k.parent != parent || k.id != id || k.genre != GenreControle::bouton) continue;
    if (!k.visible || !k.actif) continue;
    const Fenetre* w = trouve(parent);
    if (w == nullptr || !w->actif) return false;
    note("clic " + std::to_string(id));
    envoie(parent, {Msg::commande, id});
    return true;
  }
  return false;
}

void SystemeEssai::iconifie(Fen f, bool oui) {
  Fenetre* w = trouve(f);
  if (w == nullptr) return;
  w->iconique = oui;
  // Only the flag and the size message change. Unlike montre, this neither shows the window nor
  // marks it for painting.
  envoie(f, {Msg::taille, oui ? TAILLE_ICONE : TAILLE_RESTAUREE});
}

void SystemeEssai::deplace(Fen f, std::int32_t x, std::int32_t y) {
  Fenetre* w = trouve(f);
  if (w == nullptr) return;
  w->cadre.x = x;
  w->cadre.y = y;
  envoie(f, {Msg::deplacement});
}

void SystemeEssai::peint(Fen f, Fenetre& w) {
  // The mark is cleared before the procedure runs, so a window that invalidates itself while
  // painting is painted again by pompe. An empty client area clears the mark without painting.
  w.invalidee = false;
  const Dimension d = client(f);
  if (d.cx <= 0 || d.cy <= 0) return;
  // The image is kept between paints and remade only when the client size changes, so a resize
  // starts from a fresh bitmap.
  if (!w.image || w.image->capacite(Capacite::largeur) != d.cx ||
      w.image->capacite(Capacite::hauteur) != d.cy)
    w.image = creecontexteimage(d.cx, d.cy);
  ++w.peintures;
  note("peint " + std::to_string(f));
  Message m{Msg::peint};
  m.contexte = w.image.get();
  envoie(f, m);
}

bool SystemeEssai::pompe() {
  bool fait = false;
  // Each round paints one marked window that is shown and not iconic; only when none is left does
  // it run one queued task. Any paints a task causes therefore happen before the next task runs.
  // The return value tells whether anything was done.
  for (bool encore = true; encore;) {
    encore = false;
    for (auto& [f, w] : fenetres_)
      if (w.invalidee && w.visible && !w.iconique) {
        peint(f, w);
        encore = fait = true;
        break;  // the paint may have changed the windows
      }
    if (encore) continue;
    if (!apres_.empty()) {
      std::function<void()> tache = std::move(apres_.front());
      apres_.pop_front();
      tache();
      encore = fait = true;
    }
  }
  return fait;
}

// ---- Systeme: start and loop ----

bool SystemeEssai::enregistreclasse(const char* nom) {
  // A class name listed in classesrefusees_ makes registration fail, and the refusal is noted.
  const bool ok = classesrefusees_.count(nom) == 0;
  note(std::string("classe ") + nom + (ok ? "" : " refusee"));
  return ok;
}

int SystemeEssai::boucle() {
  note("boucle");
  pompe();
  // Scripted actions run one at a time, with all pending paints and tasks handled after each. The
  // result is -1 when the plan runs out without quitte being called.
  while (!quitte_ && !plan_.empty()) {
    std::function<void()> action = std::move(plan_.front());
    plan_.pop_front();
    action();
    pompe();
  }
  return quitte_ ? code_ : -1;
}

void SystemeEssai::quitte(int code) {
  note("quitte " + std::to_string(code));
  quitte_ = true;
  code_ = code;
}

void SystemeEssai::apres(std::function<void()> tache) {
  // Empty functions are dropped because pompe would call them.
  if (tache) apres_.push_back(std::move(tache));
}

// ---- Windows ----

Fen SystemeEssai::creefenetre(GenreFenetre g, const char* titre, const Cadre& c, Procedure p) {
  if (refusefenetres_) {
    note("creefenetre refusee");
    return 0;
  }
  // Windows and controls draw handles from one counter, so a handle names at most one of them.
  // montre, active and ecrittexte rely on this by trying windows first and then controls.
  const Fen f = suivant_++;
  Fenetre& w = fenetres_[f];
  w.genre = g;
  w.titre = titre != nullptr ? titre : "";
  w.cadre = c;
  w.procedure = std::move(p);
  note("creefenetre " + std::to_string(f) + " " + cadre(c) + " \"" + w.titre + "\"");
  // The window is registered before its creation message, so the procedure can already query and
  // change it.
  envoie(f, {Msg::cree});
  return f;
}

void SystemeEssai::detruitfenetre(Fen f) {
  if (trouve(f) == nullptr) return;
  note("detruit " + std::to_string(f));
  // The procedure is told while the window is still registered. After that its child controls, the
  // focus and the window itself are removed.
  envoie(f, {Msg::detruit});
  for (auto it = controles_.begin(); it != controles_.end();)
    it = it->second.parent == f ? controles_.erase(it) : std::next(it);
  if (focus_ == f) focus_ = 0;
  fenetres_.erase(f);
}

void SystemeEssai::place(Fen f, const Cadre& c, bool montre) {
  Fenetre* w = trouve(f);
  if (w == nullptr) return;
  note("place " + std::to_string(f) + " " + cadre(c) + (montre ? " montre" : " cache"));
  const bool change = !(w->cadre == c);
  w->cadre = c;
  // Hiding never marks for painting. Showing marks only when the window was hidden or its frame
  // changed.
  if (montre && (!w->visible || change)) w->invalidee = true;
  w->visible = montre;
}

void SystemeEssai::montre(Fen f, Montrer m) {
  if (Fenetre* w = trouve(f)) {
    static const char* const noms[] = {"cache", "montre", "minimise", "restaure"};
    note("montre " + std::to_string(f) + " " + noms[static_cast<int>(m)]);
    // For a window, minimising does not mark it for painting and restoring always does. For a
    // control, only its visibility changes.
    switch (m) {
      case Montrer::cache: w->visible = false; break;
      case Montrer::montre:
        if (!w->visible) w->invalidee = true;
        w->visible = true;
        break;
      case Montrer::minimise:
        w->visible = true;
        w->iconique = true;
        break;
      case Montrer::restaure:
        w->visible = true;
        w->iconique = false;
        w->invalidee = true;
        break;
    }
    return;
  }
  auto it = controles_.find(f);
  if (it != controles_.end()) it->second.visible = m != Montrer::cache;
}

bool SystemeEssai::visible(Fen f) const {
  if (const Fenetre* w = trouve(f)) return w->visible;
  const Controle* k = controle(f);
  return k != nullptr && k->visible;
}

bool SystemeEssai::iconique(Fen f) const {
  const Fenetre* w = trouve(f);
  return w != nullptr && w->iconique;
}

Rect SystemeEssai::rectangle(Fen f) const {
  const Fenetre* w = trouve(f);
  if (w == nullptr) return {};
  const Cadre& c = w->cadre;
  return {c.x, c.y, c.x + c.largeur, c.y + c.hauteur};
}

Point SystemeEssai::origineclient(Fen f) const {
  const Fenetre* w = trouve(f);
  if (w == nullptr) return {};
  // A window of the surgissante kind has no frame, so its client area starts at its corner. Other
  // windows are offset by the borders bx_ and by_.
  if (w->genre == GenreFenetre::surgissante) return {w->cadre.x, w->cadre.y};
  return {w->cadre.x + bx_, w->cadre.y + by_};
}

Dimension SystemeEssai::client(Fen f) const {
  const Fenetre* w = trouve(f);
  if (w == nullptr) return {};
  if (w->genre == GenreFenetre::surgissante) return {w->cadre.largeur, w->cadre.hauteur};
  // The width loses a border on each side, and the height loses by_ at the top and bx_ at the
  // bottom, clamped at 0. With bx_ 4 and by_ 30, a 300x200 frame gives 292x166.
  return {std::max(0, w->cadre.largeur - 2 * bx_), std::max(0, w->cadre.hauteur - by_ - bx_)};
}

void SystemeEssai::invalide(Fen f) {
  if (Fenetre* w = trouve(f)) w->invalidee = true;
}

void SystemeEssai::peintmaintenant(Fen f) {
  Fenetre* w = trouve(f);
  if (w == nullptr) return;
  note("peintmaintenant " + std::to_string(f));
  // Unlike pompe, this paints a hidden window too, as long as it is marked and not iconic.
  if (w->invalidee && !w->iconique) peint(f, *w);
}

void SystemeEssai::forme(Fen f, const Region* r) {
  Fenetre* w = trouve(f);
  if (w == nullptr) return;
  // Every call is counted, including a removal. A non-null region is stored as a copy.
  ++w->formes;
  if (r == nullptr) {
    note("forme " + std::to_string(f) + " aucune");
    w->forme.reset();
  } else {
    const Rect b = r->englobant();
    note("forme " + std::to_string(f) + (r->estvide() ? " vide" : " " + std::to_string(r->aire()) + " px") +
         " boite " + std::to_string(b.gauche) + "," + std::to_string(b.haut) + "," +
         std::to_string(b.droite) + "," + std::to_string(b.bas));
    w->forme = *r;
  }
}

void SystemeEssai::active(Fen f, bool oui) {
  if (Fenetre* w = trouve(f)) {
    w->actif = oui;
    return;
  }
  auto it = controles_.find(f);
  if (it != controles_.end()) it->second.actif = oui;
}

void SystemeEssai::donnefocus(Fen f) {
  // Only windows take the focus; a control handle is ignored.
  if (trouve(f) != nullptr) focus_ = f;
}

void SystemeEssai::ecrittexte(Fen f, const char* texte) {
  const std::string t = texte != nullptr ? texte : "";
  if (Fenetre* w = trouve(f)) {
    w->titre = t;
    return;
  }
  auto it = controles_.find(f);
  if (it == controles_.end()) return;
  // A window title changes silently, but a control's new text is noted with its id.
  note("texte " + std::to_string(it->second.id) + " \"" + t + "\"");
  it->second.texte = t;
}

// ---- Controls ----

Fen SystemeEssai::creecontrole(Fen parent, GenreControle g, std::int16_t id, const char* texte,
                               const Cadre& c) {
  // Fails with 0 when the parent is not a window. No message is sent to the parent.
  if (trouve(parent) == nullptr) return 0;
  const Fen f = suivant_++;
  Controle& k = controles_[f];
  k.parent = parent;
  k.genre = g;
  k.id = id;
  k.texte = texte != nullptr ? texte : "";
  k.cadre = c;
  note("controle " + std::to_string(id) + " \"" + k.texte + "\" " + cadre(c));
  return f;
}

void SystemeEssai::deplacecontrole(Fen controle, const Cadre& c) {
  auto it = controles_.find(controle);
  if (it != controles_.end()) it->second.cadre = c;
}

// ---- Timers, pointer ----

void SystemeEssai::minuterie(Fen f, std::int32_t id, std::uint32_t ms) {
  Fenetre* w = trouve(f);
  if (w == nullptr) return;
  note("minuterie " + std::to_string(id) + " " + std::to_string(ms));
  // Setting an id that is already running replaces its period and restarts its count from the
  // current time.
  w->minuteries[id] = ms;
  dernierstops_[{f, id}] = tictac_;
}

void SystemeEssai::arreteminuterie(Fen f, std::int32_t id) {
  Fenetre* w = trouve(f);
  // Only a timer that existed is removed and noted.
  if (w == nullptr || w->minuteries.erase(id) == 0) return;
  note("arreteminuterie " + std::to_string(id));
}

void SystemeEssai::pointeur(std::int16_t code, const FormePointeur* forme) {
  note("pointeur " + std::to_string(code));
  pointeur_ = code;
  // Only whether a shape was given is kept, not the shape.
  formepointeur_ = forme != nullptr;
}

void SystemeEssai::liberepointeurs() { note("liberepointeurs"); }

// ---- Boxes, sound, time ----

std::int32_t SystemeEssai::boite(const char* texte, const char* titre, std::uint32_t style) {
  Boite b{texte != nullptr ? texte : "", titre != nullptr ? titre : "", style, 0};
  // With no scripted answer left, the box takes the default answer for its style.
  Reponse r{reponsedefaut(style), {}};
  if (!reponses_.empty()) {
    r = std::move(reponses_.front());
    reponses_.pop_front();
  }
  b.reponse = r.reponse;
  b.anglais = anglais_;
  note("boite \"" + b.texte + "\" " + std::to_string(style) + " -> " + std::to_string(r.reponse));
  // Recorded when it opens, so that boxes opened meanwhile come after it.
  boites_.push_back(b);
  ++profondeur_;
  if (r.pendant) r.pendant();
  // While the box is open, paints and tasks keep running as in a modal loop. From nesting depth 8
  // on, pumping stops, which bounds boxes that open from code the pump runs.
  if (profondeur_ < 8) pompe();
  --profondeur_;
  return r.reponse;
}

void SystemeEssai::repondformulaire(std::function<bool(FormulaireGrille&)> reponse) {
  formulairesprevus_.push_back(std::move(reponse));
}

bool SystemeEssai::formulairegrille(FormulaireGrille& f) {
  // A copy is recorded before the scripted answer can edit the form. With no answer queued, the
  // form counts as cancelled.
  formulaires_.push_back(f);
  bool ok = false;
  if (!formulairesprevus_.empty()) {
    auto reponse = std::move(formulairesprevus_.front());
    formulairesprevus_.pop_front();
    ok = reponse(f);
  }
  note("formulaire \"" + f.titre + "\" -> " + (ok ? "ok " + f.code : std::string("annule")));
  ++profondeur_;
  if (profondeur_ < 8) pompe();
  --profondeur_;
  return ok;
}

bool SystemeEssai::premierplan(std::int64_t processus) {
  note("premierplan " + std::to_string(processus) + (premierplan_ ? "" : " aucune"));
  return premierplan_;
}

void SystemeEssai::bip(std::int32_t frequence, std::int32_t millisecondes) {
  note("bip " + std::to_string(frequence) + " " + std::to_string(millisecondes));
  bips_.push_back({frequence, millisecondes});
  // Beeps and sleeps only move the clock. Timers fire only through avance, and a negative length
  // adds nothing.
  tictac_ += static_cast<std::uint32_t>(millisecondes > 0 ? millisecondes : 0);
}

void SystemeEssai::dors(std::uint32_t millisecondes) {
  note("dors " + std::to_string(millisecondes));
  tictac_ += millisecondes;
}

Dimension SystemeEssai::mesure(const char* texte) {
  const auto n = static_cast<std::int32_t>(texte != nullptr ? std::strlen(texte) : 0);
  // Each byte is 6 pixels wide and a line is 13 high.
  return {6 * n, 13};
}

// ---- Pixels ----

Couleur SystemeEssai::pixel(Fen f, std::int32_t x, std::int32_t y) const {
  const Fenetre* w = trouve(f);
  // A window that was never painted has no image and reads as 0, the same as a black pixel.
  if (w == nullptr || !w->image) return 0;
  return lispixel(bitmapde(*w->image), x, y);
}

bool SystemeEssai::ecrispng(Fen f, const char* chemin) const {
  const Fenetre* w = trouve(f);
  return w != nullptr && w->image && tavlo::ecrispng(bitmapde(*w->image), chemin);
}

}  // namespace tavlo
