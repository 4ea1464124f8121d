/*
 * Tests how the game's data is put together from two sources: the packaged JSON files, read by
 * load, and the server's answer, laid over them by loadFromServer. The fixture writes a small set
 * of packaged files into a temporary folder, and each test loads them, changes one or hands over
 * an answer. Most sample values differ from their neighbours, so a number in the wrong field shows
 * up. Other tests break one input at a time and expect a named complaint and unchanged data, and
 * the last one runs the game's real content.
 */
#include "core/events/LifecycleEvents.h"
#include "data/GameData.h"
#include "data/StringsData.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "support/EventRecorder.h"
#include "support/Paths.h"

#include <gmock/gmock.h>

namespace verdalune::data {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

// The samples are JSON with single quotes, to keep them legible.

std::string quoted(std::string text)
{
    // Each single quote is turned into a double one, so no sample text may contain an apostrophe.
    std::ranges::replace(text, '\'', '"');
    return text;
}

std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    // Only the first match is replaced. If the sample no longer contains the searched text,
    // replace throws, so a test cannot go on with an unchanged sample by accident.
    return text.replace(text.find(from), from.size(), to);
}

// The sellable value is the number 1 and not true; the tests expect it to be read as false.
std::string packagedItem(const std::string& id, const std::string& type)
{
    return "{'type_id':'" + id + "','type':'" + type + R"(','display_name':'','description':'','required_level':1,
        'required_coin':7,'required_rainbow':0,'build_time':0,'rainbow_skip':0,'reward_xp':0,'sell_price':0,
        'sellable':1,'unique':false,'graphics_asset':'thing','icon':'i.png'})";
}

std::string packagedCrop(const std::string& id, const std::string& container)
{
    return "{'type_id':'" + id + "','container_type':'" + container + R"(','display_name':'','required_level':1,
        'grow_time':1,'decay_time':1,'revive_rainbow':1,'reward_xp':1,'value_time':1,'rainbow_skip':1,
        'rainbow_price':1,'mean_price':1,'icon':'c.png',
        'graphics_assets':{'ripe':'thing','unripe':'thing','decayed':'thing'}})";
}

// The double slash, the two polygon points after (7, 8) and the unequal grid sides are there on
// purpose: the first test expects each of them to be changed on loading.
const std::string kDescriptor = R"({'type':'SPINE','target_path':'animations//Hen/skeleton.json','hotspot':[1,2],
    'collision_polygon':[[0,0],[1,1],[2,2],[3,3],[4,4],[5,5],[6,6],[7,8],[9,9],[9,9]],'draw_offset':[0.5,3],
    'grid_size':[2,3]})";

// Some records exist to be overridden or removed: the server's answer does not list "dropped" or
// "weed", and the hen's product "stale" must give way to what the server says. The type WHATEVER
// stands for a type the game does not know.
const std::string kGameData = "{'items':[" + packagedItem("coop", "ANIMAL") + "," + packagedItem("dropped", "FACTORY") +
                              "," + packagedItem("item_special_mine", "SPECIAL") + "," + packagedItem("tree", "TREE") +
                              "," + packagedItem("bench", "WHATEVER") + "],'crops':[" + packagedCrop("wheat", "SACK") +
                              "," + packagedCrop("weed", "BOX") + "," + packagedCrop("rye", "BOX") + R"(],
    'fruits':[{'type_id':'apple','tree_id':'','display_name':'','value_time':0,'rainbow_skip':0,'mean_price':0,
        'reward_xp':0,'icon':'','requirement':{'type_id':'','count':0},
        'graphics_assets':{'ripe':'thing','unripe':'thing'}}],
    'factory_products':[{'type_id':'egg','display_name':'','factory_id':'','required_level':0,'reward_xp':0,
        'process_time':0,'mean_price':0,'value_time':0,'rainbow_skip':0,'icon':'','requirements':[]}],
    'animals':[{'type_id':'hen','coop_type_id':'coop','display_name':'','description':'','required_level':0,
        'required_coin':0,'required_rainbow':0,'sell_price':0,'reward_xp':0,'animal_icon':'','graphics_asset':'thing',
        'products':['stale']}],
    'daily_quest_min_level':0,'global_quest_min_level':0,'current_quest_cooldown_time':600,
    'current_quest_cooldown_skip_rainbow':4,'number_of_animals_per_house':4,'factory_initial_slot':1,
    'factory_max_slot':1,'productx_xp_reduction_rate':0.25,'factory_slots_price':[1],'product_level_xps':[1],
    'storage_level_data':[],'silo_level_data':[],'states':[{'display_name':'Fars','code':7}],
    'levels_data':[{'level':1,'reward_rep':0,'garden_cap':1,'factory_cap':1,'quest_slots':1},
        {'level':2,'xp':30,'reward_rep':0,'garden_cap':1,'factory_cap':1,'quest_slots':1},
        {'level':3,'xp':50,'reward_rep':0,'garden_cap':1,'factory_cap':1,'quest_slots':1}]})";

