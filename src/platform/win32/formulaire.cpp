// The New grid box on Win32: a dialog built in memory (three drop-down
// lists, the code field, a note, OK and Cancel) and run by
// DialogBoxIndirectParam, which gives it the keyboard of every dialog: Tab
// between the fields, Enter for OK, Escape for Cancel, Alt and a label's
// underlined letter to its field.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/win32/internal/etat.h"
#include "platform/windows/utf16.h"

namespace tavlo {

using namespace internal;

namespace {

enum : WORD { ID_TAILLE = 101, ID_FORME, ID_NIVEAU, ID_CODE, ID_NOTE, ID_SIGNE };
enum : WORD { BOUTON = 0x0080, EDITION = 0x0081, STATIQUE = 0x0082, LISTE = 0x0085 };

// A label's "_" mnemonic as Win32 writes it ("&"); a "&" of the text doubled.
std::wstring mnemonique(const std::string& texte) {
  std::wstring r;
  for (wchar_t c : versutf16(texte.c_str())) {
    if (c == L'&') r += L"&&";
    else if (c == L'_') r += L'&';
    else r += c;
  }
  return r;
}

// A dialog template in memory, as DialogBoxIndirect reads it: WORDs, each
// item on a DWORD boundary.
class Modele {
public:
  Modele(DWORD style, short cx, short cy, const std::wstring& titre) {
    mot32(style);
    mot32(0);
    nombre_ = mots_.size();
    mot(0);  // the number of items, counted below
    for (short v : {short(0), short(0), cx, cy}) mot(static_cast<WORD>(v));
    mot(0);  // no menu
    mot(0);  // the standard dialog class
    texte(titre);
    mot(8);  // the font, for DS_SETFONT
    texte(L"MS Shell Dlg");
  }
  void element(WORD classe, WORD id, DWORD style, short x, short y, short cx, short cy,
               const std::wstring& titre = L"") {
    while (mots_.size() % 2 != 0) mot(0);
    mot32(style | WS_CHILD | WS_VISIBLE);
    mot32(0);
    for (short v : {x, y, cx, cy}) mot(static_cast<WORD>(v));
    mot(id);
    mot(0xFFFF);
    mot(classe);
    texte(titre);
    mot(0);  // no creation data
    ++mots_[nombre_];
  }
  const DLGTEMPLATE* donnees() const { return reinterpret_cast<const DLGTEMPLATE*>(mots_.data()); }

private:
  void mot(WORD w) { mots_.push_back(w); }
  void mot32(DWORD d) {
    mot(LOWORD(d));
    mot(HIWORD(d));
  }
  void texte(const std::wstring& s) {
    for (wchar_t c : s) mot(static_cast<WORD>(c));
    mot(0);
  }
  std::vector<WORD> mots_;
  std::size_t nombre_ = 0;
};

void remplit(HWND d, int id, const std::vector<std::string>& choix, int actif) {
  for (const std::string& c : choix)
    SendDlgItemMessageW(d, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(versutf16(c.c_str()).c_str()));
  SendDlgItemMessageW(d, id, CB_SETCURSEL, static_cast<WPARAM>(actif), 0);
}

int choisi(HWND d, int id) {
  return static_cast<int>(SendDlgItemMessageW(d, id, CB_GETCURSEL, 0, 0));
}

INT_PTR CALLBACK procedureformulaire(HWND d, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_INITDIALOG: {
      SetWindowLongPtrW(d, DWLP_USER, lp);
      placesurlejeu(d);
      auto& f = *reinterpret_cast<FormulaireGrille*>(lp);
      remplit(d, ID_TAILLE, f.tailles, f.taille);
      remplit(d, ID_FORME, f.formes, f.forme);
      std::vector<std::string> niveaux;
      for (int k = 1; k <= 7; ++k) niveaux.push_back(std::to_string(k));
      remplit(d, ID_NIVEAU, niveaux, f.niveau - 1);
      SendDlgItemMessageW(d, ID_CODE, EM_SETLIMITTEXT, 40, 0);
      SetDlgItemTextW(d, ID_CODE, versutf16(f.code.c_str()).c_str());
      std::wstring note;
      for (wchar_t c : versutf16(f.note.c_str())) {
        if (c == L'\n') note += L'\r';
        note += c;
      }
      SetDlgItemTextW(d, ID_NOTE, note.c_str());
      // IDI_WARNING by number: the header spells it narrow outside UNICODE.
      if (f.erreur)
        SendDlgItemMessageW(d, ID_SIGNE, STM_SETICON,
                            reinterpret_cast<WPARAM>(LoadIconW(nullptr, MAKEINTRESOURCEW(32515))), 0);
      HWND champ = GetDlgItem(d, f.focuscode ? ID_CODE : ID_TAILLE);
      SetFocus(champ);
      if (f.focuscode) SendMessageW(champ, EM_SETSEL, 0, -1);
      return FALSE;  // the focus is set
    }
    case WM_COMMAND:
      if (LOWORD(wp) == IDOK) {
        auto& f = *reinterpret_cast<FormulaireGrille*>(GetWindowLongPtrW(d, DWLP_USER));
        f.taille = choisi(d, ID_TAILLE);
        f.forme = choisi(d, ID_FORME);
        f.niveau = choisi(d, ID_NIVEAU) + 1;
        wchar_t code[64] = {};
        GetDlgItemTextW(d, ID_CODE, code, 64);
        depuisutf16(code, f.code);
        EndDialog(d, IDOK);
        return TRUE;
      }
      if (LOWORD(wp) == IDCANCEL) {
        EndDialog(d, IDCANCEL);
        return TRUE;
      }
      return FALSE;
    default: return FALSE;
  }
}

}  // namespace

