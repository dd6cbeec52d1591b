// The panel of the main window: its controls' places, captions and states,
// with and without the stopwatch, in the game and on the help pages.
#include <gtest/gtest.h>

#include "partie.h"

namespace shelltest {
namespace {

struct ControleAttendu {
  std::int16_t id;
  const char* legende;
  Cadre cadre;
};

// The panel with the stopwatch shown; without it everything from "F" down
// sits 15 pixels higher.
const ControleAttendu PANNEAU[] = {
    {36, "FR/EN", {30, 20, 50, 20}}, {34, "Gr1", {40, 40, 30, 20}}, {31, "Gr2", {40, 60, 30, 20}},
    {33, "Gr3", {40, 80, 30, 20}},   {32, "Gr4", {40, 100, 30, 20}}, {30, "Gr5", {40, 120, 30, 20}},
    {21, "-", {40, 160, 15, 20}},    {10, "+", {55, 160, 15, 20}},  {24, "?", {45, 180, 20, 20}},
    {12, "I", {45, 200, 20, 20}},    {8, "<", {40, 250, 15, 20}},   {9, ">", {55, 250, 15, 20}},
    {13, "0", {40, 350, 30, 20}},    {27, "F", {45, 395, 20, 20}},  {20, "P", {45, 415, 20, 20}},
    {29, "S", {45, 435, 20, 20}},    {22, "X", {45, 465, 20, 20}},  {25, "<", {30, 530, 30, 30}},
    {26, ">", {730, 530, 30, 30}},   {23, "R", {30, 490, 30, 30}},
    // Added below the last of the others, which keep their places.
    {37, "N", {40, 495, 30, 20}},    {38, "H", {45, 515, 20, 20}},
};

TEST_F(Partie, PanelControlsTheirPlacesAndStates) {
  demarre();
  for (const ControleAttendu& a : PANNEAU) {
    const auto k = s.controles(f, a.id);
    ASSERT_FALSE(k.empty()) << a.id;
    const auto* c = k.front();
    EXPECT_EQ(c->texte, a.legende) << a.id;
    EXPECT_EQ(c->cadre, a.cadre) << a.id;
    EXPECT_EQ(c->genre, GenreControle::bouton) << a.id;
    const bool page = a.id == 23 || a.id == 25 || a.id == 26;
    EXPECT_EQ(c->visible, !page) << a.id;
    // Undo and redo follow the history; "-" is off at the smallest size.
    const bool actif = a.id != 8 && a.id != 9 && a.id != 21;
    if (!page) {
      EXPECT_EQ(c->actif, actif) << a.id;
    }
  }
  const auto etiquettes = s.controles(f, 28);
  ASSERT_EQ(etiquettes.size(), 2u);  // hover and stopwatch labels
  EXPECT_EQ(etiquettes[0]->cadre, (Cadre{30, 230, 50, 15}));
  EXPECT_EQ(etiquettes[1]->cadre, (Cadre{30, 375, 50, 15}));
  EXPECT_EQ(panneau().bas, 535);
  // The palette: its centre gives 6, 35 pixels right of it nothing.
  EXPECT_EQ(palette({55, 320}), 6);
  EXPECT_EQ(palette({90, 320}), 0);

  // On the help pages only "?", "R", "X" and the page buttons are usable.
  bouton(24);
  for (const ControleAttendu& a : PANNEAU) {
    const auto* c = s.controles(f, a.id).front();
    const bool attendu = a.id == 23 || a.id == 26;  // page 1: no "previous"
    EXPECT_EQ(c->visible, attendu) << a.id;
  }
  EXPECT_FALSE(s.controles(f, 10).front()->actif);
  EXPECT_FALSE(s.controles(f, 21).front()->actif);
}

TEST_F(Partie, WithoutTheStopwatchTheLowerButtonsMoveUp) {
  demarre("ver=3.6\r\nchro=0\r\n");
  EXPECT_EQ(s.controles(f, 28).size(), 1u);
  for (const ControleAttendu& a : PANNEAU) {
    if (a.id != 27 && a.id != 20 && a.id != 29 && a.id != 22 && a.id != 37 && a.id != 38) continue;
    Cadre c = a.cadre;
    c.y -= 15;
    EXPECT_EQ(s.controles(f, a.id).front()->cadre, c) << a.id;
  }
  EXPECT_EQ(panneau().bas, 520);
  EXPECT_TRUE(s.fenetre(f)->minuteries.empty());
}

}  // namespace
}  // namespace shelltest