// The numbers 1 to 7 are all different, so two swapped fields cannot go unnoticed.
const std::string kServerItem = R"('name':'n','description':'d','xp':1,'level':2,'coin':3,'rainbow':4,'sellPrice':5,
    'isUniq':true,'isSalable':true,'buildTimeSecond':6,'rainbowNeededForSkip':7,'inflatedPrice':[3,9])";
const std::string kServerProduct =
    "'name':'n','buildTimeSecond':60,'rainbowNeededForSkip':2,'level':3,'xp':4,'sellPrice':5";
const std::string kServerPackage = R"('name':'','sku':'s','realMoneyPrice':9,'rainbowCount':5,'coinCount':0,
    'reputationCount':0,'ironCount':0,'goldCount':0,'minimumPurchaseCountRequired':0)";

// The records refer to each other by server id. Product 11, the egg, is made in factory 1, the
// coop, from two of product 13 and one of product 12. Product 13 has no clientId, and its
// description "wheat" takes that place. The rye entry has nothing but its ids and a type. Later
// tests replace pieces of this text literally, so its spelling matters to them as well.
const std::string kAnswer =
    "{'data':{'farms':[],'decorations':[{'clientId':'bench','id':3,'visible':false," + kServerItem + "}]," +
    "'factories':[{'clientId':'tree','id':2," + kServerItem + "},{'clientId':'coop','id':1," + kServerItem +
    ",'slotCostByCoin':20,'slotSalePrice':6,'slotXp':2,'slotInflatedPrice':[20,40]}]," +
    "'products':[{'clientId':'egg','id':11,'productType':2,'factoryId':1,'productGenerationInfoes':{'13':2,'12':1}," +
    kServerProduct + "},{'clientId':'apple','id':12,'productType':3,'factoryId':2,'productGenerationInfoes':{'13':4}," +
    kServerProduct + "},{'clientId':null,'description':'wheat','id':13,'productType':1,'expirySecond':90," +
    "'rainbowPrice':8,'rainbowNeededForRestore':9," + kServerProduct +
    "},{'clientId':'rye','id':14,'productType':5}]," + "'packageInfoes':[{'id':1,'stoneCount':0," + kServerPackage +
    "},{'id':2,'stoneCount':3," + kServerPackage + R"(}],
    'dailyQuestMinLevel':5,'currentQuestMinLevel':2,'factoryMaxSlotCount':6,'factorySlotDefaultCount':2,
    'factorySlotsPrice':[4,8],'productLevelUpInfo':[10,20],
    'levelInfoes':{'1':[0,0,3,1,1,0,0,0],'2':[100,5,6,2,2,9,9,1],'3':[250,7,9,3,3,0,0,1]},
    'stockInfoes':{'1':[50,1,2,3,4,5]},'siloInfoes':{'1':[60,0,0,0,0,0]},'fieldExtentionInfoes':[[1,2,3,4,5]],
    'resources':[{'id':90,'quantity':100,'rainbow':1,'currencyType':5,'name':''},
        {'id':91,'quantity':900,'rainbow':8,'currencyType':5,'name':'purse'},
        {'id':1,'quantity':1,'rainbow':2,'currencyType':4,'name':''},
        {'id':2,'quantity':1,'rainbow':3,'currencyType':2,'name':''}],
    'storiedQuests':[{'id':1,'coin':2,'xp':3,'dialogues':[{'character':'c','text':'t','flip':true}],
        'storiedQuestDetailsView':[{'count':2,'productId':13}]}],
    'mineInfoes':{'2':[3,40,2,50,25,25,12]},
    'achievements':[[],[{'achievementType':23,'rainbow':2,'targetValue':50,'id':8,'avatarPartId':202},
        {'achievementType':23,'rainbow':1,'targetValue':5,'id':9,'avatarPartId':null}]],
    'avatarParts':[{'id':202,'obtainType':1,'avatarPartType':2,'price':6}],
    'maxSecondaryStockSlots':5,'secondaryStockDefaultCapacity':3,'secondaryStockSlotInflatedCost':[1,2],
    'marketMinLevel':1,'marketMaxSlotsCount':2,'marketDefaultSlotsCount':3,'marketSlotPriceCoefficient':1.5,
    'marketCoolDownTime':4,'marketExpireTime':2,'marketSkipCost':5,'marketForceRefreshCost':6,
    'marketCachingMinutes':3,'marketSlotInflatedCost':[7],
    'dailyLoginRewards':{'1':[4,2],'2':[9,1]},'dailyChainRewards':{},'emailVerificationRainbowReward':10,
    'apiVersion':'2','clanCapacity':30,'makeClanPrice':500,'clanLevelPerkInfo':{'3':[0,5,0,2,0,0,0,0,0]},
    'clanDonationCoolDownTimeSkipCost':3,'clanDonationCoolDownTime':10,'clanQuestCooldownTime':70,
    'clanLevelUpInfo':{'2':100,'1':0,'4':900},'minimumRequirementMembersForQuest':3,
    'minRequiredPercentForClaimClanQuest':50,'clanQuestTime':20,'clanMemberCountGoldenEgg':{'10':20,'5':10},
    'changeNicknameCost':15,'debugMode':null,'dailyMission':{'4':[[10,50,0,3]]}}})";