bool SystemeWin32::formulairegrille(FormulaireGrille& f) {
  constexpr DWORD style = DS_MODALFRAME | DS_CENTER | DS_SETFONT | DS_SYSMODAL | DS_SETFOREGROUND |
                          WS_POPUP | WS_CAPTION | WS_SYSMENU;
  Modele m(style, 262, 150, versutf16(f.titre.c_str()));
  constexpr DWORD etiquette = SS_RIGHT;
  constexpr DWORD liste = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
  // Each label just before its field, so that its mnemonic leads there.
  m.element(STATIQUE, 0xFFFF, etiquette, 6, 10, 50, 10, mnemonique(f.libtaille));
  m.element(LISTE, ID_TAILLE, liste, 60, 8, 194, 120);
  m.element(STATIQUE, 0xFFFF, etiquette, 6, 28, 50, 10, mnemonique(f.libforme));
  m.element(LISTE, ID_FORME, liste, 60, 26, 194, 120);
  m.element(STATIQUE, 0xFFFF, etiquette, 6, 46, 50, 10, mnemonique(f.libniveau));
  m.element(LISTE, ID_NIVEAU, liste, 60, 44, 50, 120);
  m.element(STATIQUE, 0xFFFF, etiquette, 6, 64, 50, 10, mnemonique(f.libcode));
  m.element(EDITION, ID_CODE, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 60, 62, 120, 13);
  m.element(STATIQUE, ID_SIGNE, SS_ICON, 6, 84, 20, 20);
  m.element(STATIQUE, ID_NOTE, SS_LEFT | SS_NOPREFIX, f.erreur ? 32 : 6, 84, f.erreur ? 222 : 248, 36,
            L"");
  m.element(BOUTON, IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 146, 128, 52, 15, mnemonique(f.ok));
  m.element(BOUTON, IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 204, 128, 52, 15, mnemonique(f.annuler));
  const INT_PTR r = DialogBoxIndirectParamW(instance(), m.donnees(), nullptr, procedureformulaire,
                                            reinterpret_cast<LPARAM>(&f));
  return r == IDOK;
}

}  // namespace tavlo
