/*
 * Covers the grid conversions, the text helpers and the string table, with a fake device clock and
 * an assertion recorder where the code depends on them.
 */
#include "data/StringsData.h"
#include "support/EventRecorder.h"
#include "support/FakePlatform.h"
#include "utils/StringUtils.h"
#include "utils/base64.h"
#include "utils/isometricUtils.h"

#include <gmock/gmock.h>

using namespace verdalune::utils;
using engine::Vec2;
using testing::ElementsAre;
using verdalune::data::StringsData;

namespace {

TEST(IsometricGrid, PixelsAndCellsConvertBothWays)
{
    using namespace isometricUtils;
    EXPECT_EQ(gridToPixel(1, 0), Vec2(0, 32));
    // Pixel (0, 0) belongs to column -1, so cell (0, 0) has its own pixel elsewhere.
    EXPECT_EQ(pixelToGrid(0, 0), Vec2(0, -1));
    // Negative rows and columns would expose rounding towards zero instead of downwards.
    for (const int row : {-70, -1, 0, 3}) {
        for (const int column : {-2, 0, 150}) {
            const Vec2 pixel = gridToPixel(row, column);
            EXPECT_EQ(pixelToGrid(static_cast<int>(pixel.x), static_cast<int>(pixel.y)), Vec2(row, column));
            EXPECT_EQ(snapToGrid(pixel + Vec2(20, -7)), pixel);
        }
    }
}

TEST(Texts, AreFormattedSplitAndEncoded)
{
    using namespace StringUtils;
    EXPECT_EQ(secondToFormatedTime(725), "00 : 12 : 05");
    EXPECT_EQ(secondToFormatedTime(25 * 3600), "25 : 00 : 00");
    EXPECT_EQ(secondToFormatedTime(-3), "00 : 00 : 00");
    EXPECT_THAT(split(",a,,b;c,", ",;"), ElementsAre("a", "b", "c"));
    EXPECT_EQ(stringFormat("%s %s %d", std::string(500, 'x'), "y", 7), std::string(500, 'x') + " y 7");
    // Four Persian letters, a space and a digit make 6 characters, though they take 10 bytes in
    // UTF-8.
    EXPECT_EQ(getUtf8StrLength("گندم 1"), 6);
    // The zero in the middle shows that the given length counts, not a terminator; the first two
    // bytes bring out both + and /.
    const unsigned char bytes[] = {0xFB, 0xFF, 0, 'a'};
    EXPECT_EQ(base64::base64_encode(bytes, 4), "+/8AYQ==");
}

// The expected texts are 3 hours 30 minutes ahead of UTC. A message 4 hours old still shows its
// time although local midnight has passed since; one 23 + 14 = 37 hours old shows one day.
TEST(Texts, AChatTimeIsLocalAndCountsDaysOnceItIsOld)
{
    constexpr int kHour = 3600;
    constexpr std::int64_t kMidnight = 20000LL * 24 * kHour;
    support::FakePlatform device;
    device.setTime(kMidnight + 23 * kHour);
    StringsData::getInstance().load(R"({"strings":[{"id":"chat_menu_time_days_before","string":"%d d"}]})");
    EXPECT_EQ(StringUtils::convertTime(kMidnight + 22 * kHour), "01 : 30");
    EXPECT_EQ(StringUtils::convertTime(kMidnight + 19 * kHour), "22 : 30");
    EXPECT_EQ(StringUtils::convertTime(kMidnight - 14 * kHour), "d 1");
}

TEST(TextTable, TheLastDuplicateWinsAndAMissingIdAssertsOnce)
{
    // Has to exist before load, which already reports the duplicate.
    support::AssertionRecorder assertions;
    StringsData& strings = StringsData::getInstance();
    strings.load(R"({"strings":[{"id":"a","string":"x"},{"id":"a","string":"y"}]})");
    EXPECT_EQ(strings.getString("a"), "y");
    EXPECT_EQ(strings.getString("b"), "");
    EXPECT_EQ(strings.getString("b"), "");
    EXPECT_THAT(assertions.messages, ElementsAre("duplicated string", "invalid string requested"));
}

} // namespace