// The order of the records is kept, so a comparison of ids also checks their order.
template <class Record>
std::vector<std::string> idsOf(const std::vector<Record>& records)
{
    std::vector<std::string> ids;
    for (const Record& record : records)
        ids.push_back(record.id);
    return ids;
}

// Holds a temporary assets folder with a complete set of packaged files, and records assertions
// from the start of a test to its end.
class GameDataLoading : public testing::Test
{
protected:
    GameDataLoading()
    {
        // The folder is set before a test calls load, which then reads the samples and not the
        // game's own files.
        engine::files::setAssetsFolder(folder.path());
        package("game_data.json", kGameData);
        package("map/map.zqm", "{'tileImages':[{'fileName':'g.png','gid':4}],'tiles':[{'gid':4,'hf':2,'x':5,'y':6}]}");
        package("map/clan/clan_buildings.json",
                "{'clan_buildings':[{'type_id':'hall','display_name':'','icon':'','graphics_assets':['thing']}]}");
        // All sample records name the asset "thing"; the other two descriptors are packaged
        // although no record mentions them.
        for (const std::string name : {"thing", "special_garden_rised", "special_under_construction"})
            package("files/descriptors/" + name, kDescriptor);
    }

    // An assertion that a test does not take out of the recorder makes it fail. A test that
    // provokes one on purpose must therefore call take before it ends.
    ~GameDataLoading() override { EXPECT_THAT(assertions.take(), IsEmpty()); }

