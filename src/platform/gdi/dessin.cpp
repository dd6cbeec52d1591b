// The drawing interface on GDI: memory device contexts over DIB sections, the
// program's pens, brushes and fonts as GDI objects made on first use. Here
// the program's drawing calls are the native ones, so this is the reference
// rendering the cairo one imitates.
//
// A bitmap at a scale (the windows' images and frame buffers on a dense
// screen) holds that many device pixels a unit along each side, and what is
// drawn on it is drawn at its pixels: coordinates, pen widths and font sizes
// are multiplied by the scale, so lines, digits and outlines stay sharp
// instead of being a 1 x picture stretched. A unit's line goes through the
// middle of the unit's pixels, so that a pen as wide as the scale covers
// them as a one-pixel pen covers its pixel at scale 1.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/dessin.h"
#include "platform/internal/contexteetat.h"
#include "platform/gdi/natif.h"
#include "platform/internal/objet.h"
#include "platform/internal/selection.h"
#include "platform/windows/utf16.h"

namespace tavlo {
namespace {

std::wstring large(const char* texte, int n) {
  return internal::versutf16(std::string(texte, static_cast<std::size_t>(n)).c_str());
}

// The DIB section behind a bitmap: 32 bits (0x00RRGGBB) or 5-6-5, rows from
// the top, zeroed (black) by the system; its scale's device pixels a unit.
void creedib(Objet b) {
  struct {
    BITMAPINFOHEADER entete;
    DWORD masques[3];
  } info{};
  info.entete.biSize = sizeof info.entete;
  info.entete.biWidth = b->l * b->echelle;
  info.entete.biHeight = -b->h * b->echelle;
  info.entete.biPlanes = 1;
  info.entete.biBitCount = b->compact ? 16 : 32;
  info.entete.biCompression = b->compact ? BI_BITFIELDS : BI_RGB;
  if (b->compact) {
    info.masques[0] = 0xF800;
    info.masques[1] = 0x07E0;
    info.masques[2] = 0x001F;
  }
  void* bits = nullptr;
  HBITMAP h = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS,
                               &bits, nullptr, 0);
  internal::natif(b).gdi.prend(h, true);
  internal::natif(b).bits = h != nullptr ? static_cast<unsigned char*>(bits) : nullptr;
}

HPEN stylogdi(Objet o, std::int32_t echelle) {
  LOGBRUSH lb{BS_SOLID, o->couleur, 0};
  return ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND | PS_JOIN_ROUND,
                      static_cast<DWORD>(o->largeur * echelle), &lb, 0, nullptr);
}

HFONT fontegdi(Objet o, std::int32_t echelle) {
  const auto& f = o->fonte;
  std::wstring face;
  if (!f.face.empty()) {
    const int n = MultiByteToWideChar(CP_UTF8, 0, f.face.c_str(), -1, nullptr, 0);
    face.resize(static_cast<std::size_t>(std::max(n, 1)));
    MultiByteToWideChar(CP_UTF8, 0, f.face.c_str(), -1, face.data(), n);
  }
  return CreateFontW(f.hauteur * echelle, f.largeur * echelle, f.escapement, f.escapement, f.poids,
                     f.italique, FALSE, FALSE, DEFAULT_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS,
                     ANTIALIASED_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face.c_str());
}

// The GDI object of a drawing object, made on first use.
HGDIOBJ gdide(Objet o) {
  internal::ObjetGdi& gdi = internal::natif(o).gdi;
  if (gdi.get() != nullptr) return gdi.get();
  switch (o->genre) {
    case Genre::stylo:
      gdi.prend(stylogdi(o, 1), true);
      break;
    case Genre::brosse:
      if (o->vide)
        gdi.prend(GetStockObject(NULL_BRUSH), false);
      else
        gdi.prend(CreateSolidBrush(o->couleur), true);
      break;
    case Genre::fonte:
      gdi.prend(fontegdi(o, 1), true);
      break;
    case Genre::bitmap:
      creedib(o);
      break;
  }
  return gdi.get();
}

// The same at a scale: a pen that many times wider, a font that many times
// higher and wider; brushes and bitmaps are the same at every scale.
HGDIOBJ gdide(Objet o, std::int32_t echelle) {
  if (echelle == 1 || (o->genre != Genre::stylo && o->genre != Genre::fonte)) return gdide(o);
  internal::ObjetNatif& n = internal::natif(o);
  if (n.agrandi.get() == nullptr || n.echelleagrandi != echelle) {
    if (o->genre == Genre::stylo)
      n.agrandi.prend(stylogdi(o, echelle), true);
    else
      n.agrandi.prend(fontegdi(o, echelle), true);
    n.echelleagrandi = echelle;
  }
  return n.agrandi.get();
}

