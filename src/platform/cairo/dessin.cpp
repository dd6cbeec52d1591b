// The drawing interface over cairo image surfaces.
//
// Pixel model: coordinates name pixel corners, and a pixel is painted when its
// centre is inside the shape, with antialiasing off, which is how the Windows
// interface fills (a rectangle from 0 to 10 paints pixels 0 to 9). Pen strokes
// run through pixel centres, so a one-pixel outline of that rectangle sits on
// pixels 0 and 9 and a one-pixel line lights exactly the pixels it names. Cell
// outlines stay crisp, and the window shape cut from the same polygons is
// pixel-exact. Text stays antialiased.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/dessin.h"
#include "platform/cairo/poignees.h"
#include "platform/cairo/glyphes.h"
#include "platform/cairo/natif.h"
#include "platform/internal/objet.h"
#include "platform/internal/selection.h"
#include "platform/cairo/surface.h"
#include "platform/internal/contexteetat.h"
#include "text/cp1252.h"

namespace tavlo {
namespace {

using internal::ContexteCairoPtr;

void source(cairo_t* cr, Couleur c) {
  cairo_set_source_rgb(cr, rouge(c) / 255.0, vert(c) / 255.0, bleu(c) / 255.0);
}

// Where a text cell goes relative to its reference point, in the text's own
// (unrotated) frame: the offset of the cell's top-left corner.
struct Cellule {
  double gauche = 0, haut = 0, largeur = 0, hauteur = 0, ascent = 0;
};

Cellule placecellule(std::uint16_t drapeaux, double avance, const internal::Police& p) {
  Cellule c{0, 0, avance, p.hauteur, p.ascent};
  switch (drapeaux & ALIGNE_CENTRE) {
    case ALIGNE_DROITE: c.gauche = -avance; break;
    case ALIGNE_CENTRE: c.gauche = -avance / 2; break;
    default: break;
  }
  switch (drapeaux & ALIGNE_BASELINE) {
    case ALIGNE_BAS: c.haut = -p.hauteur; break;
    case ALIGNE_BASELINE: c.haut = -p.ascent; break;
    default: break;
  }
  return c;
}

// The settings every context starts from (see the pixel model above).
void prepare(cairo_t* cr) {
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

// Lays a text out with its reference point at (x, y); fond, when given, fills
// the text's cell first.
void posetexte(cairo_t* cr, double x, double y, int escapement, const Cellule& c,
               const internal::Police& p, const std::string& utf8, Couleur texte, const Couleur* fond) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // Escapement turns counter-clockwise on the screen; y points down here,
  // so that is a negative angle for cairo.
  if (escapement % 3600 != 0) cairo_rotate(cr, -escapement * std::numbers::pi / 1800.0);
  if (fond) {
    cairo_rectangle(cr, c.gauche, c.haut, c.largeur, c.hauteur);
    source(cr, *fond);
    cairo_fill(cr);
  }
  cairo_set_scaled_font(cr, p.fonte.get());
  source(cr, texte);
  cairo_move_to(cr, c.gauche, c.haut + c.ascent);
  cairo_show_text(cr, utf8.c_str());
  cairo_restore(cr);
}

// ---- glyph images ----------------------------------------------------------
//
// A grid repaint writes a few hundred single digits in three or four colours;
// through cairo each one is laid out, measured and composited anew, which
// costs more than the rest of the repaint. Cairo places a glyph on a whole
// pixel (its origin rounded) and composites it with OVER from a solid colour
// through the glyph's coverage; drawn once on a transparent image, the same
// glyph gives premultiplied pixels which, laid over a target with pixman's own
// OVER arithmetic (below), give exactly the pixels cairo would have drawn.
// The reference point is a whole pixel, so the placement's fraction, hence
// the rounding, depends only on the font, the alignment and the character.

// What the drawing layer keeps between paints, found by a key and made when
// first asked for; past a number of entries or of bytes it starts again
// rather than grow without end.
template <class Cle, class Valeur>
class Cache {
public:
  Cache(std::size_t nombremax, std::size_t octetsmax) : nombremax_(nombremax), octetsmax_(octetsmax) {}