    void package(const std::string& path, const std::string& text)
    {
        // Some paths have folders in them, such as map/clan, which must exist before the file can
        // be written.
        std::filesystem::create_directories((folder.path() / path).parent_path());
        engine::files::write(folder.path() / path, quoted(text));
    }

    // The answer is handed over only when the packaged files have loaded, since it overrides their
    // records. The result is false if either step fails.
    bool handOver(const std::string& answer = kAnswer) { return data.load() && data.loadFromServer(quoted(answer)); }

    support::TemporaryFolder folder;
    support::AssertionRecorder assertions;
    GameData& data = GameData::getInstance();
};

TEST_F(GameDataLoading, ReadsThePackagedFilesOnceHoweverOftenItLoads)
{
    // A second load that read the files again could add each record twice; the exact lists below
    // would show that.
    ASSERT_TRUE(data.load() && data.load());

    EXPECT_THAT(idsOf(data.getItemsData()), ElementsAre("coop", "dropped", "item_special_mine", "tree", "bench"));
    EXPECT_EQ(data.getItem("tree")->type, GD_ITEM_TYPE::TREE);
    // The unknown type WHATEVER becomes a PROP and does not make loading fail.
    EXPECT_EQ(data.getItem("bench")->type, GD_ITEM_TYPE::PROP);
    EXPECT_FALSE(data.getItem("bench")->sellable);
    // Without a server price list, the only price is the packaged required_coin, 7.
    EXPECT_THAT(data.getItem("bench")->prices, ElementsAre(7));
    EXPECT_TRUE(data.getCrop("wheat")->isSack);
    EXPECT_FALSE(data.getCrop("weed")->isSack);
    // No key in the sample holds 15; the packaged fruit has no grow time, and loading fills this
    // one in.
    EXPECT_EQ(data.getFruit("apple")->growTime, 15);
    // The packaged xp is what each level adds, and the list holds running totals: 30, then 30 + 50
    // = 80.
    EXPECT_THAT(data.getLevelXps(), ElementsAre(30, 80));
    // The tile's hf is 2 in the file and becomes a plain true.
    EXPECT_THAT(data.getMapTiles(), ElementsAre(FieldsAre(4, 5, 6, true)));

    const AssetDescriptor& asset = data.getClanBuilding("hall")->descriptors.at(0);
    // The file says [2,3] and the size is read as 3 by 2, so the two sides change places.
    EXPECT_EQ(asset.gridSize, engine::Size(3, 2));
    // The file lists ten points, but the last one kept is the eighth.
    EXPECT_EQ(asset.collisionPolygon.back(), engine::Vec2(7, 8));
    EXPECT_FALSE(asset.isSprite);
    // The atlas path is derived from the skeleton's: the doubled slash shrinks to one, and .json
    // gives way to .atlas.txt.
    EXPECT_EQ(asset.getAtlashPath(), "animations/Hen/skeleton.atlas.txt");
}

TEST_F(GameDataLoading, ABadPackagedFileIsNamedWithItsKeyAndChangesNothing)
{
    package("game_data.json", replaced(kGameData, "'grow_time':1", "'grow_time':'soon'"));
    // The text 'soon' went into the first crop only, which is why the complaint names crops[0].
    EXPECT_FALSE(data.load());
    EXPECT_THAT(assertions.take(), ElementsAre(AllOf(HasSubstr("game_data.json"), HasSubstr("crops[0].grow_time"))));

    package("game_data.json", kGameData);
    // The main file is whole again, but one missing file is enough to fail the load.
    std::filesystem::remove(folder.path() / "map/map.zqm");
    EXPECT_FALSE(data.load());
    EXPECT_THAT(assertions.take(), ElementsAre(HasSubstr("map/map.zqm")));

    // The items of the readable main file were not kept either. Asking for data before a
    // successful load gives an empty list and raises an assertion, which is taken out below.
    EXPECT_THAT(data.getItemsData(), IsEmpty());
    EXPECT_THAT(assertions.take(), ElementsAre(HasSubstr("data is not loaded")));
}