class ContexteGdi final : public internal::ContexteEtat {
public:
  // A screen over its own bitmap, or a memory context (bitmap null).
  ContexteGdi(Objet ecran, std::int32_t largeur, std::int32_t hauteur)
      : ContexteEtat(ecran, largeur, hauteur), dc_(CreateCompatibleDC(nullptr)) {
    if (dc_ == nullptr) return;
    // What a new memory context holds, put back before it is deleted.
    origine_[0] = GetCurrentObject(dc_, OBJ_PEN);
    origine_[1] = GetCurrentObject(dc_, OBJ_BRUSH);
    origine_[2] = GetCurrentObject(dc_, OBJ_FONT);
    origine_[3] = GetCurrentObject(dc_, OBJ_BITMAP);
    SetPolyFillMode(dc_, ALTERNATE);
  }
  ~ContexteGdi() override {
    if (dc_ == nullptr) return;
    relachetout();
    DeleteDC(dc_);
  }
  ContexteGdi(const ContexteGdi&) = delete;
  ContexteGdi& operator=(const ContexteGdi&) = delete;

  // A memory context reports the size of the device it is compatible with.
  // GDI contexts have no twin (jumeau): a frame is drawn in a memory context
  // and copied into the window's image.
  std::unique_ptr<Contexte> memoire() const override {
    return std::make_unique<ContexteGdi>(nullptr, largeur_, hauteur_);
  }

  Objet selectionne(Objet o) override {
    // The device lets go of every object first: the one replaced may be
    // deleted now, and a bitmap may go on to another context.
    relachetout();
    return sel_.selectionne(o);
  }

  void ligne(std::int32_t x, std::int32_t y) override {
    if (HDC dc = pret()) {
      MoveToEx(dc, milieu(x_), milieu(y_), nullptr);
      LineTo(dc, milieu(x), milieu(y));
    }
    x_ = x;
    y_ = y;
  }

  void polygone(const Point* points, int n) override {
    HDC dc = pret();
    if (!dc || !points || n < 2) return;
    std::vector<POINT> p(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) p[static_cast<std::size_t>(i)] = {milieu(points[i].x), milieu(points[i].y)};
    Polygon(dc, p.data(), n);
  }

  void ellipse(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas) override {
    HDC dc = pret();
    RECT r;
    if (dc && boite(gauche, haut, droite, bas, r)) Ellipse(dc, r.left, r.top, r.right, r.bottom);
  }

  void rectangle(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas) override {
    HDC dc = pret();
    RECT r;
    if (dc && boite(gauche, haut, droite, bas, r)) Rectangle(dc, r.left, r.top, r.right, r.bottom);
  }

  void remplit(const Rect& r, Objet b) override {
    HDC dc = pret();
    b = internal::connu(b);
    if (!dc || !b || b->genre != Genre::brosse || b->vide) return;
    const std::int32_t e = echelle();
    const RECT rc{r.gauche * e, r.haut * e, r.droite * e, r.bas * e};
    FillRect(dc, &rc, static_cast<HBRUSH>(gdide(b)));
  }

  void ecrittexte(std::int32_t x, std::int32_t y, const char* texte, int n) override {
    HDC dc = pret();
    if (!dc || !texte || n <= 0) return;
    const std::wstring w = large(texte, n);
    const std::int32_t e = echelle();
    ExtTextOutW(dc, x * e, y * e, 0, nullptr, w.c_str(), static_cast<UINT>(w.size()), nullptr);
  }

  Dimension etendue(const char* texte, int n) override {
    // Measuring needs no bitmap, only the font: in units, the font's own
    // size, whatever the scale it is drawn at.
    if (dc_ == nullptr) return {};
    SelectObject(dc_, gdide(sel_.fonte()));
    TEXTMETRICW tm{};
    GetTextMetricsW(dc_, &tm);
    Dimension d{0, tm.tmHeight};
    if (texte && n > 0) {
      const std::wstring w = large(texte, n);
      SIZE s{};
      if (GetTextExtentPoint32W(dc_, w.c_str(), static_cast<int>(w.size()), &s)) d = {s.cx, s.cy};
    }
    return d;
  }

