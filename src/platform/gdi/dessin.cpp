// The drawing interface on GDI: memory device contexts over DIB sections, the
// program's pens, brushes and fonts as GDI objects made on first use. Here
// the program's drawing calls are the native ones, so this is the reference
// rendering the cairo one imitates.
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
// the top, zeroed (black) by the system.
void creedib(Objet b) {
  struct {
    BITMAPINFOHEADER entete;
    DWORD masques[3];
  } info{};
  info.entete.biSize = sizeof info.entete;
  info.entete.biWidth = b->l;
  info.entete.biHeight = -b->h;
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

// The GDI object of a drawing object, made on first use.
HGDIOBJ gdide(Objet o) {
  internal::ObjetGdi& gdi = internal::natif(o).gdi;
  if (gdi.get() != nullptr) return gdi.get();
  switch (o->genre) {
    case Genre::stylo: {
      LOGBRUSH lb{BS_SOLID, o->couleur, 0};
      gdi.prend(ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND | PS_JOIN_ROUND,
                                o->largeur, &lb, 0, nullptr),
                   true);
      break;
    }
    case Genre::brosse:
      if (o->vide)
        gdi.prend(GetStockObject(NULL_BRUSH), false);
      else
        gdi.prend(CreateSolidBrush(o->couleur), true);
      break;
    case Genre::fonte: {
      const auto& f = o->fonte;
      std::wstring face;
      if (!f.face.empty()) {
        const int n = MultiByteToWideChar(CP_UTF8, 0, f.face.c_str(), -1, nullptr, 0);
        face.resize(static_cast<std::size_t>(std::max(n, 1)));
        MultiByteToWideChar(CP_UTF8, 0, f.face.c_str(), -1, face.data(), n);
      }
      gdi.prend(CreateFontW(f.hauteur, f.largeur, f.escapement, f.escapement, f.poids,
                               f.italique, FALSE, FALSE, DEFAULT_CHARSET, OUT_TT_PRECIS,
                               CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                               DEFAULT_PITCH | FF_DONTCARE, face.c_str()),
                   true);
      break;
    }
    case Genre::bitmap:
      creedib(o);
      break;
  }
  return gdi.get();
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
      MoveToEx(dc, x_, y_, nullptr);
      LineTo(dc, x, y);
    }
    x_ = x;
    y_ = y;
  }

  void polygone(const Point* points, int n) override {
    HDC dc = pret();
    if (!dc || !points || n < 2) return;
    std::vector<POINT> p(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) p[static_cast<std::size_t>(i)] = {points[i].x, points[i].y};
    Polygon(dc, p.data(), n);
  }

  void ellipse(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas) override {
    if (HDC dc = pret()) Ellipse(dc, gauche, haut, droite, bas);
  }

  void rectangle(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas) override {
    if (HDC dc = pret()) Rectangle(dc, gauche, haut, droite, bas);
  }

  void remplit(const Rect& r, Objet b) override {
    HDC dc = pret();
    b = internal::connu(b);
    if (!dc || !b || b->genre != Genre::brosse || b->vide) return;
    const RECT rc{r.gauche, r.haut, r.droite, r.bas};
    FillRect(dc, &rc, static_cast<HBRUSH>(gdide(b)));
  }

  void ecrittexte(std::int32_t x, std::int32_t y, const char* texte, int n) override {
    HDC dc = pret();
    if (!dc || !texte || n <= 0) return;
    const std::wstring w = large(texte, n);
    ExtTextOutW(dc, x, y, 0, nullptr, w.c_str(), static_cast<UINT>(w.size()), nullptr);
  }

  Dimension etendue(const char* texte, int n) override {
    // Measuring needs no bitmap, only the font.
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
    SelectObject(dc_, gdide(b));
    SelectObject(dc_, gdide(sel_.stylo()));
    SelectObject(dc_, gdide(sel_.brosse()));
    SelectObject(dc_, gdide(sel_.fonte()));
    SetTextAlign(dc_, alignement_);
    SetBkMode(dc_, modefond_ == ModeFond::opaque ? OPAQUE : TRANSPARENT);
    SetBkColor(dc_, fond_);
    SetTextColor(dc_, texte_);
    return dc_;
  }

private:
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
  const std::ptrdiff_t pas = bitmap->compact ? (bitmap->l * 2 + 3) / 4 * 4 : bitmap->l * 4;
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