TEST_F(GameDataLoading, TheServerOverridesWhatItListsAndDropsTheRest)
{
    // The hand-over runs twice, so the checks below also show that repeating it neither doubles
    // nor loses anything.
    ASSERT_TRUE(handOver() && handOver());

    // The server does not list "dropped", so it goes. The special mine is not listed either and
    // yet stays. The rest keep their packaged order, not the server's.
    EXPECT_THAT(idsOf(data.getItemsData()), ElementsAre("coop", "item_special_mine", "tree", "bench"));
    EXPECT_THAT(idsOf(data.getCropsData()), ElementsAre("wheat", "rye"));
    const auto any = testing::_;
    const GdItem& bench = *data.getItem("bench");
    // The prices come from inflatedPrice, independently of the single coin price 3.
    EXPECT_THAT(std::tie(bench.rewardXp, bench.requiredLevel, bench.requiredCoin, bench.requiredRainbow,
                         bench.sellPrice, bench.buildTime, bench.rainbowSkip, bench.prices, bench.sellable,
                         bench.visible),
                FieldsAre(1, 2, 3, 4, 5, 6, 7, ElementsAre(3, 9), true, false));
    // Most values come from the server, such as 60 to grow and 90 to decay. The value time 1 and
    // the icon c.png are not in its answer, so the packaged ones remain.
    EXPECT_THAT(*data.getCrop("wheat"),
                FieldsAre("wheat", "n", 3, 60, 90, 9, 4, 1, 2, 8, 5, "c.png", true, any, any, any));
    // Being listed is enough to keep rye, and its packaged grow time stays because the server gave
    // no other.
    EXPECT_EQ(data.getCrop("rye")->growTime, 1);
    // The ingredients keep the order of the answer, 13 before 12, and their server ids have become
    // client ids.
    EXPECT_THAT(data.getFactoryProduct("egg")->requirements, ElementsAre(FieldsAre("wheat", 2), FieldsAre("apple", 1)));
    // The packaged "stale" is gone. The hen lives in the coop, so its products are those whose
    // factory is the coop.
    EXPECT_THAT(data.getAnimal("hen")->products, ElementsAre("egg"));
    // An animal's prices are the slot prices of its coop, [20,40], and not the coop's own [3,9].
    EXPECT_THAT(data.getAnimal("hen")->prices, ElementsAre(20, 40));
    // The packaged fruit names no tree; factoryId 2 leads to "tree". Its requirement, four wheat,
    // comes from the entry '13':4.
    EXPECT_THAT(*data.getTreeFruit("tree"), FieldsAre("apple", "tree", "n", 0, 2, 60, 5, 4, "", "wheat", 4, any, any));
    EXPECT_EQ(data.getProductServerId("wheat"), 13);
    EXPECT_EQ(data.getItemClientId(2), "tree");

    // A dropped crop is still a valid product id, but asking for its name gives an empty text and
    // an assertion.
    EXPECT_TRUE(data.isProductIdValid("weed"));
    EXPECT_EQ(data.getProductName("weed"), "");
    EXPECT_THAT(assertions.take(), ElementsAre("invalid product id passed to getProductName"));
}