  // The device with the selected objects and settings in it; null when there
  // is no bitmap to draw on.
  HDC pret() {
    Objet b = sel_.bitmap();
    if (dc_ == nullptr || !b || gdide(b) == nullptr) return nullptr;
    const std::int32_t e = b->echelle;
    SelectObject(dc_, gdide(b));
    SelectObject(dc_, gdide(sel_.stylo(), e));
    SelectObject(dc_, gdide(sel_.brosse()));
    SelectObject(dc_, gdide(sel_.fonte(), e));
    SetTextAlign(dc_, alignement_);
    SetBkMode(dc_, modefond_ == ModeFond::opaque ? OPAQUE : TRANSPARENT);
    SetBkColor(dc_, fond_);
    SetTextColor(dc_, texte_);
    return dc_;
  }

private:
  // Device pixels a unit of the bitmap drawn on.
  std::int32_t echelle() const {
    Objet b = sel_.bitmap();
    return b ? b->echelle : 1;
  }
  // The device coordinate of a point that a line or an outline goes
  // through: the middle of the unit's pixels (at scale 1, the pixel).
  std::int32_t milieu(std::int32_t v) const {
    const std::int32_t e = echelle();
    return v * e + e / 2;
  }
  // The device box of a rectangle or an ellipse: its outline goes through
  // the middle of its first and last units (the right and bottom bounds are
  // excluded, as GDI excludes them). At scale 1 the box as given; at a
  // scale, an empty one draws nothing.
  bool boite(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas, RECT& r) const {
    const std::int32_t e = echelle();
    if (e == 1) {
      r = {gauche, haut, droite, bas};
      return true;
    }
    if (gauche == droite || haut == bas) return false;
    const auto [g, d] = std::minmax(gauche, droite);
    const auto [h, b] = std::minmax(haut, bas);
    r = {milieu(g), milieu(h), (d - 1) * e + e / 2 + 1, (b - 1) * e + e / 2 + 1};
    return true;
  }

  void relachetout() {
    for (HGDIOBJ o : origine_)
      if (o != nullptr) SelectObject(dc_, o);
  }

  bool copie(std::int32_t x, std::int32_t y, std::int32_t l, std::int32_t h, Contexte& de,
             std::int32_t sx, std::int32_t sy, std::int32_t sl, std::int32_t sh) override {
    Objet sb = bitmapde(de);
    if (!sb || !sel_.bitmap()) return false;
    if (l == 0 || h == 0 || sl == 0 || sh == 0) return l == 0 || h == 0;
    auto* gdi = dynamic_cast<ContexteGdi*>(&de);
    HDC source = nullptr;
    HDC temporaire = nullptr;
    if (gdi != nullptr) {
      source = gdi == this ? pret() : gdi->pret();
    } else {
      // A bitmap of another kind of context (a trace's): through a device of its own.
      temporaire = CreateCompatibleDC(nullptr);
      if (temporaire == nullptr || gdide(sb) == nullptr) {
        if (temporaire) DeleteDC(temporaire);
        return false;
      }
      source = temporaire;
      SelectObject(source, gdide(sb));
    }
    HDC dc = pret();
    bool ok = false;
    if (dc != nullptr && source != nullptr) {
      // In device pixels, each side at its own scale: a picture at scale 1
      // copied into a window's image at 2 is stretched.
      const std::int32_t e = echelle(), es = sb->echelle;
      x *= e;
      y *= e;
      l *= e;
      h *= e;
      sx *= es;
      sy *= es;
      sl *= es;
      sh *= es;
      if (l == sl && h == sh) {
        ok = BitBlt(dc, x, y, l, h, source, sx, sy, SRCCOPY);
      } else {
        // Larger: every target pixel is one source pixel. Smaller (the help
        // pictures): averaged, so that thin lines fade instead of vanishing.
        const bool agrandit = std::abs(l) >= std::abs(sl) && std::abs(h) >= std::abs(sh);
        SetStretchBltMode(dc, agrandit ? COLORONCOLOR : HALFTONE);
        SetBrushOrgEx(dc, 0, 0, nullptr);
        ok = StretchBlt(dc, x, y, l, h, source, sx, sy, sl, sh, SRCCOPY);
      }
    }
    if (temporaire != nullptr) DeleteDC(temporaire);
    return ok;
  }

  HDC dc_;
  HGDIOBJ origine_[4] = {};
};

}  // namespace

namespace internal {

std::unique_ptr<Contexte> contexteecran(Objet ecran) {
  return std::make_unique<ContexteGdi>(ecran, ecran->l, ecran->h);
}

void LibereNatif::operator()(ObjetNatif* n) const { delete n; }

ObjetNatif& natif(Objet o) {
  if (!o->natif) o->natif.reset(new ObjetNatif);
  return *o->natif;
}

Pixels pixelsde(Objet bitmap) {
  if (gdide(bitmap) == nullptr || natif(bitmap).bits == nullptr) return {};
  GdiFlush();  // what GDI still owes the bitmap, before it is read or written
  const std::int32_t l = bitmap->l * bitmap->echelle;
  const std::ptrdiff_t pas = bitmap->compact ? (l * 2 + 3) / 4 * 4 : l * 4;
  return {natif(bitmap).bits, pas};
}

void pixelsecrits(Objet, std::int32_t) {}

void rendcompact(Objet bitmap) {
  bitmap->compact = true;
  natif(bitmap).gdi.prend(nullptr, true);
  natif(bitmap).bits = nullptr;
}

}  // namespace internal

// No image library on this side yet: reported as not written.
bool ecrispng(Objet, const char*) { return false; }

}  // namespace tavlo