  template <class Cree>
  const Valeur& obtient(const Cle& cle, Cree cree) {
    if (auto i = entrees_.find(cle); i != entrees_.end()) return i->second;
    Valeur v = cree();
    const std::size_t octets = v.octets();
    if (entrees_.size() >= nombremax_ || octets_ + octets > octetsmax_) vide();
    octets_ += octets;
    return entrees_.emplace(cle, std::move(v)).first->second;
  }

  void vide() {
    entrees_.clear();
    octets_ = 0;
  }
  std::size_t taille() const { return entrees_.size(); }

private:
  std::map<Cle, Valeur> entrees_;
  std::size_t octets_ = 0;
  std::size_t nombremax_, octetsmax_;
};

struct Glyphe {
  internal::FonteCairoPtr fonte;  // held, so that no other font can take its address
  std::int32_t ox = 0, oy = 0;    // pixel (0, 0) lands at (x + ox, y + oy)
  std::int32_t l = 0, h = 0;
  std::vector<std::uint32_t> pixels;  // premultiplied ARGB, row by row
  std::vector<std::pair<std::int32_t, std::int32_t>> encre;  // each row's inked columns [first, last)
  bool sur = false;  // false: the ink overran the image; cairo draws this one

  std::size_t octets() const { return pixels.size() * sizeof(std::uint32_t); }
};

using CleGlyphe = std::tuple<const cairo_scaled_font_t*, std::uint16_t, Couleur, char>;

// A grid's digits and marks at the largest size, in every colour, take a few
// hundred kilobytes.
struct Glyphes {
  bool actif = true;  // also for the footprints below
  Cache<CleGlyphe, Glyphe> images{1024, std::size_t{2} << 20};
};

Glyphes& glyphes() {
  static Glyphes g;
  return g;
}

// Only small texts are worth keeping; a large one draws through cairo.
constexpr int glyphecotemax = 128;

Glyphe creeglyphe(const internal::Police& p, const Cellule& c, const cairo_text_extents_t& e,
                  const std::string& utf8, Couleur couleur) {
  Glyphe g;
  g.fonte.reset(cairo_scaled_font_reference(p.fonte.get()));
  // The ink box, widened by a margin for the antialiased rims and the hinting.
  constexpr int marge = 3;
  const double gx = c.gauche, gy = c.haut + c.ascent;
  const int x0 = static_cast<int>(std::floor(gx + e.x_bearing)) - marge;
  const int y0 = static_cast<int>(std::floor(gy + e.y_bearing)) - marge;
  const int l = static_cast<int>(std::ceil(e.width)) + 2 * marge + 2;
  const int h = static_cast<int>(std::ceil(e.height)) + 2 * marge + 2;
  if (l > glyphecotemax || h > glyphecotemax) return g;
  internal::SurfacePtr s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, l, h));
  {
    ContexteCairoPtr cr(cairo_create(s.get()));
    prepare(cr.get());
    posetexte(cr.get(), -x0, -y0, 0, c, p, utf8, couleur, nullptr);
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) return g;
  }
  cairo_surface_flush(s.get());
  const unsigned char* donnees = cairo_image_surface_get_data(s.get());
  if (!donnees) return g;
  const int pas = cairo_image_surface_get_stride(s.get());
  auto pixel = [&](int x, int y) {
    return reinterpret_cast<const std::uint32_t*>(donnees + static_cast<std::ptrdiff_t>(y) * pas)[x];
  };
  // Trim to the ink; ink on the rim means the margin fell short.
  int gauche = l, haut = h, droite = 0, bas = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < l; ++x)
      if (pixel(x, y) != 0) {
        if (x == 0 || y == 0 || x == l - 1 || y == h - 1) return g;
        gauche = std::min(gauche, x);
        haut = std::min(haut, y);
        droite = std::max(droite, x + 1);
        bas = std::max(bas, y + 1);
      }
  g.sur = true;
  if (droite <= gauche) return g;  // no ink: a space
  g.ox = x0 + gauche;
  g.oy = y0 + haut;
  g.l = droite - gauche;
  g.h = bas - haut;
  g.pixels.reserve(static_cast<std::size_t>(g.l) * g.h);
  for (int y = haut; y < bas; ++y) {
    std::pair<std::int32_t, std::int32_t> e{g.l, g.l};
    for (int x = gauche; x < droite; ++x) {
      if (pixel(x, y) != 0) {
        e.first = std::min(e.first, x - gauche);
        e.second = x - gauche + 1;
      }
      g.pixels.push_back(pixel(x, y));
    }
    g.encre.push_back(e);
  }
  return g;
}