TEST_F(GameDataLoading, TheServersPositionalTablesLandInTheRightFields)
{
    ASSERT_TRUE(handOver());

    // The server's xp is also what each level adds: 100, then 100 + 250 = 350.
    EXPECT_THAT(data.getLevelXps(), ElementsAre(100, 350));
    // The row for level 2 is [100,5,6,2,2,9,9,1]. Its 5 and 6 change places, and the final 3 is
    // not a number of the row but is worked out.
    EXPECT_THAT(*data.getLevelData(2), FieldsAre(2, 6, 5, 2, 3));
    EXPECT_THAT(*data.getStorageLevelData(1), FieldsAre(1, 50, 1, 2, 3, 4, 5));
    // Extensions are counted from 1, so this is the first row of the table.
    EXPECT_THAT(*data.getNthExtentionPriceData(1), FieldsAre(1, 2, 1, 3, 4, 5));
    // The row is [3,40,2,50,25,25,12]: the 2 is in hours and becomes 7200 seconds, the percentages
    // become fractions, and the closing 12 moves forward to the fourth field.
    EXPECT_THAT(*data.getMinePlan(2), FieldsAre(2, 3, 40, 12, 7200, 0.5F, 0.25F, 0.25F, true));
    EXPECT_THAT(data.getStoryQuest(1)->items, ElementsAre(FieldsAre("wheat", 2)));
    // The empty group disappears. The levels come in rising order of target, 5 before 50, although
    // the server sent them the other way round, and are numbered from 1. A null avatar part
    // becomes -1.
    EXPECT_THAT(data.getAchievements(),
                ElementsAre(FieldsAre(ACHIEVEMENT_TYPE::livestock_product_generated,
                                      ElementsAre(FieldsAre(9, 1, 5, 1, -1), FieldsAre(8, 2, 50, 2, 202)))));
    EXPECT_THAT(*data.getAvatarPart(202), FieldsAre(202, AVATAR_PART_TYPE::STICKER, AvatarObtainKind::RAINBOW, 6));
    // Records 90 and 91 have the same currency type. The one without a name is the price of coins,
    // and the named one, "purse", is a package in the shop.
    EXPECT_EQ(data.getCoreResourceRainbowPriceRecord(TO_BUY_CORE_RESOURCE_TYPE::COIN)->id, 90);
    EXPECT_EQ(data.getCoreResourceRainbowPriceRecord(TO_BUY_CORE_RESOURCE_TYPE::IRON)->id, 2);
    EXPECT_THAT(data.getCoinPackagesWithRainbow(), ElementsAre(FieldsAre(91, "purse", 8, 900)));
    // The two packages differ only in id and stoneCount; the one with stones is the special offer.
    EXPECT_THAT(data.getSpecialOfferPackages(), ElementsAre(testing::Field(&SpecialOfferPackage::id, 2)));
    // The expiry of 2 hours becomes 7200 seconds and the caching time of 3 minutes becomes 180,
    // while the cool-down of 4 is kept as it is.
    EXPECT_THAT(data.getMarketData(), FieldsAre(1, 2, 3, 1.5F, ElementsAre(7), 4, 7200, 180, 5, 6));
    // Reward type 4 means rainbow. The second day has type 9, which the game does not know, so
    // that day is left out.
    EXPECT_THAT(data.getDailyLoginRewards(), ElementsAre(Pair(1, FieldsAre(DAILY_REWARD_TYPE::RAINBOW, 2))));
    EXPECT_THAT(data.getDailyMission(4).levels, ElementsAre(FieldsAre(0, 10, 3, DailyMissionRewardKind::REPUTATION)));
    // The position in the row chooses the perk and the number is its strength. Zeros give no perk,
    // so nine numbers leave two.
    EXPECT_THAT(data.getPerks(), ElementsAre(GdPerk{3, GD_PERK_TYPE::CLAN_QUEST_XP_BOOST, 5},
                                             GdPerk{3, GD_PERK_TYPE::CLAN_FACTORY_TIME_REDUCTION, 2}));
    // Levels arrive unsorted and are put in order from 1. Level 3 is missing, so the list stops
    // before level 4 and its 900.
    EXPECT_THAT(data.getClanLevelGoldenEgg(), ElementsAre(0, 100));
    // Twelve members reach the steps for 5 and for 10, and the highest step reached counts, which
    // gives 20.
    EXPECT_EQ(data.getclanQuestRewardGodenEgg(12), 20);
    // Both clan times arrive in minutes and are kept in seconds: 20 * 60 = 1200 and 10 * 60 = 600.
    EXPECT_EQ(data.getClanQuestTime(), 1200);
    EXPECT_EQ(data.getDonationCoolDownTime(), 600);
    // The server sent null here, which counts as false.
    EXPECT_FALSE(data.isInDebugMode());
}

