/*
 * Checks how the bridge turns game calls into requests when calls overlap, arrive out of step with
 * the answers or make no sense. A test calls the bridge first and then serves the expected
 * operations one by one; serve names the operation, gives its answer and returns the body that was
 * sent. Calls made before an answer arrives are therefore still waiting when it comes, and their
 * bodies show which ids and times they took. The clock stands at 5000 unless a test advances it.
 */
#include "core/events/ServerEvents.h"
#include "net/BridgeFixture.h"

namespace verdalune::net::test {
namespace {

using FarmRequests = BridgeFixture;
using testing::FieldsAre;

// All seven calls are made before the first answer, when the server's ids for the new tree and the
// new animal are still unknown. The tree's answer gives 25 and slot 501, which the planting and
// the sale then carry. The animal gets 14, and since the newest animal is sold first, the two
// sales name 14 and then 13.
TEST_F(FarmRequests, RequestsQueuedBehindAPurchaseUseTheIdsOfItsAnswer)
{
    world().addBuilding({kNewBuilding, "tree"});
    bridge.addBuilding("tree", kNewBuilding, 0, 150, false);
    bridge.plantFruit("apple", kNewBuilding, {});
    bridge.sellBuilding(kNewBuilding);
    bridge.addAnimalToCoop(kCoop, 4);
    bridge.feedAnimal(kCoop, 4, "egg", {});
    bridge.sellAnimal(kCoop);
    bridge.sellAnimal(kCoop);

    serve("buy_building", "{'id':25,'slotsId':[501]}");
    EXPECT_THAT(serve("set_factory_slot"), HasSubstr(json("'slotId':501,")));
    EXPECT_EQ(serve("sale_item"), json("{'playerItemId':25,'type':2}"));
    serve("buy_factory_slot", "{'playerFactorySlotView':{'id':14,'productId':0,'isSetable':true}}");
    EXPECT_THAT(serve("set_factory_slot"), HasSubstr(json("'slotId':14,")));
    EXPECT_EQ(serve("sale_animal"), json("{'animalId':14}"));
    EXPECT_EQ(serve("sale_animal"), json("{'animalId':13}"));
}

// The first skip is called before the purchase is answered and sent after the slots were reloaded,
// yet it keeps the 900 of that purchase. The second is called after the reload, and the slot
// number 6 goes out unchanged.
TEST_F(FarmRequests, ABoughtMarketSlotGoesByTheServersIdUntilTheSlotsAreReloaded)
{
    bridge.buyMarketSlot(6);
    bridge.getOwnMarket(counting(successes));
    bridge.skipMarketSlotCooldownTime(6);
    serve("market_buy_slot", "{'slotId':900}");
    serve("get_player_market", "[]");
    EXPECT_EQ(serve("market_slot_skip_cooldown"), json("{'SlotId':900}"));

    bridge.skipMarketSlotCooldownTime(6);
    EXPECT_EQ(serve("market_slot_skip_cooldown"), json("{'SlotId':6}"));
}

// No drag end separates the wheat from the corn, so the change of crop alone must split them into
// two requests. The first answer also names plot 9, which belongs to the corn; cornTime stays 0
// until the corn's own answer brings 1001.
TEST_F(FarmRequests, ACancelledDragOfOneCropIsNotSentAsAnother)
{
    const ConsumedProductsRecord seed{{{"wheat", 1}}, {}};
    std::int64_t wheatTime = 0;
    std::int64_t cornTime = 0;
    bridge.plantCrop("wheat", kGarden, seed, into(wheatTime));
    bridge.plantCrop("corn", kOtherGarden, seed, into(cornTime));
    dispatchEvent(gameplay_events::CROP_PLANT_TOUCH_ENDED{});
    dispatchEvent(gameplay_events::CROP_PLANT_TOUCH_ENDED{});

    EXPECT_THAT(serve("plant", "[{'setTime':1000,'playerFarmId':7},{'setTime':1,'playerFarmId':9}]"),
                HasSubstr(json("[[7,1,0,5000]],'productId':17")));
    EXPECT_EQ(cornTime, 0);
    EXPECT_THAT(serve("plant", "[{'setTime':1001,'playerFarmId':9}]"),
                HasSubstr(json("[[9,1,0,5000]],'productId':23")));
    EXPECT_EQ(wheatTime, 1000);
    EXPECT_EQ(cornTime, 1001);
    EXPECT_TRUE(server.isQuiet());
}

// Both answers list plot 9 as revived. The first request was for plot 7, so its crop is gone and
// the callback gets true; the second was for plot 9 and gets false.
TEST_F(FarmRequests, AWitheredCropStaysWhenAFriendHasRevivedIt)
{
    std::vector<bool> gone;
    for (const unsigned garden : {kGarden, kOtherGarden}) {
        bridge.pickWitheredCrop(garden, [&gone](bool answer) { gone.push_back(answer); });
        serve("harvest_expired_farm", "{'revivedIds':[9]}");
    }
    EXPECT_THAT(gone, ElementsAre(true, false));
}

// The planting is called at 5000 but sent at 5030, behind the silo upgrade, and must still carry
// 5000. The harvest at 5060 is thus 60 seconds after the planting, though only 30 after its
// request left.
TEST_F(FarmRequests, AFruitGrowsFromItsPlantingHoweverLongTheRequestWaited)
{
    bridge.upgradeSilo();
    bridge.plantFruit("apple", kTree, {});
    platform.advance(30);
    serve("upgrade_silo");
    EXPECT_THAT(serve("set_factory_slot"), HasSubstr(json("'clientTime':5000")));
    platform.advance(30);
    bridge.harvestFruit(kTree);
    serve("claim_slot");

    // Here no time passes at all: the harvest relies on the skip called just before it, while the
    // planting itself is still unanswered.
    bridge.plantFruit("apple", kTree, {});
    bridge.skipFruitGrowTime(kTree);
    bridge.harvestFruit(kTree);
    for (const char* operation : {"set_factory_slot", "skip_slot_production_time", "claim_slot"})
        serve(operation);
}

// The cases share one farm and run in order. The first planting is in order and reports nothing,
// the second finds the tree taken, and the harvest after it finds fruit that has had no time to
// grow. An id that cannot be found goes out as -1. Gold is sold by the hundred, so 250 is reported
// and sent as 2.
TEST_F(FarmRequests, WhatCannotBeRightIsReportedAndStillSent)
{
    const std::tuple<std::function<void()>, std::vector<std::string>, const char*> cases[] = {
        {[this] { bridge.moveBuilding(kMarket, 0, 150, false); },
         {"bug in branching code", "invalid building type"},
         "'buildingType':0"},
        {[this] { bridge.claimBuiltBuilding(kTree); }, {"invalid building type"}, "'BuildingType':0"},
        {[this] { bridge.plantFruit("apple", kTree, {}); }, {}, "'slotId':301"},
        {[this] { bridge.plantFruit("apple", kTree, {}); }, {"invalid tree state"}, "'slotId':301"},
        {[this] { bridge.harvestFruit(kTree); }, {"invalid tree state"}, "'slotId':301"},
        {[this] { bridge.harvestFruit(kFountain); }, {"invalid tree state"}, "'slotId':-1"},
        {[this] { bridge.feedAnimal(kCoop, 3, "egg", {}); }, {"invalid animal state"}, "'slotId':13"},
        {[this] { bridge.harvestAnimal(kCoop, 4); }, {"Animal slots out of sync"}, "'slotId':-1"},
        {[this] { bridge.sellAnimal(kBakery); }, {"invalid animal coop state"}, "'animalId':-1"},
        {[this] { bridge.buyCoreResourceWithRainbow(CORE_RESOURCE_TYPE::GOLD, 250); }, {"invalid count"}, "'time':2"},
        {[this] { bridge.removeFriend(43); }, {"player is not in friend list"}, "'FriendShipId':-1"},
        {[this] { bridge.buyPackage("x", "", "", 5, counting(successes), {}); }, {"invalid sku"}, "'PackageId':-1"},
    };
    for (const auto& [call, reports, member] : cases) {
        call();
        const auto request = server.take();
        server.answer(request, "{}");
        EXPECT_THAT(request.body, HasSubstr(json(member)));
        // Read after the answer, so reports caused by handling it count as well. Taking them also
        // empties the list for the next case.
        EXPECT_EQ(assertions.take(), reports) << request.target;
    }
}

TEST_F(FarmRequests, NothingIsSentForWhatTheCatalogueLacks)
{
    bridge.buyCoreResourceWithRainbow(CORE_RESOURCE_TYPE::STONE, 10);
    bridge.buyCoreResourceWithRainbow(CORE_RESOURCE_TYPE::IRON, 10);
    world().setClanID(kClan);
    bridge.claimClanFactroyProduct();
    EXPECT_TRUE(server.isQuiet());
    EXPECT_GE(assertions.take().size(), 3U);
}

// With the clock at 5000, a submission sets the cooldown's start to 4699, which is 301 seconds
// back, and a discard sets it to 4999, just 1 second back. A loaded quest gets the same 301 taken
// off its start time: 1000 becomes 699. The discard and the skip are called early, yet they name
// the ids 63 and 65 that arrive in the meantime.
TEST_F(FarmRequests, TheNextQuestIsReadyAfterASubmissionAndCoolsDownAfterADiscard)
{
    const auto quest = [](int id) {
        return "{'playerCurrentQuestsView':{'id':" + std::to_string(id) +
               ",'xp':5,'coin':6,'playerCurrentQuestDetailsView':[{'productId':23,'count':2}]}}";
    };
    bridge.submitCurrentQuest(1, {});
    bridge.discardCurrentQuest(1);
    serve("current_quest_submit", quest(63));
    EXPECT_THAT(world().getCurrentQuestSlot(1), FieldsAre(1, FieldsAre(ElementsAre(QuestItem{"corn", 2}), 5, 6), 4699));
    EXPECT_EQ(serve("current_quest_discard", quest(64)), json("{'id':63}"));
    EXPECT_EQ(world().getCurrentQuestSlot(1).cooldownStartTime, 4999);

    std::vector<QuestSlot> slots;
    bridge.getCurrentQuests(into(slots));
    bridge.skipCurrentQuestCooldown(0, false);
    serve("get_current_quests", "[{'id':65,'startTime':1000,'xp':5,'coin':6,'playerCurrentQuestDetailsView':[]}]");
    EXPECT_THAT(slots, ElementsAre(FieldsAre(0, testing::_, 699)));
    EXPECT_THAT(serve("skip_current_quest_cooldonw"), HasSubstr(json("'id':65")));
}

// The same number means different things by source: 3 pays stone from the daily gift box but
// stands for iron in a gift code's answer.
TEST_F(FarmRequests, GiftsAreCreditedInTheCurrencyThatTheirOwnCodesName)
{
    bridge.submitDailyQuest({});
    serve("daily_quest_submit", "{'giftBoxItemCount':5,'giftBoxItemType':3}");
    bridge.submitDailyQuest({});
    serve("daily_quest_submit", "{'giftBoxItemCount':6,'giftBoxItemType':7}");
    bridge.claimMineOutput(1, counting(successes));
    serve("claim_mine_input", "{'giftType':2}");
    EXPECT_EQ(successes, 1) << "a mine claim that names no amount is taken and pays nothing";
    EXPECT_EQ(world().getCurrentCoreResourcesState(), (PlayerCoreResourcesRecord{.coin = 100, .gold = 6, .stone = 5}));

    // Each expected call may happen just once. Of the three pairs in the first answer only the 50
    // iron is passed on, a status of 3 arrives with no amount, and the empty answer must not reach
    // this callback.
    testing::MockFunction<void(int, DAILY_QUEST_GIFT_TYPE, int)> onGift;
    EXPECT_CALL(onGift, Call(50, DAILY_QUEST_GIFT_TYPE::IRON, 0));
    EXPECT_CALL(onGift, Call(0, DAILY_QUEST_GIFT_TYPE::COIN, 3));
    for (const char* data :
         {"{'gainedCurrency':[[1,0],[3,50],[4,1]]}", "{'status':3,'gainedCurrency':[[3,50]]}", "{}"}) {
        bridge.useGiftCode("NOWRUZ", onGift.AsStdFunction(), counting(failures));
        serve("use_gift_code", data);
    }

    std::vector<GIFT_CODE_ERROR> errors;
    for (const char* message : {"gift_code_is_expired", "gift_code_is_used", "code_is_wrong"}) {
        bridge.useGiftCode("NOWRUZ", {}, [&errors](GIFT_CODE_ERROR error) { errors.push_back(error); });
        refuse(400, message);
    }
    EXPECT_THAT(errors, ElementsAre(GIFT_CODE_ERROR::EXPIRED, GIFT_CODE_ERROR::USED, GIFT_CODE_ERROR::WRONG));
}

} // namespace
} // namespace verdalune::net::test
