// The beep's samples: a tone of the asked frequency and length, faded in and
// out so that it starts and stops without a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/internal/onde.h"

namespace tavlo::internal {
namespace {

TEST(Onde, ToneOfTheAskedFrequencyAndLengthWithoutClicks) {
  struct Cas {
    int frequence, ms;
  };
  for (const Cas c : {Cas{800, 80}, Cas{1200, 35}, Cas{1600, 35}, Cas{440, 300}, Cas{800, 2}}) {
    SCOPED_TRACE(testing::Message() << c.frequence << " Hz, " << c.ms << " ms");
    const std::vector<std::int16_t> o = onde(c.frequence, c.ms);
    ASSERT_EQ(o.size(), static_cast<std::size_t>(tauxbip * c.ms / 1000));
    // Fades: silent at both ends, full level in the middle.
    EXPECT_EQ(o.front(), 0);
    EXPECT_LE(std::abs(o.back()), 1);
    int crete = 0, passages = 0;
    for (std::size_t i = 0; i < o.size(); ++i) {
      crete = std::max(crete, std::abs(static_cast<int>(o[i])));
      if (i > 0 && (o[i - 1] < 0) != (o[i] < 0)) ++passages;
    }
    EXPECT_NEAR(crete, 32767 * volumebip, 32767 * volumebip * 0.02);
    // Two zero crossings a period.
    EXPECT_NEAR(passages, 2.0 * c.frequence * c.ms / 1000, 2.0);
  }
}

TEST(Onde, NothingForAToneThatIsNot) {
  EXPECT_TRUE(onde(0, 100).empty());
  EXPECT_TRUE(onde(800, 0).empty());
  EXPECT_TRUE(onde(-800, 100).empty());
  EXPECT_TRUE(onde(800, -5).empty());
}

}  // namespace
}  // namespace tavlo::internal