// pixman's OVER of a premultiplied pixel s on d: each channel d * (255 - sa)
// / 255 with its rounding, plus s, saturated; two channels at a time, as it
// does. A transparent s leaves d and an opaque one replaces it, exactly, as
// cairo's own shortcuts do, so the loop below needs no branch.
inline std::uint32_t par_dessus(std::uint32_t s, std::uint32_t d) {
  const std::uint32_t a = 255 - (s >> 24);
  auto deux = [a](std::uint32_t x, std::uint32_t y) {
    std::uint32_t t = x * a + 0x00800080u;
    t = ((t + ((t >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    t += y;
    t |= 0x01000100u - ((t >> 8) & 0x00FF00FFu);
    return t & 0x00FF00FFu;
  };
  return deux(d & 0x00FF00FFu, s & 0x00FF00FFu) | deux((d >> 8) & 0x00FF00FFu, (s >> 8) & 0x00FF00FFu) << 8;
}

// Lays the glyph over the target of cr with its reference point at (x, y);
// false when the target is not a plain 32-bit image (cairo draws then).
// The target of cr when its pixels can be written directly: a 32-bit image,
// neither offset nor scaled; null otherwise.
cairo_surface_t* imagebrute(cairo_t* cr) {
  cairo_surface_t* s = cairo_get_target(cr);
  if (cairo_surface_get_type(s) != CAIRO_SURFACE_TYPE_IMAGE) return nullptr;
  const cairo_format_t f = cairo_image_surface_get_format(s);
  if (f != CAIRO_FORMAT_RGB24 && f != CAIRO_FORMAT_ARGB32) return nullptr;
  double dx = 0, dy = 0, ex = 1, ey = 1;
  cairo_surface_get_device_offset(s, &dx, &dy);
  cairo_surface_get_device_scale(s, &ex, &ey);
  if (dx != 0 || dy != 0 || ex != 1 || ey != 1) return nullptr;
  cairo_surface_flush(s);
  return cairo_image_surface_get_data(s) ? s : nullptr;
}

bool pose(cairo_t* cr, const Glyphe& g, std::int32_t x, std::int32_t y) {
  cairo_surface_t* s = imagebrute(cr);
  if (!s) return false;
  if (g.l == 0) return true;
  const std::int32_t l = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  const std::int32_t gx = x + g.ox, gy = y + g.oy;
  const std::int32_t x0 = std::max(gx, 0), y0 = std::max(gy, 0);
  const std::int32_t x1 = std::min(gx + g.l, l), y1 = std::min(gy + g.h, h);
  if (x1 <= x0 || y1 <= y0) return true;
  unsigned char* donnees = cairo_image_surface_get_data(s);
  const int pas = cairo_image_surface_get_stride(s);
  // The target is a frame just copied, larger than the cache: ask for all
  // the glyph's rows at once, so that their fetches overlap instead of
  // each row waiting for its own.
  for (std::int32_t y = y0; y < y1; ++y) {
    auto* d = reinterpret_cast<std::uint32_t*>(donnees + static_cast<std::ptrdiff_t>(y) * pas);
    __builtin_prefetch(d + x0, 1);
    __builtin_prefetch(d + x1 - 1, 1);
  }
  for (std::int32_t y = y0; y < y1; ++y) {
    auto* d = reinterpret_cast<std::uint32_t*>(donnees + static_cast<std::ptrdiff_t>(y) * pas);
    const std::uint32_t* p = g.pixels.data() + static_cast<std::size_t>(y - gy) * g.l - gx;
    const auto& [premier, dernier] = g.encre[static_cast<std::size_t>(y - gy)];
    const std::int32_t fin = std::min(x1, gx + dernier);
    for (std::int32_t x = std::max(x0, gx + premier); x < fin; ++x) d[x] = par_dessus(p[x], d[x]);
  }
  cairo_surface_mark_dirty_rectangle(s, x0, y0, x1 - x0, y1 - y0);
  return true;
}


// ---- shape footprints ------------------------------------------------------
//
// Outlines are drawn without antialiasing in opaque colours: the pixels a line
// or an ellipse paints depend only on its shape, and moving it by whole pixels
// moves them (cairo turns the path into fixed point first, and the pen and the
// slopes do not depend on where the shape lies). A grid draws the same few
// segments and dots hundreds of times; their footprints, made once by cairo
// on a mask, are then filled run by run.

struct Empreinte {
  struct Course {
    std::int32_t y, x, n;  // relative to the shape's anchor
  };
  std::vector<Course> courses;
  bool sur = false;  // false: the shape overran its mask, or was antialiased; cairo draws it

  std::size_t octets() const { return courses.size() * sizeof(Course); }
};

// (kind, width, height, pen width): a segment (dx, dy), an ellipse's inside or outline.
using CleEmpreinte = std::tuple<int, std::int32_t, std::int32_t, std::int32_t>;
enum GenreEmpreinte { SEGMENT, INTERIEUR, CONTOUR };

Cache<CleEmpreinte, Empreinte>& empreintes() {
  static Cache<CleEmpreinte, Empreinte> e{4096, std::size_t{1} << 20};
  return e;
}

constexpr std::int32_t empreintecotemax = 512;

// The footprint of what trace draws on cr with its anchor at (ax, ay) of a
// mask of l x h pixels.
template <class Trace>
Empreinte creeempreinte(std::int32_t ax, std::int32_t ay, std::int32_t l, std::int32_t h, Trace trace) {
  Empreinte e;
  if (l <= 0 || h <= 0 || l > 2 * empreintecotemax || h > 2 * empreintecotemax) return e;
  internal::SurfacePtr s(cairo_image_surface_create(CAIRO_FORMAT_A8, l, h));
  {
    ContexteCairoPtr cr(cairo_create(s.get()));
    prepare(cr.get());
    cairo_set_source_rgb(cr.get(), 0, 0, 0);
    trace(cr.get(), ax, ay);
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) return e;
  }
  cairo_surface_flush(s.get());
  const unsigned char* donnees = cairo_image_surface_get_data(s.get());
  if (!donnees) return e;
  const int pas = cairo_image_surface_get_stride(s.get());
  for (std::int32_t y = 0; y < h; ++y) {
    const unsigned char* ligne = donnees + static_cast<std::ptrdiff_t>(y) * pas;
    for (std::int32_t x = 0; x < l;) {
      if (ligne[x] == 0) {
        ++x;
        continue;
      }
      if (x == 0 || y == 0 || y == h - 1) return e;
      const std::int32_t debut = x;
      while (x < l && ligne[x] == 255) ++x;
      if (x == l || ligne[x] != 0) return e;  // on the rim, or partly covered
      e.courses.push_back({y - ay, debut - ax, x - debut});
    }
  }
  e.sur = true;
  return e;
}

// Fills the footprint anchored at (x, y) on the target of cr with an opaque
// colour, as cairo's OVER of an opaque colour does: it stores the colour.
// False when the target is not a plain 32-bit image (cairo draws then).
bool remplitempreinte(cairo_t* cr, const Empreinte& e, std::int32_t x, std::int32_t y, Couleur c) {
  cairo_surface_t* s = imagebrute(cr);
  if (!s) return false;
  if (e.courses.empty()) return true;
  const std::int32_t l = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  unsigned char* donnees = cairo_image_surface_get_data(s);
  const int pas = cairo_image_surface_get_stride(s);
  const std::uint32_t pixel = 0xFF000000u | std::uint32_t{rouge(c)} << 16 | std::uint32_t{vert(c)} << 8 | bleu(c);
  std::int32_t x0 = l, y0 = h, x1 = 0, y1 = 0;
  for (const Empreinte::Course& k : e.courses) {
    const std::int32_t ly = y + k.y;
    if (ly < 0 || ly >= h) continue;
    const std::int32_t debut = std::max(x + k.x, 0), fin = std::min(x + k.x + k.n, l);
    if (fin <= debut) continue;
    std::fill_n(reinterpret_cast<std::uint32_t*>(donnees + static_cast<std::ptrdiff_t>(ly) * pas) + debut,
                fin - debut, pixel);
    x0 = std::min(x0, debut);
    x1 = std::max(x1, fin);
    y0 = std::min(y0, ly);
    y1 = std::max(y1, ly + 1);
  }
  if (x1 > x0) cairo_surface_mark_dirty_rectangle(s, x0, y0, x1 - x0, y1 - y0);
  return true;
}

// A segment from the anchor to (dx, dy) under a pen of width w, as ligne strokes it.
const Empreinte& empreintesegment(std::int32_t dx, std::int32_t dy, std::int32_t w) {
  return empreintes().obtient({SEGMENT, dx, dy, w}, [=] {
    const std::int32_t marge = w + 3;
    const double o = w % 2 ? 0.5 : 0.0;
    return creeempreinte(marge - std::min(dx, 0), marge - std::min(dy, 0), std::abs(dx) + 2 * marge,
                         std::abs(dy) + 2 * marge, [=](cairo_t* cr, std::int32_t ax, std::int32_t ay) {
                           cairo_move_to(cr, ax + o, ay + o);
                           cairo_line_to(cr, ax + dx + o, ay + dy + o);
                           cairo_set_line_width(cr, w);
                           cairo_stroke(cr);
                         });
  });
}

class ContexteCairo final : public internal::ContexteEtat {
public:
  // A screen over its own bitmap, or a memory context (bitmap null).
  ContexteCairo(Objet ecran, std::int32_t largeur, std::int32_t hauteur)
      : ContexteEtat(ecran, largeur, hauteur) {}

  // A memory context reports the size of the device it is compatible with.
  std::unique_ptr<Contexte> memoire() const override {
    return std::make_unique<ContexteCairo>(nullptr, largeur_, hauteur_);
  }

  // The screen's surface is new and blank: it takes its colour when the
  // context first draws on it or is read, or when the paint ends, so that a
  // paint given up before it draws (below) never touches its pages.
  void remplirplustard(cairo_surface_t* surface, Couleur couleur) {
    aremplir_ = surface;
    couleuraremplir_ = couleur;
  }
  void remplitenattente() {
    if (!aremplir_ || muet_) return;
    ContexteCairoPtr c(cairo_create(std::exchange(aremplir_, nullptr)));
    source(c.get(), couleuraremplir_);
    cairo_set_operator(c.get(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(c.get());
  }
  // From now on the context draws nothing.
  void abandonne() {
    muet_ = true;
    cr_.reset();
  }

  // A screen's surface is an image already: a second context over it draws
  // there in the default state. The pending colour goes first, so that it
  // never covers what the twin drew; a given-up context's twin draws
  // nothing either.
  std::unique_ptr<Contexte> jumeau() override {
    if (!sel_.ecran()) return nullptr;
    remplitenattente();
    auto j = std::make_unique<ContexteCairo>(sel_.bitmap(), largeur_, hauteur_);
    if (muet_) j->abandonne();
    return j;
  }

  Objet selectionne(Objet o) override {
    Objet bitmapavant = sel_.bitmap();
    Objet avant = sel_.selectionne(o);
    if (sel_.bitmap() != bitmapavant) cr_.reset();
    return avant;
  }

  void ligne(std::int32_t x, std::int32_t y) override {
    if (cairo_t* cr = cible(); cr && !segmentgarde(cr, x, y)) {
      const double o = decalage();
      cairo_move_to(cr, x_ + o, y_ + o);
      cairo_line_to(cr, x + o, y + o);
      trait(cr);
    }
    x_ = x;
    y_ = y;
  }

  void polygone(const Point* points, int n) override {
    cairo_t* cr = cible();
    if (!cr || !points || n < 2) return;
    if (Objet b = brosse()) {
      chemin(cr, points, n, 0);
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);  // the default "alternate" fill
      source(cr, b->couleur);
      cairo_fill(cr);
    }
    chemin(cr, points, n, decalage());
    trait(cr);
  }

  void ellipse(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas) override {
    cairo_t* cr = cible();
    if (!cr) return;
    if (gauche > droite) std::swap(gauche, droite);
    if (haut > bas) std::swap(haut, bas);
    if (droite - gauche < 1 || bas - haut < 1) return;
    if (ellipsegardee(cr, gauche, haut, droite - gauche, bas - haut)) return;
    const double cx = (gauche + droite) / 2.0, cy = (haut + bas) / 2.0;
    const double rx = (droite - gauche) / 2.0, ry = (bas - haut) / 2.0;
    if (Objet b = brosse()) {
      arc(cr, cx, cy, rx, ry);
      source(cr, b->couleur);
      cairo_fill(cr);
    }
    // The outline runs through the centres of the box's edge pixels.
    arc(cr, cx, cy, contourde(rx), contourde(ry));
    trait(cr);
  }

  void rectangle(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas) override {
    cairo_t* cr = cible();
    if (!cr) return;
    if (gauche > droite) std::swap(gauche, droite);
    if (haut > bas) std::swap(haut, bas);
    if (droite - gauche < 1 || bas - haut < 1) return;
    if (Objet b = brosse()) {
      cairo_rectangle(cr, gauche, haut, droite - gauche, bas - haut);
      source(cr, b->couleur);
      cairo_fill(cr);
    }
    // Right and bottom edges excluded: the outline sits on the last pixels inside.
    const Point coins[4] = {{gauche, haut}, {droite - 1, haut}, {droite - 1, bas - 1}, {gauche, bas - 1}};
    chemin(cr, coins, 4, decalage());
    trait(cr);
  }

  void remplit(const Rect& r, Objet b) override {
    cairo_t* cr = cible();
    b = internal::connu(b);
    if (!cr || !b || b->genre != Genre::brosse || b->vide) return;
    if (r.droite <= r.gauche || r.bas <= r.haut) return;
    cairo_rectangle(cr, r.gauche, r.haut, r.droite - r.gauche, r.bas - r.haut);
    source(cr, b->couleur);
    cairo_fill(cr);
  }

  void ecrittexte(std::int32_t x, std::int32_t y, const char* texte, int n) override {
    cairo_t* cr = cible();
    if (!cr || !texte || n <= 0) return;
    const internal::Police& p = internal::policede(sel_.fonte());
    const int esc = sel_.fonte()->fonte.escapement;
    if (n == 1 && modefond_ == ModeFond::transparent && esc % 3600 == 0 && glyphes().actif) {
      const Glyphe& g = glyphe(p, texte[0]);
      if (g.sur && pose(cr, g, x, y)) return;
    }
    const std::string utf8 = versutf8(texte, n);
    cairo_text_extents_t e;
    cairo_scaled_font_text_extents(p.fonte.get(), utf8.c_str(), &e);
    const Cellule c = placecellule(alignement_, e.x_advance, p);
    posetexte(cr, x, y, esc, c, p, utf8, texte_, modefond_ == ModeFond::opaque ? &fond_ : nullptr);
  }

  Dimension etendue(const char* texte, int n) override { return mesure(sel_.fonte(), texte, n); }

  static Dimension mesure(Objet fonte, const char* texte, int n) {
    const internal::Police& p = internal::policede(fonte);
    Dimension d{0, static_cast<std::int32_t>(std::lround(p.hauteur))};
    if (!texte || n <= 0) return d;
    const std::string utf8 = versutf8(texte, n);
    cairo_text_extents_t e;
    cairo_scaled_font_text_extents(p.fonte.get(), utf8.c_str(), &e);
    d.cx = static_cast<std::int32_t>(std::lround(e.x_advance));
    return d;
  }

private:
  // The cairo context over the selected bitmap, made when first needed after
  // each bitmap change; null when there is no bitmap to draw on.
  cairo_t* cible() {
    if (muet_) return nullptr;
    remplitenattente();
    // A cairo context that went into error (a bad matrix, say) stays there:
    // start again with a fresh one rather than drawing nothing from then on.
    if (cr_ && cairo_status(cr_.get()) != CAIRO_STATUS_SUCCESS) cr_.reset();
    if (!cr_) {
      Objet b = sel_.bitmap();
      if (!b) return nullptr;
      cr_.reset(cairo_create(internal::surfacede(b)));
      prepare(cr_.get());
    }
    return cairo_status(cr_.get()) == CAIRO_STATUS_SUCCESS ? cr_.get() : nullptr;
  }

  // The image of one character in the current font, alignment and colour.
  const Glyphe& glyphe(const internal::Police& p, char ch) {
    const std::uint16_t place = alignement_ & (ALIGNE_CENTRE | ALIGNE_BASELINE);
    CleGlyphe cle{p.fonte.get(), place, texte_, ch};
    return glyphes().images.obtient(cle, [&] {
      const std::string utf8 = versutf8(&ch, 1);
      cairo_text_extents_t e;
      cairo_scaled_font_text_extents(p.fonte.get(), utf8.c_str(), &e);
      return creeglyphe(p, placecellule(place, e.x_advance, p), e, utf8, texte_);
    });
  }

  // The segment from the current position to (x, y) from its footprint;
  // false when cairo must draw it.
  bool segmentgarde(cairo_t* cr, std::int32_t x, std::int32_t y) {
    const std::int32_t dx = x - x_, dy = y - y_, w = sel_.stylo()->largeur;
    if (!glyphes().actif || w < 1 || w > 64) return false;
    if (std::abs(dx) > empreintecotemax || std::abs(dy) > empreintecotemax) return false;
    const Empreinte& e = empreintesegment(dx, dy, w);
    return e.sur && remplitempreinte(cr, e, x_, y_, sel_.stylo()->couleur);
  }

  // The ellipse in the l x h box at (gauche, haut) from its footprints, inside
  // then outline; false when cairo must draw it (nothing drawn then).
  bool ellipsegardee(cairo_t* cr, std::int32_t gauche, std::int32_t haut, std::int32_t l, std::int32_t h) {
    const std::int32_t w = sel_.stylo()->largeur;
    if (!glyphes().actif || w < 1 || w > 64 || l > empreintecotemax || h > empreintecotemax) return false;
    const Objet b = brosse();
    const Empreinte* dedans = nullptr;
    if (b) {
      dedans = &empreintes().obtient({INTERIEUR, l, h, 0}, [=] {
        return creeempreinte(2, 2, l + 4, h + 4, [=](cairo_t* c, std::int32_t ax, std::int32_t ay) {
          arc(c, ax + l / 2.0, ay + h / 2.0, l / 2.0, h / 2.0);
          cairo_fill(c);
        });
      });
      if (!dedans->sur) return false;
    }
    const Empreinte& bord = empreintes().obtient({CONTOUR, l, h, w}, [=] {
      const std::int32_t marge = w + 3;
      return creeempreinte(marge, marge, l + 2 * marge, h + 2 * marge,
                           [=](cairo_t* c, std::int32_t ax, std::int32_t ay) {
                             arc(c, ax + l / 2.0, ay + h / 2.0, contourde(l / 2.0), contourde(h / 2.0));
                             cairo_set_line_width(c, w);
                             cairo_stroke(c);
                           });
    });
    if (!bord.sur || !imagebrute(cr)) return false;
    if (dedans) remplitempreinte(cr, *dedans, gauche, haut, b->couleur);
    return remplitempreinte(cr, bord, gauche, haut, sel_.stylo()->couleur);
  }

  static double contourde(double rayon) { return std::max(rayon - 0.5, 0.25); }

  Objet brosse() const {
    Objet b = sel_.brosse();
    return b->vide ? nullptr : b;
  }

  // Odd widths are centred on the pixel centres and even widths on the pixel
  // edges, so that either edge of a stroke falls between pixel centres and
  // its width in pixels never hangs on how the rasteriser breaks ties.
  double decalage() const { return sel_.stylo()->largeur % 2 ? 0.5 : 0.0; }

  static void chemin(cairo_t* cr, const Point* points, int n, double o) {
    cairo_new_path(cr);
    cairo_move_to(cr, points[0].x + o, points[0].y + o);
    for (int i = 1; i < n; ++i) cairo_line_to(cr, points[i].x + o, points[i].y + o);
    cairo_close_path(cr);
  }

  static void arc(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_restore(cr);  // the stroke width must not be scaled with the path
  }

  void trait(cairo_t* cr) {
    Objet s = sel_.stylo();
    cairo_set_line_width(cr, s->largeur);
    source(cr, s->couleur);
    cairo_stroke(cr);
  }

  bool copie(std::int32_t x, std::int32_t y, std::int32_t l, std::int32_t h, Contexte& de,
             std::int32_t sx, std::int32_t sy, std::int32_t sl, std::int32_t sh) override {
    if (auto* k = dynamic_cast<ContexteCairo*>(&de)) k->remplitenattente();
    Objet sb = bitmapde(de);
    cairo_t* cr = cible();
    if (!cr || !sb) return false;
    if (l == 0 || h == 0 || sl == 0 || sh == 0) return l == 0 || h == 0;
    cairo_surface_t* src = internal::surfacede(sb);
    internal::SurfacePtr copiee;
    if (sb == sel_.bitmap()) {
      // Copying within one bitmap: read from a snapshot so that overlapping
      // blocks copy as if the source were read first.
      copiee.reset(cairo_surface_create_similar_image(src, CAIRO_FORMAT_RGB24, sb->l * sb->echelle,
                                                      sb->h * sb->echelle));
      cairo_surface_set_device_scale(copiee.get(), sb->echelle, sb->echelle);
      ContexteCairoPtr c(cairo_create(copiee.get()));
      cairo_set_source_surface(c.get(), src, 0, 0);
      cairo_set_operator(c.get(), CAIRO_OPERATOR_SOURCE);
      cairo_paint(c.get());
      src = copiee.get();
    }
    // Target pixel (x + i) reads source pixel (sx + i * sl / l); a negative
    // size on one side mirrors, as the Windows stretch does.
    internal::MotifPtr motif(cairo_pattern_create_for_surface(src));
    cairo_matrix_t m;
    const double kx = static_cast<double>(sl) / l, ky = static_cast<double>(sh) / h;
    cairo_matrix_init(&m, kx, 0, 0, ky, sx - x * kx, sy - y * ky);
    cairo_pattern_set_matrix(motif.get(), &m);
    if (std::abs(l) >= std::abs(sl) && std::abs(h) >= std::abs(sh)) {
      // Same size or larger: every target pixel is one source pixel, exactly.
      cairo_pattern_set_filter(motif.get(), CAIRO_FILTER_NEAREST);
    } else {
      // Shrinking (the help pictures, three times smaller): average, so that
      // thin lines fade instead of vanishing as rows are dropped.
      cairo_pattern_set_filter(motif.get(), CAIRO_FILTER_GOOD);
      cairo_pattern_set_extend(motif.get(), CAIRO_EXTEND_PAD);
    }
    cairo_save(cr);
    cairo_rectangle(cr, std::min(x, x + l), std::min(y, y + h), std::abs(l), std::abs(h));
    cairo_set_source(cr, motif.get());
    // Outside the source there is nothing to copy: the target keeps its pixels
    // (a shrink pads with the edge pixels, which its averaging reaches).
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_fill(cr);
    cairo_restore(cr);
    return true;
  }

  ContexteCairoPtr cr_;
  cairo_surface_t* aremplir_ = nullptr;  // held by the screen's bitmap
  Couleur couleuraremplir_ = 0;
  bool muet_ = false;
};

}  // namespace

namespace internal {

std::unique_ptr<Contexte> contexteecran(Objet ecran) {
  return std::make_unique<ContexteCairo>(ecran, ecran->l, ecran->h);
}

void cacheglyphes(bool actif) {
  glyphes().actif = actif;
  if (!actif) {
    glyphes().images.vide();
    empreintes().vide();
  }
}

std::size_t tailleglyphes() { return glyphes().images.taille(); }
std::size_t tailleempreintes() { return empreintes().taille(); }

std::unique_ptr<Contexte> contextesur(cairo_surface_t* surface, std::optional<Couleur> fond) {
  if (!surface || cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) return nullptr;
  const cairo_format_t f = cairo_image_surface_get_format(surface);
  if (f != CAIRO_FORMAT_RGB24 && f != CAIRO_FORMAT_ARGB32) return nullptr;
  // A surface at a device scale is that many times smaller in units.
  double ex = 1, ey = 1;
  cairo_surface_get_device_scale(surface, &ex, &ey);
  const int e = static_cast<int>(ex);
  if (e < 1 || ex != e || ey != e) return nullptr;
  const int l = cairo_image_surface_get_width(surface) / e, h = cairo_image_surface_get_height(surface) / e;
  if (l <= 0 || h <= 0) return nullptr;
  Objet ecran = nouveaubitmap(l, h);
  if (!ecran) return nullptr;
  ecran->echelle = e;
  natif(ecran).surface.reset(cairo_surface_reference(surface));
  auto c = std::make_unique<ContexteCairo>(ecran, ecran->l, ecran->h);
  detruitobjet(ecran);  // the context's own now, as for creecontexteimage
  if (fond) c->remplirplustard(surface, *fond);
  return c;
}

void abandonne(Contexte& c) {
  if (auto* k = dynamic_cast<ContexteCairo*>(&c)) k->abandonne();
}

void acheve(Contexte& c) {
  if (auto* k = dynamic_cast<ContexteCairo*>(&c)) k->remplitenattente();
}

}  // namespace internal

}  // namespace tavlo
