// Stopwatches: times, display texts and the rule that lets one run.
#include <gtest/gtest.h>

#include "outils.h"
#include "shell/chronos.h"

namespace tavlo {
namespace {

using Stopwatch = shelltest::AvecSysteme;

TEST_F(Stopwatch, DisplayTexts) {
  struct Cas {
    std::int32_t secondes;
    const char* texte;
  };
  const Cas cas[] = {{0, "0s"},          {7, "7s"},          {42, " 42s"},
                     {59, " 59s"},       {60, "1mn 00s"},    {427, "7mn 07s"},
                     {3599, "59mn 59s"}, {3600, "1h 00mn"},  {3725, "1h 02mn"},
                     {25 * 3600, "25h 00mn"}};
  for (const Cas& c : cas) {
    Chrono k;
    k.ajoutesec(c.secondes);
    Chaine t;
    k.textechrono(t);
    EXPECT_STREQ(t.texte(), c.texte) << c.secondes;
  }
}

TEST_F(Stopwatch, PeriodsAddUpAndTheTickWrapIsHarmless) {
  s.fixetictac(0xFFFFF000u);  // 4096 ms before the counter wraps
  Chrono k;
  EXPECT_EQ(k.secondes(), 0);
  k.demarre();
  s.avance(2500);
  k.demarre();  // closes 2.5 s: 2 seconds, 25 tenths, and starts again
  EXPECT_EQ(k.secondes(), 2);
  EXPECT_EQ(k.dixiemes(), 25);
  EXPECT_TRUE(k.enmarche());
  s.avance(4000);  // across the wrap
  EXPECT_EQ(k.secondes(), 6);
  k.arrete();
  s.avance(10000);
  EXPECT_EQ(k.secondes(), 6);
  k.raz();
  EXPECT_EQ(k.secondes(), 0);
  EXPECT_FALSE(k.enmarche());
}

TEST_F(Stopwatch, OnlyTheCurrentGridRunsAndOnlyWhenAllowed) {
  Chronos c;
  c.regle(false, 2, false);
  EXPECT_FALSE(c[2].enmarche());  // option off: nothing runs
  c.regle(true, 2, false);
  EXPECT_TRUE(c[2].enmarche());
  EXPECT_FALSE(c[1].enmarche());
  c.fixeactif(false);  // a box is open
  c.regle(true, 2, false);
  EXPECT_FALSE(c[2].enmarche());
  c.fixeactif(true);
  c.fixeiconique(true);
  c.regle(true, 2, false);
  EXPECT_FALSE(c[2].enmarche());
  c.fixeiconique(false);
  c.regle(true, 3, false);  // another grid: 2 stops, 3 runs
  EXPECT_FALSE(c[2].enmarche());
  EXPECT_TRUE(c[3].enmarche());
  c.regle(true, 3, true);  // complete and running: left as it is
  EXPECT_TRUE(c[3].enmarche());
  c[3].arrete();
  c.regle(true, 3, true);  // complete and stopped: stays stopped
  EXPECT_FALSE(c[3].enmarche());
  c.regle(true, 9, false);  // no such grid: everything stops
  EXPECT_FALSE(c[9].enmarche());
}

}  // namespace
}  // namespace tavlo