TEST_F(GameDataLoading, AnUnknownItemIsReportedButKeepsItsServerId)
{
    // The first 'bench' in the answer is the decoration's clientId, so the server now lists an
    // item that is not packaged. The hand-over still succeeds.
    ASSERT_TRUE(handOver(replaced(kAnswer, "'bench'", "'statue'")));
    EXPECT_THAT(assertions.take(), ElementsAre("server sent an unknown clientId"));
    EXPECT_EQ(data.getItemServerId("statue"), 3);
}

TEST_F(GameDataLoading, AMalformedAnswerFailsTheHandOverAndChangesNothing)
{
    // Each answer has one fault, paired with a word the logged message must contain. The first is
    // cut off after 200 characters, so it can only be named as a whole. The others lack a key,
    // have no ingredient, have too short a row or use a word as a level number. In the last,
    // 2000000000 hours are 7.2e12 seconds, more than 32 bits can hold.
    const std::pair<std::string, std::string> answersAndComplaints[] = {
        {kAnswer.substr(0, 200), "get_all"},
        {replaced(kAnswer, "'changeNicknameCost':15,", ""), "changeNicknameCost"},
        {replaced(kAnswer, "{'13':4}", "{}"), "productGenerationInfoes"},
        {replaced(kAnswer, "[3,40,2,50,25,25,12]", "[3,40]"), "mineInfoes"},
        {replaced(kAnswer, "'stockInfoes':{'1'", "'stockInfoes':{'one'"), "stockInfoes"},
        {replaced(kAnswer, "'marketExpireTime':2", "'marketExpireTime':2000000000"), "marketExpireTime"},
    };
    for (const auto& [answer, complaint] : answersAndComplaints) {
        // A new recorder for each answer, so that the count of 1 belongs to that answer alone.
        const support::EventRecorder<core::events::core_events::GETALL_FAILED> failures;
        std::string logged;
        engine::setErrorSink([&](const std::string& message) { logged = message; });
        EXPECT_FALSE(handOver(answer));
        // The sink refers to the local variable logged, so it is taken away before that variable
        // goes out of scope.
        engine::setErrorSink({});

        EXPECT_EQ(failures.count(), 1);
        EXPECT_THAT(logged, HasSubstr(complaint));
        // All five packaged items are there, including "dropped", so a failed answer has not
        // removed anything, even when its fault comes late in the text.
        EXPECT_EQ(data.getItemsData().size(), 5U);
    }
}

TEST_F(GameDataLoading, TheGamesOwnContentLoadsAndAnswersEveryLookup)
{
    // Replaces the fixture's sample folder with the game's real assets.
    engine::files::setAssetsFolder(support::assetsFolder());
    StringsData::getInstance().load(engine::files::read("strings.json").value());
    ASSERT_TRUE(data.load());
    ASSERT_TRUE(data.loadFromServer(engine::files::read("get_all.json").value()));

    for (const std::string& id : data.getAllProductIds()) {
        // Animals are no goods of their own, so they need products and not a name and a server id.
        if (data.isAnimal(id))
            EXPECT_THAT(data.getAnimal(id)->products, testing::Not(IsEmpty())) << id;
        else
            EXPECT_TRUE(!data.getProductName(id).empty() && data.getProductServerId(id) != 0) << id;
    }
    // Each state's code must lead to a clan product.
    for (const GdState& state : data.getStatesData())
        EXPECT_NE(data.getClanProductByProviceCode(state.code), nullptr);
    for (const GdMapTile& tile : data.getMapTiles())
        ASSERT_NE(data.getMapTileImage(tile.gid), nullptr);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_THAT(data.getAchievements(), testing::Not(IsEmpty()));
    for (const GdAchievement& achievement : data.getAchievements())
        EXPECT_NE(data.getAchievementDescription(achievement.levels.front().id), "");
}

} // namespace
} // namespace verdalune::data
