/*
 * Builds a table that pairs calls on the bridge with the operation name and request body expected
 * from them and, where one is needed, the answer to give. Each row also states whether the request
 * is queued or goes at once, and what a failure leads to. A row does nothing until its call runs;
 * the call then reaches the shared bridge, and the callbacks made by ok and failed record the
 * result through the pointers in Outcomes. JSON is written with single quotes in place of double
 * ones, and the constants hold pieces that several rows share.
 */
#include "net/Operations.h"

#include "core/events/ServerEvents.h"
#include "net/BridgeFixture.h"

namespace verdalune::net::test {

namespace {

// Larger than 32 bits can hold: cut down to an unsigned 32-bit number it would become 705032704.
// The market rows that use it expect all ten digits in the body, so they fail if the id is
// narrowed anywhere on its way.
constexpr std::int64_t kBigId = 5'000'000'000;

// The game side of the pair whose wire side is kConsumedText. Products are named here and numbered
// there, with wheat as 17, corn as 23 and egg as 41, so a change to one constant needs the same
// change in the other. The first list holds plain products and counts; entries of the second carry
// one number more, and {"egg", 4, 3} becomes [41,4,3] with its order kept.
const ConsumedProductsRecord kConsumed{{{"wheat", 2}, {"corn", 1}}, {{"egg", 4, 3}}};
// Has no braces of its own, because rows set it among other members: a quest submission puts 'id'
// before it and the clan quest puts 'ClanId' after it. The two keys differ in the case of their
// first letter, and both spellings are part of the expected body.
const std::string kConsumedText = "'PrimaryStockProducts':[[17,2],[23,1]],'secondaryStockProducts':[[41,4,3]]";

// One quest asking for two wheat, again without braces. The quest list adds a 'startTime' in front
// of it, while the answers to a submission and a discard wrap it in 'playerCurrentQuestsView'. Its
// id 63 differs from the 61 and 62 that the rows send for slots 0 and 1, so an answer's quest
// cannot be mistaken for one the farm already had.
const std::string kQuest = "'id':63,'xp':5,'coin':6,'playerCurrentQuestDetailsView':[{'productId':17,'count':2}]";
// Three wheat at a price of 20, the same goods that the set_product_in_market rows put on sale.
// Those rows show how the level picks the stock: -1 puts the 3 into 'FromPrimaryStorageCount' and
// leaves 'Level' out, whereas 2 puts it into 'fromSecondaryStorageCount' and sends 'Level' as 2.
const std::string kOffer = "'productId':17,'level':1,'price':20,'count':3,'state':2";
// A complete answer with a single slot, given for the player's own market and for another player's
// alike. It must stay below kOffer, since these strings are built from top to bottom when the
// program starts and this one copies the other's text. Its expiry at 6000 lies 1000 seconds after
// the 5000 that the request bodies carry as the client's time.
const std::string kStall = "[{'slotId':5,'expireTime':6000,'readyForPutTime':0," + kOffer + "}]";
// Leaves out the player's id and avatar, because the answers that share it differ there: the reply
// to a friend request has 'id' 77 and no 'playerId', and avatars come under two sets of keys.
const std::string kProfile = "'nickName':'Sara','level':3,'reputation':8,'specialProductId':17";
// The spelling used by the newspaper, the friend list, a visited farm and clan members.
// kShortAvatar holds the same three ids under the shorter keys of the friend request, the
// leaderboard and the player search. Swapping the two would give an answer keys that its operation
// does not use here.
const std::string kAvatar = "'avatarBackgroundId':102,'avatarForegroundId':202,'avatarColorId':302";
const std::string kShortAvatar = "'backgroundId':102,'foregroundId':202,'colorId':302";
// Describes clan 9, the clan whose id the rows for the player's own clan expect in their requests.
// Searches, suggestions and the clan leaderboard return it alone in a list; a visit and the clan
// map add members such as 'description' around it, which is why it has no braces.
const std::string kClanInfo = "'id':9,'name':'Sarv','goldenEgg':4,'memberCount':2,'firstFlagPart':1,"
                              "'secondFlagPart':2,'thirdFlagPart':3,'level':1,'membershipStatus':2";
// A whole list, used as the members answer and again inside a clan visit. It spells 'nickname' in
// lower case, so kProfile with its 'nickName' cannot be reused for it. The role 2 is the number
// that set_position_clan sends for CO_LEADER. kAvatar has to be defined above it.
const std::string kMembers =
    "[{'playerId':43,'nickname':'Sara','level':3,'specialProductId':17,'reputation':8,'role':2," + kAvatar + "}]";

// Looks the instance up each time a row's call runs, not while the table is built, so rows keep no
// reference to the bridge and those without callbacks need no captures.
ServerBridge& bridge()
{
    return ServerBridge::getInstance();
}

// Sows the same crop in two plots and ends the drag once, which yields a single request with both
// plots in 'Infoes'. The event at the end is what releases the request; the row that plants with a
// video ad sends its plot without one. Only the first plot reports to the given callback, so the
// row awaits one answer although the reply lists both plots.
void sowInOneDrag(const ServerBridge::Callback<std::int64_t>& onPlantingTime)
{
    // The second number of an entry tells where the seed came from. This plot takes it from the
    // first list and becomes [7,1,0,5000]; the next takes it from the second list and becomes
    // [9,2,3,5000], with the 3 copied from the record. The planting with a video ad gives
    // [7,3,0,5000].
    bridge().plantCrop("wheat", kGarden, ConsumedProductsRecord{{{"wheat", 1}}, {}}, onPlantingTime);
    bridge().plantCrop("wheat", kOtherGarden, ConsumedProductsRecord{{}, {{"wheat", 1, 3}}}, [](std::int64_t) {});
    dispatchEvent(gameplay_events::CROP_PLANT_TOUCH_ENDED{});
}

// Takes no callback, so running it leaves the awaited count alone. As with sowing, both plots
// travel in one request once the event reports the end of the drag.
void harvestInOneDrag()
{
    // Plot 9 is touched before plot 7, and the expected body lists [9,5000] before [7,5000]. The
    // order of touch is therefore kept, and sorting the plots by id would break the row.
    bridge().harvest(kOtherGarden);
    bridge().harvest(kGarden);
    dispatchEvent(gameplay_events::CROP_HARVEST_TOUCH_ENDED{});
}

// The bridge is called with the player's id, 43, but the request must name the friendship, 77. The
// friend list is what links the two, so it has to be filled before the call; for a player who is
// not on it the request would carry -1.
void removeAFriend()
{
    FriendListEntry entry;
    entry.friendshipId = 77;
    entry.playerId = 43;
    gameplay::WorldState::getInstance().setFriendsList({entry});
    bridge().removeFriend(43);
}

} // namespace

// Names repeat, since one operation may need several rows, so a name does not identify a row.
// Bodies without content come in two forms, null and {}, and each row fixes which one its
// operation sends. Positions fit (x + 69) * 100 + (y - 144), plus 10000 when the last argument is
// true: (0, 150) gives 6906 or 16906, and (-69, 144) gives 0. Field 54 is sent as a single bit, 2
// to the power of 53. The pointers in outcomes are copied into the rows and must stay valid while
// these are used.
std::vector<Operation> operations(Outcomes outcomes)
{
    using enum Operation::Mode;
    using enum Operation::OnFailure;
    // Must be called, as ok(), to get a callback. What it returns accepts any number and type of
    // arguments, so the same helper serves answers that bring a flag, a list or nothing.
    const auto ok = [outcomes] {
        // Counted when a row's call runs, since ok() stands inside the rows' lambdas; building the
        // table leaves the count unchanged. Once the answer is handled, successes can be compared
        // with awaited to see whether each callback has fired.
        ++*outcomes.awaited;
        return [outcomes](const auto&...) { ++*outcomes.successes; };
    };
    // Passed as it is, without a call, so a row that hands it over does not raise the awaited
    // count. The set_nickname row gives the bridge nothing else, and therefore awaits no success.
    const auto failed = [outcomes](const auto&... reason) {
        ++*outcomes.failures;
        // Failure callbacks may come with or without a reason. With none, the fold below would
        // have no value to assign and would not compile, so the branch has to be dropped at
        // compile time; such a failure is counted and leaves the reason untouched.
        if constexpr (sizeof...(reason) == 1) {
            // The reason is optional and may be null, unlike the three counters, which are used
            // without a check. Reasons of different enum types are all stored as plain numbers, so
            // the reader must know which operation failed to make sense of one.
            if (outcomes.reason)
                *outcomes.reason = (static_cast<int>(reason), ...);
        }
    };

    // clang-format off
    return {
        // Buildings and land
        {"buy_building", Queued, Restarts, [] { bridge().addBuilding("bakery", kNewBuilding, 0, 150, true); },
         "{'BuildingId':101,'Position':16906,'BuildingType':2}",
         "{'id':8,'slotsId':[501,502],'playerResources':[0,0,0,0,0,100,0,1]}"},
        {"buy_building", Queued, Restarts, [] { bridge().addBuilding(kGardenItem, kNewBuilding, -69, 144, false); },
         "{'BuildingId':100,'Position':0,'BuildingType':1}", "{'id':8}"},
        {"modify_position", Queued, Restarts, [] { bridge().moveBuilding(kTree, 0, 150, false); },
         "{'buildingId':21,'position':6906,'buildingType':2}"},
        {"special_building_position", Queued, Restarts, [] { bridge().moveBuilding(kSilo, 0, 150, false); },
         "{'position':6906,'type':1}"},
        {"sale_item", Queued, Restarts, [] { bridge().sellBuilding(kFountain); }, "{'playerItemId':31,'type':3}"},
        {"claim_building", Queued, Restarts, [] { bridge().claimBuiltBuilding(kBakery); },
         "{'PlayerItemId':7,'BuildingType':2}"},
        {"skip_build_time", Queued, Restarts, [] { bridge().skipBuildingBuildTime(kBakery); },
         "{'PlayerItemId':7,'SkipableItemType':1}"},
        {"skip_build_time", Queued, Restarts, [] { bridge().skipBuildingBuildTime(kFountain); },
         "{'PlayerItemId':31,'SkipableItemType':2}"},
        {"buy_field_extention", Queued, Restarts, [] { bridge().buyFieldExtention(54); }, "{'Field':9007199254740992}"},

        // Crops
        {"plant", Queued, Restarts, [=] { sowInOneDrag(ok()); },
         "{'Infoes':[[7,1,0,5000],[9,2,3,5000]],'productId':17,'details':[5000,4000,5000,4000]}",
         "[{'setTime':5001,'playerFarmId':7},{'setTime':5001,'playerFarmId':9}]"},
        {"plant", Queued, Restarts, [=] { bridge().plantCrop("corn", kGarden, true, ok()); },
         "{'Infoes':[[7,3,0,5000]],'productId':23,'UseVideoAds':true}", "{'setTime':5001}"},
        {"harvest_healthy_farm", Queued, Restarts, harvestInOneDrag,
         "{'Infoes':[[9,5000],[7,5000]],'details':[5000,4000,5000,4000]}"},
        {"harvest_expired_farm", Queued, Restarts, [=] { bridge().pickWitheredCrop(kGarden, ok()); },
         "{'FarmsId':[7]}", "{'revivedIds':[9]}"},
        {"restore_expired_products", Queued, Restarts, [=] { bridge().reviveWetheredCrop(kGarden, ok()); },
         "{'PlayerFarmId':[7]}", "{'canRevive':true}"},
        {"skip_crop_production_time", Queued, Restarts, [] { bridge().skipCropGrowTime(kOtherGarden); },
         "{'playerFarmId':9,'clientTime':5000}"},

        // Trees, animals and factories
        {"set_factory_slot", Queued, Restarts, [] { bridge().plantFruit("apple", kTree, kConsumed); },
         "{'slotId':301,'productId':30,'clientTime':5000," + kConsumedText + "}"},
        {"claim_slot", Queued, Restarts, [] { bridge().harvestFruit(kTree); }, "{'slotId':301,'clientTime':5000}"},
        {"skip_slot_production_time", Queued, Restarts, [] { bridge().skipFruitGrowTime(kTree); },
         "{'slotId':301,'clientTime':5000}"},
        {"buy_factory_slot", Queued, Restarts, [] { bridge().addAnimalToCoop(kCoop, 4); }, "{'playerFactoryId':22}",
         "{'playerFactorySlotView':{'id':14,'productId':0,'isSetable':true}}"},
        {"set_factory_slot", Queued, Restarts, [] { bridge().feedAnimal(kCoop, 2, "egg", {}); },
         "{'slotId':12,'productId':41,'clientTime':5000,'PrimaryStockProducts':[],'secondaryStockProducts':[]}"},
        {"claim_slot", Queued, Restarts, [] { bridge().harvestAnimal(kCoop, 3); }, "{'slotId':13,'clientTime':5000}"},
        {"skip_slot_production_time", Queued, Restarts, [] { bridge().skipAnimalTime(kCoop, 1); },
         "{'slotId':11,'clientTime':5000}"},
        {"sale_animal", Queued, Restarts, [] { bridge().sellAnimal(kCoop); }, "{'animalId':13}"},
        {"set_factory_slot", Queued, Restarts, [] { bridge().addProcessedProdcutToQueue("bread", kBakery, kConsumed); },
         "{'playerFactoryId':7,'productId':40,'clientTime':5000," + kConsumedText + "}"},
        {"claim_slot", Queued, Restarts, [] { bridge().pickFactoryReadyProduct(kBakery); },
         "{'PlayerFactoryId':7,'clientTime':5000}"},
        {"skip_slot_production_time", Queued, Restarts, [] { bridge().skipFactoryProductProcessTime(kBakery); },
         "{'PlayerFactoryId':7,'clientTime':5000}"},
        {"buy_factory_slot", Queued, Restarts, [] { bridge().addSlotToFactory(kBakery); }, "{'playerFactoryId':7}"},

        // Mine, storage, rainbow and profile
        {"set_mine_input", Queued, Restarts, [] { bridge().startMinePlan(2); }, "{'InputNo':2}"},
        {"skip_mine_time", Queued, Restarts, [] { bridge().skipMineTime(2); }, "{'InputNo':2}"},
        {"claim_mine_input", Queued, Restarts, [=] { bridge().claimMineOutput(2, ok()); }, "{'InputNo':2}",
         "{'giftValue':40,'giftType':2}"},
        {"upgrade_stock", Queued, Restarts, [] { bridge().upgradeStorage(); }, "null"},
        {"upgrade_silo", Queued, Restarts, [] { bridge().upgradeSilo(); }, "null"},
        {"buy_slot_for_secondary_stock", Queued, Restarts, [] { bridge().buySecondaryStorageSlot(); }, "null"},
        {"buy_resource", Queued, Restarts, [] { bridge().buyCoreResourceWithRainbow(CORE_RESOURCE_TYPE::GOLD, 300); },
         "{'ResourceId':12,'time':3}"},
        {"buy_resource", Queued, Restarts, [] { bridge().buyCoinPackageWithRainbow(6); }, "{'ResourceId':6,'time':1}"},
        {"set_special_product", Queued, Restarts, [] { bridge().setSpecialty("wheat"); }, "{'ProductId':17}"},
        {"buy_avatar_part", Queued, Restarts, [] { bridge().buyAvatarPart(202); }, "{'AvatarPartId':202}"},
        {"set_avatar_part", Queued, Restarts, [] { bridge().setAvatarPart(202); }, "{'AvatarPartId':202}"},

        // Quests and rewards
        {"get_current_quests", Queued, Restarts, [=] { bridge().getCurrentQuests(ok()); }, "null",
         "[{'startTime':1000," + kQuest + "}]"},
        {"get_daily_quest", Queued, Restarts, [=] { bridge().getDailyQuest(ok()); }, "null",
         "{'xp':5,'coin':6,'state':1,'expireTime':9000,'playerDailyQuestDetailsView':[{'productId':17,'count':2}]}"},
        {"current_quest_submit", Queued, Restarts, [] { bridge().submitCurrentQuest(1, kConsumed); },
         "{'id':62," + kConsumedText + "}", "{'playerCurrentQuestsView':{" + kQuest + "}}"},
        {"current_quest_discard", Queued, Restarts, [] { bridge().discardCurrentQuest(0); }, "{'id':61}",
         "{'playerCurrentQuestsView':{" + kQuest + "}}"},
        {"skip_current_quest_cooldonw", Queued, Restarts, [] { bridge().skipCurrentQuestCooldown(1, true); },
         "{'id':62,'UseVideoAds':true}"},
        {"daily_quest_submit", Queued, Restarts, [] { bridge().submitDailyQuest(kConsumed); }, "{" + kConsumedText + "}",
         "{'giftBoxItemCount':5,'giftBoxItemType':4}"},
        {"story_quest_submit", Queued, Restarts, [=] { bridge().submitStoryQuest(kConsumed, ok()); },
         "{" + kConsumedText + "}", "{'nextStoriedQuestId':2}"},
        {"claim_achievement", Queued, Restarts, [] { bridge().claimAchievementReward(5); }, "{'AchievementId':5}"},
        {"claim_daily_mission", Queued, Restarts, [] { bridge().claimDailyMissionReward(4); }, "{'mission':4}"},
        {"commercial_show_claim_reward", Queued, Restarts, [=] { bridge().adseen(ok()); }, "{}",
         "{'giftBox':{'count':5,'item':4}}"},
        {"rating_claim_reward", Queued, Restarts, [=] { bridge().playerRatedGame(ok()); }, "{}",
         "{'giftBox':{'count':5,'item':4}}"},
        {"get_daily_mission", AtOnce, Restarts, [=] { bridge().getDailyMission(ok()); }, "null",
         "{'deadline':9000,'progress':{'4':[2,1]}}"},
        {"claim_daily_login", AtOnce, Restarts, [] { bridge().claimDailyLoginReward(); }, "{}"},
        {"claim_daily_chain", AtOnce, Restarts, [] { bridge().claimDailyChainReward(); }, "{}"},

        // The market
        {"buy_product_in_market", AtOnce, TellsCaller, [=] { bridge().buyMarketProduct(kBigId, ok(), failed); },
         "{'MarketSlotId':5000000000}"},
        {"get_market_newspaper", AtOnce, Restarts, [=] { bridge().getGlobalMarket(true, false, ok()); },
         "{'refresh':true,'UseVideoAds':false}",
         "{'expireTime':9000,'marketNewspaperViews':[{'playerId':43,'nickName':'Sara','playerLevel':3," + kAvatar + "," +
             kOffer + "}]}"},
        {"get_other_player_market", AtOnce, Restarts, [=] { bridge().getOtherPlayerMarket(kBigId, ok()); },
         "{'TargetPlayerId':5000000000}", kStall},
        {"get_player_market", Queued, Restarts, [=] { bridge().getOwnMarket(ok()); }, "null", kStall},
        {"set_product_in_market", Queued, Restarts, [] { bridge().putProductToMarket(5, "wheat", 3, 20, -1, false); },
         "{'MarketSlotId':5,'ProductId':17,'FromPrimaryStorageCount':3,'fromSecondaryStorageCount':0,'Price':20}"},
        {"set_product_in_market", Queued, Restarts, [] { bridge().putProductToMarket(5, "wheat", 3, 20, 2, true); },
         "{'MarketSlotId':5,'ProductId':17,'FromPrimaryStorageCount':0,'fromSecondaryStorageCount':3,'Level':2,"
         "'Price':20}"},
        {"market_claim_slot", Queued, Restarts, [=] { bridge().claimMarketCoin(5, false, ok()); }, "{'SlotId':5}",
         "{'marketSalesInOneDay':2}"},
        {"market_claim_slot", Queued, Restarts, [=] { bridge().claimMarketCoin(5, true, ok()); },
         "{'SlotId':5,'botUsed':true}", "{'marketSalesInOneDay':2}"},
        {"market_slot_skip_cooldown", Queued, Restarts, [] { bridge().skipMarketSlotCooldownTime(5); }, "{'SlotId':5}"},
        {"market_buy_slot", Queued, Restarts, [] { bridge().buyMarketSlot(6); }, "null", "{'slotId':900}"},

        // The account and the store
        {"set_nickname", AtOnce, TellsCaller, [=] { bridge().setPlayerName("سارا", failed, false); },
         "{'Nickname':'سارا','editMode':false}"},
        {"set_email", AtOnce, TellsCaller, [=] { bridge().setEmail("a@b.c", ok(), failed); }, "{'Email':'a@b.c'}"},
        {"email_verification", AtOnce, TellsCaller, [=] { bridge().verifyEmail("secret-1", ok(), failed); },
         "{'code':'secret-1'}"},
        {"use_gift_code", AtOnce, Ignored, [=] { bridge().useGiftCode("NOWRUZ", ok(), failed); }, "{'Code':'NOWRUZ'}",
         "{'status':0,'gainedCurrency':[[1,0],[3,50]]}"},
        {"get_migration_code", AtOnce, TellsCaller, [=] { bridge().getMigrationCode("a@b.c", ok(), failed); },
         "{'Email':'a@b.c'}"},
        {"migrate_user", AtOnce, TellsCaller, [=] { bridge().migrate("secret-2", 1, "secret-phone", ok(), failed); },
         "{'MigrationCode':'secret-2','MarketType':1,'UdId':'secret-phone'}"},
        {"remove_device", AtOnce, Restarts, [=] { bridge().removeDevice("secret-phone", ok()); }, "{'UdId':'secret-phone'}"},
        {"get_shop_packages", AtOnce, Ignored, [=] { bridge().getShopPackages(ok()); }, "{'market':1}",
         "[{'id':3,'name':'Pack','coinCount':0,'reputationCount':0,'ironCount':0,'goldCount':0,'stoneCount':0,"
         "'rainbowCount':100,'realMoneyPrice':500,'sku':'pack'}]"},
        {"buy_package", AtOnce, TellsCaller, [=] { bridge().buyPackage("pack", "order", "secret-3", 5, ok(), failed); },
         "{'PackageId':3,'Sku':'pack','Token':'secret-3','MarketType':1,'Amount':500,'OrderId':'order','Currency':'irr'}",
         "{'isUsed':true}"},
        {"buy_package", AtOnce, TellsCaller, [=] { bridge().buyPackage("offer", "order", "t", 5, ok(), failed); },
         "{'PackageId':8,'Sku':'offer','Token':'t','MarketType':1,'Amount':900,'OrderId':'order','Currency':'irr'}"},

        // Other players
        {"send_friend_request", AtOnce, TellsCaller, [=] { bridge().addFriend(43, ok(), failed); }, "{'TargetPlayerId':43}",
         "{'id':77," + kProfile + "," + kShortAvatar + "}"},
        {"get_friendships", AtOnce, Restarts, [=] { bridge().getFriends(ok()); }, "null",
         "{'following':[{'friendShipId':77,'playerId':43," + kProfile + "," + kAvatar + "}]}"},
        {"remove_friendship", AtOnce, Restarts, removeAFriend, "{'FriendShipId':77}"},
        {"get_leaderboard", AtOnce, Restarts, [=] { bridge().getLeaderboard(ok()); }, "null",
         "[{'playerId':43,'rank':1," + kProfile + "," + kShortAvatar + "}]"},
        {"get_players_by_name", AtOnce, Ignored, [=] { bridge().searchPlayers("Sa", 2, ok()); },
         "{'phrase':'Sa','setNumber':2}", "[{'playerId':43," + kProfile + "," + kShortAvatar + "}]"},
        {"visit_farm", AtOnce, Restarts, [=] { bridge().visitPlayer(43, ok()); }, "{'targetPlayerId':43}",
         "{'inventory':{'farms':[[7,6906,null,null]],'factories':[{'item':[7,101,null,6910,1],'slots':[[1,null,null]]}],"
         "'decorations':[[31,104,6920]]},'specialBuildingsPosition':[1,2,3,4],'fieldExtention':1,'nickName':'Sara',"
         "'xp':5,'level':2,'isLiked':true,'mineIsActive':false,'clanId':9,'clanName':'Sarv'," + kAvatar + "}"},
        {"like_other_farm", AtOnce, Restarts, [] { bridge().likeFarm(43); }, "{'SecondPlayerId':43}"},
        {"revive_other_farm", AtOnce, Restarts, [=] { bridge().reviveOtherPlayerFarm(43, 5, ok()); },
         "{'SecondPlayerId':43,'PlayerFarmsId':[5]}", "{'emptyFarms':[1],'fullFarms':[2],'revivedFarms':[5]}"},

        // Clan membership
        {"make_clan", Queued, Restarts,
         [=] { bridge().makeClan("Sarv", "Hi", 1, 2, 3, 4, CLAN_MEMBERSHIP_MODE::CONFIDENTIAL, ok()); },
         "{'Name':'Sarv','Description':'Hi','FirstFlagPart':1,'SecondFlagPart':2,'ThirdFlagPart':3,'Province':4,"
         "'MembershipStatus':3}", "{'clanId':9}"},
        {"edit_clan", Queued, Restarts, [] { bridge().editClan(9, "Hi", 1, 2, 3, CLAN_MEMBERSHIP_MODE::PUBLIC); },
         "{'ClanId':9,'Description':'Hi','FirstFlagPart':1,'SecondFlagPart':2,'ThirdFlagPart':3,'MembershipStatus':1}"},
        {"search_clan", AtOnce, Ignored, [=] { bridge().searchClanByName("Sa", ok()); }, "{'phrase':'Sa'}",
         "[{" + kClanInfo + "}]"},
        {"get_suggested_clans", AtOnce, Ignored, [=] { bridge().getSuggestedClans(ok()); }, "null", "[{" + kClanInfo + "}]"},
        {"get_clan_leaderboard", AtOnce, Ignored,
         [=] { bridge().getClanLeaderboard(CLAN_LEADERBOARD_GROUPING::ALL_TIME, ok()); }, "{'group':3}",
         "[{" + kClanInfo + "}]"},
        {"clan_visit", AtOnce, Restarts, [=] { bridge().visitClan(8, ok()); }, "{'clanId':8}",
         "{'clanInfo':{'description':'Hi'," + kClanInfo + "},'membersInfo':" + kMembers + "}"},
        {"get_clan_map_info", AtOnce, Restarts, [=] { bridge().getOwnClanData(ok()); }, "{'ClanId':9}",
         "{'description':'Hi','province':3,'productionStartTime':1,'questTime':2,'questState':2,"
         "'membersQuestHaveDone':1,'memberCountAtQuestGenerated':2," + kClanInfo + "}"},
        {"get_clan_members_info", AtOnce, TellsCaller, [=] { bridge().getClanMembersInfo(ok(), failed); }, "{'clanid':9}",
         kMembers},
        {"get_clan_pending_requests", AtOnce, TellsCaller, [=] { bridge().getClanPendingRequests(ok(), failed); },
         "{'clanId':9}",
         "{'applicantMembers':[{'playerId':44,'nickname':'Ali','level':3,'registerDate':4000}],'clanDonationInfoes':["
         "{'role':2,'playerId':43,'nickname':'Sara','message':'Eggs','time':4500,'freeSlotsCount':2,"
         "'details':[{'productId':41,'level':1,'detailId':70,'isClaimed':false}]}]}"},
        {"send_clan_membership_request", AtOnce, Restarts, [=] { bridge().sendClanMembershipRequest(8, ok(), failed); },
         "{'ClanId':8}"},
        {"confirm_clan_request", AtOnce, Restarts, [=] { bridge().confirmClanReguest(44, true, ok(), failed); },
         "{'MemberPlayerId':44,'ClanId':9,'isConfirm':true}"},
        {"set_position_clan", AtOnce, TellsCaller,
         [=] { bridge().setPositionsInClan(43, CLAN_MEMBER_ROLE::CO_LEADER, ok(), failed); },
         "{'ClanId':9,'Role':2,'MemberPlayerId':43}"},
        {"remove_clan_member", AtOnce, TellsCaller, [=] { bridge().removeClanMember(43, ok(), failed); },
         "{'ClanId':9,'MemberPlayerId':43}"},
        {"leave_clan", AtOnce, TellsCaller, [=] { bridge().leaveClan(ok(), failed); }, "null"},

        // Life in the clan
        {"get_chat_history", AtOnce, TellsCaller, [=] { bridge().getClanChatHistory(ok(), failed); }, "null",
         R"(['{\'type\':4,\'playerId\':43,\'nickname\':\'Sara\',\'role\':4,\'time\':10}'])"},
        {"request_donation", AtOnce, Restarts, [] { bridge().requestDonation("Eggs"); }, "{'Message':'Eggs'}"},
        {"donate", AtOnce, Restarts, [] { bridge().donate(43, "egg", 9, 2); },
         "{'ReceiverPlayerId':43,'ProductId':41,'ClanId':9,'level':2}"},
        {"handle_donation", AtOnce, Restarts, [] { bridge().claimDonation(70, false); },
         "{'ClanDonationDetailId':70,'ClanId':9,'Confirm':false}"},
        {"skip_donation_cool_down", AtOnce, Restarts, [] { bridge().skipDonationCoolDown(true); },
         "{'ClanId':9,'UseVideoAds':true}"},
        {"claim_clan_product", AtOnce, Restarts, [] { bridge().claimClanFactroyProduct(); },
         "{'ClanId':9,'ProductId':50}"},
        {"generate_clan_quest", AtOnce, TellsCaller, [=] { bridge().generateClanQuest(ok(), failed); }, "{'ClanId':9}"},
        {"get_clan_quest", AtOnce, TellsCaller, [=] { bridge().getClanQuest(ok(), failed); }, "null",
         "{'coin':6,'xp':5,'productsInfo':[[17,2]]}"},
        {"get_clan_quest_participation", AtOnce, Restarts, [=] { bridge().getClanQuestParticipation(ok()); },
         "{'ClanId':9}", "{'whoDontHave':[44],'whoDid':[42,43],'whoDidnt':[43]}"},
        {"submit_clan_quest", AtOnce, Restarts, [] { bridge().submitClanQuest(kConsumed); },
         "{" + kConsumedText + ",'ClanId':9}"},
        {"claim_clan_quest", AtOnce, Restarts, [] { bridge().claimClanQuest(); }, "{'ClanId':9}"},
        {"claim_clan_factory_product_quest", AtOnce, TellsCaller,
         [=] { bridge().claimClanFactoryProductQuest(15, ok(), failed); }, "{'MembershipId':15}"},
    };
    // clang-format on
}

} // namespace verdalune::net::test
