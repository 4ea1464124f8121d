/*
 * Checks the lookups of GameData against a small fixed catalogue: answers by product kind, values
 * that step at thresholds, texts, colours, texture names, and the fallbacks for ids or levels that
 * are not there. The fixture installs the catalogue before the test body and, when it is torn
 * down, expects that no assertion is left unread. A lookup that asserts by surprise therefore
 * fails its test even if the value it returned was right.
 */
#include "data/GameData.h"
#include "data/StringsData.h"
#include "support/EventRecorder.h"
#include "support/SmallCatalogue.h"

#include <gmock/gmock.h>

namespace verdalune::data {
namespace {

using namespace support::ids;
using engine::Color;
using testing::ElementsAre;

class GameDataLookup : public testing::Test
{
protected:
    // The data comes from a shared instance, so a catalogue set by one test would still be there
    // in the next. Installing it here undoes that. The members are built first, so the recorder
    // already exists during the install.
    GameDataLookup() { support::installSmallCatalogue(); }
    ~GameDataLookup() override { EXPECT_THAT(assertions.take(), testing::IsEmpty()); }

    support::AssertionRecorder assertions;
    GameData& data = GameData::getInstance();
};

TEST_F(GameDataLookup, ProductsAnswerByTheirKind)
{
    EXPECT_EQ(data.getProductIcon(kApple), "apple.png");
    EXPECT_EQ(data.getProductName(kSaffron), "saffron");
    EXPECT_EQ(data.getProductMeanPrice(kBread), 40);
    EXPECT_EQ(data.getProductRewardXp(kCorn), 4);
    EXPECT_EQ(data.getProductStorageType(kApple), GdStorageType::SILO);
    EXPECT_EQ(data.getProductStorageType(kEgg), GdStorageType::STORAGE);

    // With the source list reversed, bread must still come before cake, so the order of the answer
    // may not depend on the order in the catalogue.
    Catalogue shuffled = support::smallCatalogue();
    std::ranges::reverse(shuffled.factoryProducts);
    data.setCatalogue(shuffled);
    EXPECT_THAT(data.getFactoryProducts(kBakery),
                ElementsAre(data.getFactoryProduct(kBread), data.getFactoryProduct(kCake)));
}

TEST_F(GameDataLookup, ThresholdsAndTablesStepAtTheirEdges)
{
    EXPECT_EQ(data.getGardenCapForLevel(99), 12);
    // A threshold belongs to the level that it opens: 99 eggs are still level 1 and 100 are level
    // 2. A negative count gives level 0.
    for (const auto& [eggs, level] : {std::pair{-1, 0}, {99, 1}, {100, 2}, {1000, 3}})
        EXPECT_EQ(data.getClanLevelByGoldenEgg(eggs), level);
    // A count between two steps takes the lower one, so 9 members earn the same 10 eggs as 5, and
    // 4 members earn nothing.
    for (const auto& [members, eggs] : {std::pair{4, 0}, {5, 10}, {9, 10}, {12, 20}})
        EXPECT_EQ(data.getclanQuestRewardGodenEgg(members), eggs);
    // 11 leads on to 12, while 12 has no successor and gives itself back.
    EXPECT_EQ(data.getNextLevelAchievemnetId(11), 12);
    EXPECT_EQ(data.getNextLevelAchievemnetId(12), 12);
    // The empty text must come without an assertion, or the fixture's destructor would fail the
    // test.
    EXPECT_EQ(data.getDailyMissionText(3), "");
    EXPECT_TRUE(data.doesAvatarPatternHaveBackground(123));
    EXPECT_FALSE(data.doesAvatarPatternHaveBackground(124));
    EXPECT_EQ(data.getAvatarColorValue(322), (Color{203, 129, 173}));
    EXPECT_EQ(data.getClanFlagColor(79), (Color{237, 237, 237}));
    EXPECT_EQ(data.getAvatarPartTextureName(202), "ui/stickers/202.png");
}

TEST_F(GameDataLookup, AnAchievementIsDescribedByItsKindAndTarget)
{
    StringsData::getInstance().load(R"({"strings":[{"id":"achievement_desc_coin_gained","string":"Earn %d"}]})");
    EXPECT_EQ(data.getAchievementDescription(21), "Earn 1000");
}

TEST_F(GameDataLookup, WhatIsNotThereAssertsOnceAndGivesItsFallback)
{
    const Color black = engine::colors::kBlack;
    const std::pair<const char*, std::function<bool()>> cases[] = {
        {"Invalid building id requested hut", [&] { return data.getItem("hut")->id == kGarden; }},
        {"Invalid clan building id requested hut", [&] { return !data.getClanBuilding("hut"); }},
        {"invalid product id passed to getProductIcon", [&] { return data.getProductIcon("x").empty(); }},
        {"invalid product id passed to getProductRewardXp", [&] { return data.getProductRewardXp("x") == 0; }},
        {"getProductMeanPrice fell to invalid branch", [&] { return data.getProductMeanPrice(kHen) == 0; }},
        {"getProductIcon fell to invalid branch", [&] { return data.getProductRewardXp(kSaffron) == 0; }},
        {"invalid coop_id  passed to getcoopAnimalId", [&] { return data.getCoopAnimalId(kBakery).empty(); }},
        {"invalid branch", [&] { return !data.getClanProductByProviceCode(2); }},
        {"invalid map tile gid", [&] { return !data.getMapTileImage(7); }},
        {"invalid level", [&] { return data.getNumberOfQuestSlotsForLevel(0) == 0; }},
        {"invalid silo level", [&] { return data.GetSiloCapForLevel(3) == 0; }},
        {"invalid extention number", [&] { return !data.getNthExtentionPriceData(3); }},
        {"invalid achievement id", [&] { return data.getNextLevelAchievemnetId(5) == 0; }},
        {"invlaid achievement id", [&] { return data.getAchievementDescription(5).empty(); }},
        {"invalid avatar part id", [&] { return data.getAvatarPartTextureName(301).empty(); }},
        {"invalid avatar color id", [&] { return data.getAvatarColorValue(323) == black; }},
        {"invalid clan flag color index", [&] { return data.getClanFlagColor(80) == black; }},
        {"invalid clan flag color index", [&] { return data.getClanFlagColor(-1) == black; }},
    };
    for (const auto& [message, givesFallback] : cases) {
        EXPECT_TRUE(givesFallback()) << message;
        // Taking the messages empties the recorder, so this match proves one assertion per case
        // and leaves nothing for the destructor. It must follow the call above, which is what
        // raises the assertion.
        EXPECT_THAT(assertions.take(), ElementsAre(message));
    }
}

} // namespace
} // namespace verdalune::data
