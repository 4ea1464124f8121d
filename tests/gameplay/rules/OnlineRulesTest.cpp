// What the actions tell the server, and those that are settled by its answer.

#include "core/Config.h"
#include "core/events/ServerEvents.h"
#include "gameplay/events/RewardEvents.h"
#include "gameplay/rules/RulesFixture.h"
#include "net/ApiData.h"
#include "net/BridgeFixture.h"
#include "net/Operations.h"
#include "support/SampleLogin.h"
#include "utils/JsonWriter.h"

namespace verdalune::gameplay::rules_test {
namespace {

using enum MECHANIC_CHECK_RESULT;

/// The player has one plot, which the server knows as 7 and whose wheat has withered.
class OnlineRules : public RulesFixture
{
protected:
    // This is the farm's own id for the plot. Requests and answers about crops name it by the
    // server's id 7 instead, so a test that mixes the two up finds no crop.
    static constexpr unsigned kPlot = 1;

    // The config and the operation table are set before logIn(), because the login is itself a
    // request that needs the server's address and an operation name to go to. A test that wants
    // another starting state edits `login` and calls logIn() again.
    OnlineRules()
    {
        core::Config::getInstance().online = true;
        core::Config::getInstance().serverBaseUrl = server.url();
        nameOperationsAfterThemselves();
        // With a package at hand, a login asks for nothing further.
        data::GameData::getInstance().setRainbowPackages({{.id = 1}});
        login.data["token"] = "'session'";
        login.data["serverTime"] = std::to_string(now());
        login.data["id"] = "42";
        login.data["level"] = "3";
        login.data["coin"] = "1000";
        login.data["rainbow"] = "100";
        login.data["currentQuests"] = "[{'id':61,'startTime':0,'coin':0,'xp':0,'playerCurrentQuestDetailsView':[]}]";
        login.inventory["farms"] = "[[7,1000,11,1,12]]";
        login.inventory["products"] = "[[11,10]]";
        logIn();
    }

    // Gives each operation its own name as its url, so that the target of a request can be
    // compared directly with the name of the operation a test expects. The device login is added
    // by hand, next to the names that operations() lists.
    static void nameOperationsAfterThemselves()
    {
        utils::JsonArray table;
        const auto add = [&](const std::string& name) {
            table.add(utils::JsonObject().add("api_name", name).add("url", name).add("method", "POST"));
        };
        add("login_via_device_id");
        for (const net::test::Operation& operation : net::test::operations({}))
            add(operation.name);
        net::ApiData::getInstance().load(utils::JsonObject().add("api_data", table).toString());
    }

    // Starts over from whatever `login` holds at the moment: changes to `login.data` or
    // `login.inventory` reach the world only through this call. Whatever a test wrote straight
    // into the world before it, such as a market or clan members, has to be set again afterwards.
    void logIn()
    {
        // World and bridge are both reset before loading, so that neither old state nor an earlier
        // exchange with the server mixes with the new login.
        world.reset();
        net::ServerBridge::getInstance().reset();
        world.loadFromServer([] {});
        server.answer(server.take(), login.text());
    }

    /// Answers the next request, which must be that operation, and gives its body.
    std::string serve(const std::string& operation, const std::string& data = "{}", int status = 200)
    {
        // Requests are taken one at a time and compared by name, so a test has to serve them in
        // the order the actions send them. An unexpected extra request shows up as a wrong target
        // at the next serve(), or at isQuiet() when it is the last one.
        const support::ScriptedServer::Request request = server.take();
        EXPECT_EQ(request.target, operation);
        // The payload goes inside a `data` member. The texts in these tests use single quotes,
        // which json() turns into the double quotes that real JSON needs.
        server.answer(request, net::test::json("{'data':" + data + "}"), status);
        return request.body;
    }

    support::ScriptedServer server;
    support::SampleLogin login;
    // Collects what the callbacks below report, in the order they are called. A test reads from it
    // both which callback ran and that none ran twice.
    std::vector<bool> answers;
    // Passes on the yes or no it is given, while `succeed` and `fail` take no argument and record
    // a fixed true or false. For actions with separate callbacks, one list thus still tells which
    // of the two was called.
    const Gameplay::Answer answer = [this](bool yes) { answers.push_back(yes); };
    const Gameplay::Action succeed = [this] { answers.push_back(true); };
    const Gameplay::Action fail = [this] { answers.push_back(false); };
};

// Runs one action per row against a single farm, with no reset in between, and expects one request
// of the given name for each. Rows build on those before them: a building is bought, finished,
// claimed, moved and then sold, and the withered crop is cleared before corn goes into the same
// plot. Inserting or moving a row can therefore break later ones.
TEST_F(OnlineRules, EveryActionOnTheFarmIsToldToTheServer)
{
    // These ids have to match the second number of the `item` rows below, where 2, 3 and 4 stand
    // beside the server's own 20, 21 and 22.
    constexpr unsigned kOven = 2;
    constexpr unsigned kHens = 3;
    constexpr unsigned kTree = 4;
    login.inventory["factories"] = R"([{'item':[20,2,null,2000,2],'slots':[]},
                                       {'item':[21,3,null,3000,1],'slots':[[211,null,null,1,0]]},
                                       {'item':[22,4,null,4000,1],'slots':[[221,null,null,1,0]]}])";
    // Gives the player enough of these resources for the rows that spend them. A shortage would
    // show as an assertion, since a refused action asserts but is still carried out.
    login.data["gold"] = login.data["iron"] = login.data["stone"] = login.data["reputation"] = "20";
    logIn();
    // Slot 1 is for the row that offers wheat, and slot 2 is still cooling down for another 60
    // seconds, so that there is something for the cooldown row to skip.
    world.setOwnMarket({{.slotId = 1}, {MarketSlotState::COOLING_DOWN, 2, "", 0, 0, 0, 0, now() + 60}});

    struct Case
    {
        std::function<void()> act;
        const char* operation;
        // An empty object is enough where the row needs nothing back from the server. The rows
        // with their own answer hand over ids, times or gifts that the server decides.
        const char* answer = "{}";
    };
    // Filled in by the first row through the pointer it passes. The lambdas capture it by
    // reference, so the following rows read the id at the time they run and not when the table is
    // built.
    unsigned site = 0;
    // clang-format off
    const Case cases[] = {
        {[&] { game.addbuilding(kBakery, 0, 150, false, &site); }, "buy_building", "{'id':23,'slotsId':[231,232]}"},
        {[&] { game.skipBuildingBuildTime(site); }, "skip_build_time"},
        {[&] { game.claimBuiltBuilding(site); }, "claim_building"},
        {[&] { game.moveBuilding(site, 0, 160, true); }, "modify_position"},
        {[&] { game.sellBuilding(site); }, "sale_item"},
        {[&] { game.buyFieldExtention(1); }, "buy_field_extention"},
        {[&] { game.pickWitheredCrop(kPlot, {}); }, "harvest_expired_farm", "{'revivedIds':[]}"},
        {[&] { game.plantCrop(kCorn, kPlot, false, 0, true); }, "plant", "{'setTime':1768478400}"},
        {[&] { game.skipCropGrowTime(kPlot); }, "skip_crop_production_time"},
        {[&] { game.harvestCrop(kPlot); core::events::dispatchEvent(CROP_HARVEST_TOUCH_ENDED{}); }, "harvest_healthy_farm"},
        {[&] { game.plantFruit(kApple, kTree); }, "set_factory_slot"},
        {[&] { game.skipFruitGrowTime(kTree); }, "skip_slot_production_time"},
        {[&] { game.harvestFruit(kTree); }, "claim_slot"},
        {[&] { game.feedAnimal(kHens, 1, kEgg); }, "set_factory_slot"},
        {[&] { game.skipAnimalTime(kHens, 1); }, "skip_slot_production_time"},
        {[&] { game.harvestAnimal(kHens, 1); }, "claim_slot"},
        {[&] { game.sellAnimal(kHens); }, "sale_animal"},
        {[&] { game.addAnimalToCoop(kHens); }, "buy_factory_slot",
         "{'playerFactorySlotView':{'id':212,'productId':0,'isSetable':true}}"},
        {[&] { game.addProcessedProdcutToQueue(kBread, kOven, now()); }, "set_factory_slot"},
        {[&] { game.skipFactoryProductProcessTime(kOven); }, "skip_slot_production_time"},
        {[&] { game.pickFactoryReadyProduct(kOven); }, "claim_slot"},
        {[&] { game.addSlotToFactory(kOven); }, "buy_factory_slot"},
        {[&] { game.startMinePlan(1); }, "set_mine_input"},
        {[&] { game.skipMineTime(1); }, "skip_mine_time"},
        {[&] { game.claimMineOutput({}); }, "claim_mine_input", "{'giftValue':4,'giftType':2}"},
        {[&] { game.upgradeStorage(); }, "upgrade_stock"},
        {[&] { game.upgradeSilo(); }, "upgrade_silo"},
        {[&] { game.buySecondaryStorageSlot(); }, "buy_slot_for_secondary_stock"},
        {[&] { game.setSpecialty(kWheat); }, "set_special_product"},
        {[&] { game.buyCoreResourceWithRainbow(CORE_RESOURCE_TYPE::COIN, 100); }, "buy_resource"},
        {[&] { game.buyAvatarPart(102); }, "buy_avatar_part"},
        {[&] { game.setAvatarPart(102); }, "set_avatar_part"},
        {[&] { game.putProductToMarket(1, kWheat, 1, 1, -1, false); }, "set_product_in_market"},
        {[&] { game.skipMarketSlotCooldownTime(2); }, "market_slot_skip_cooldown"},
        {[&] { setRainbow(20); game.buyMarketSlot(); }, "market_buy_slot", "{'slotId':900}"},
    };
    // clang-format on
    for (const Case& each : cases) {
        // The request is answered before the next row acts, so that every row starts with no
        // exchange left open from the one before.
        each.act();
        serve(each.operation, each.answer);
        EXPECT_THAT(assertions.take(), IsEmpty()) << each.operation;
    }
    // With one request served per row, nothing may be left over: an action that told the server
    // twice would fail here if it were the last one, and at the next serve() otherwise.
    EXPECT_TRUE(server.isQuiet());
}

// Clearing a withered crop takes effect on the farm at once, before the server has answered. If
// the answer then lists the plot among the revived ones, the crop is put back and the caller is
// told false.
TEST_F(OnlineRules, AClearedCropComesBackIfAVisitorHadRevivedIt)
{
    game.pickWitheredCrop(kPlot, answer);
    EXPECT_THAT(world.getProcessingResources(), IsEmpty());
    // The list holds the server's ids, so 7 has to be translated back to plot 1 for the crop to
    // return to its place.
    serve("harvest_expired_farm", "{'revivedIds':[7]}");
    EXPECT_THAT(world.getProcessingResources(), ElementsAre(FieldsAre(kWheat, kPlot, 0, true, 12)));
    EXPECT_THAT(answers, ElementsAre(false));
}

// The price of a revival is settled by the answer and not by the request. The crop can be
// harvested afterwards in both cases; `canRevive` decides whether rainbow is taken and what the
// callback hears.
TEST_F(OnlineRules, ARevivalIsChargedOnlyWhenTheServerSaysSo)
{
    for (const auto& [canRevive, cost] : {std::pair{"false", 0}, {"true", 2}}) {
        // A new login brings back the withered crop and the 100 rainbow, so the second round does
        // not start from the result of the first.
        logIn();
        game.reviveWetheredCrop(kPlot, answer);
        EXPECT_EQ(world.getRainbow(), 100U);
        serve("restore_expired_products", std::string("{'canRevive':") + canRevive + "}");
        // With `canRevive` false the player keeps 100 - 0 = 100, and with true 100 - 2 = 98 are
        // left.
        EXPECT_EQ(world.getRainbow(), 100U - cost);
        EXPECT_EQ(checks.checkHarvestCrop(kPlot), VALID);
    }
    EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(OnlineRules, APlantingTakesTheServersTime)
{
    // The login leaves withered wheat on the plot, which has to go before anything can be planted
    // there.
    world.removeProcessingResources(kPlot);
    game.plantCrop(kWheat, kPlot);
    // Ends the planting gesture before the request is taken. The answer to it is a list whose
    // entry names the plot by the server's id, unlike the single object that answers the planting
    // in the big table.
    core::events::dispatchEvent(CROP_PLANT_TOUCH_ENDED{});
    serve("plant", "[{'playerFarmId':7,'setTime':" + std::to_string(now() + 2) + "}]");
    // The server puts the planting two seconds ahead of the local clock and wheat grows for 60,
    // which makes 2 + 60 = 62 seconds from now. Counting from the local time would give 60.
    EXPECT_EQ(world.getGardenEndTime(kPlot), now() + 62);
}

// A new name and its price are applied at once and undone if the server refuses. Changing an
// existing name costs 25 rainbow and is sent with `editMode` true, while the first name is free
// and is sent with false.
TEST_F(OnlineRules, ARefusedNameIsTakenBackWithItsPrice)
{
    game.setPlayerName("Taken", fail);
    EXPECT_EQ(world.getRainbow(), 75U);
    EXPECT_THAT(serve("set_nickname", "null", 500), testing::HasSubstr(R"("editMode":true)"));
    EXPECT_EQ(world.getPlayerName(), "Mina");
    EXPECT_EQ(world.getRainbow(), 100U);
    EXPECT_THAT(answers, ElementsAre(false));

    // An empty name stands for a player who has not chosen one yet.
    world.setPlayerName("");
    // The refusal comes first on purpose: the second request can only say `editMode` false again
    // if the refused name was taken back to empty. Both rounds also pass an empty callback, which
    // has to be tolerated on failure as well as on success.
    for (const int status : {500, 200}) {
        game.setPlayerName("First", {});
        EXPECT_THAT(serve("set_nickname", "{}", status), testing::HasSubstr(R"("editMode":false)"));
    }
    EXPECT_EQ(world.getPlayerName(), "First");
    // Still the full 100, since neither the refused nor the accepted first name was charged for.
    EXPECT_EQ(world.getRainbow(), 100U);
}

TEST_F(OnlineRules, AMarketPurchaseIsPaidAndDeliveredOnlyOnSuccess)
{
    // Another player's offers have to be loaded first, because the purchase looks up slot 5 in
    // that market to learn the product, level, count and price.
    world.loadOtherPlayerMarket(43, [](const auto&) {});
    serve("get_other_player_market", "[{'slotId':5,'expireTime':2000000000,'readyForPutTime':0,'productId':12,"
                                     "'level':4,'price':60,'count':2,'state':2}]");
    game.buyMarketProduct(5, succeed, fail);
    serve("buy_product_in_market", "null", 500);
    // No coins move on a refusal, and as the offer is still there, the same purchase can be tried
    // again below.
    EXPECT_EQ(world.getCoin(), 1000U);

    game.buyMarketProduct(5, succeed, fail);
    serve("buy_product_in_market");
    // The price of 60 is for the whole offer and not per piece: two corn cost 1000 - 940 = 60.
    EXPECT_EQ(world.getCoin(), 940U);
    // Bought goods arrive among the received products, with the level the offer gave them, and not
    // in the ordinary stock.
    EXPECT_THAT(world.getReceivedProducts(), ElementsAre(ReceivedProduct{kCorn, 2, 4}));
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_EQ(checks.checkBuyMarketProduct(5), SECONDARY_STORAGE_FULL);
    setCoin(59);
    // With one coin too few and no room either, the missing coins are what is reported, so the
    // check looks at the coins before the storage.
    EXPECT_EQ(checks.checkBuyMarketProduct(5), COIN_NEEDED);
}

TEST_F(OnlineRules, AClaimTellsWhetherTheOfferTimedOutAndLearnsTheSalesOfTheDay)
{
    // The three expiry times mark the edges: 0 means no timeout, one second ahead has not expired
    // yet, and the present second already counts as expired.
    for (const auto& [expireTime, timedOut] : {std::pair{0, false}, {now() + 1, false}, {now(), true}}) {
        // The market is set anew in each round, because a claim uses up the finished slot.
        world.setOwnMarket({{.state = MarketSlotState::FINISHED, .slotId = 5, .expireTime = expireTime}});
        game.claimMarketCoin(5);
        const std::string body = serve("market_claim_slot", "{'marketSalesInOneDay':4}");
        // The field is present in the request only for an offer that timed out; for the others it
        // is left out rather than sent as false.
        EXPECT_EQ(body.find("botUsed") != std::string::npos, timedOut);
    }
    // The day's count is taken from the server's answer, as the three claims made here would not
    // add up to 4.
    EXPECT_EQ(world.getAchievementParamCurrentValue(data::ACHIEVEMENT_TYPE::market_sales_in_one_day), 4);
}

TEST_F(OnlineRules, TheStoryGoesOnWithTheServersNextQuestAndKnowsNoPerks)
{
    world.setClanData({.goldenEggs = 100});
    world.setCurrentStoryQuestById(1);
    // The reward is granted on submitting, before the server has answered. It is the plain 10
    // experience and 30 coins, with nothing added for the golden eggs set above.
    EXPECT_EQ(changeBy([&] { game.submitStoryQuest(); }), (Change{.xp = 10, .coin = 30}));
    serve("story_quest_submit", "{'nextStoriedQuestId':2}");
    // The next quest is the one the answer names; until its tasks are done, submitting it is
    // refused.
    EXPECT_EQ(world.getCurrentStoryQuest()->id, 2);
    EXPECT_EQ(checks.checkSubmitStoryQuest(), QUEST_NOT_FULFILLED);
}

TEST_F(OnlineRules, DailyRewardsFollowTheirTables)
{
    // Each row pairs the day last claimed with the reward that then follows, for example one gold
    // for a player who has claimed nothing yet.
    const std::pair<const char*, Change> chain[] = {{"0", {.gold = 1}}, {"3", {.rainbow = 5}}, {"7", {.rainbow = 5}}};
    for (const auto& [lastClaimed, reward] : chain) {
        login.data["lastChainLoginClaimed"] = lastClaimed;
        logIn();
        EXPECT_EQ(changeBy([&] { game.claimDailyChainReward(); }), reward) << lastClaimed;
        serve("claim_daily_chain");
    }

    login.data["lastChainLoginClaimed"] = "4";
    login.data["dailyLoginCount"] = "2";
    login.data["dailyMission"] = "{'deadline':0,'progress':{'1':[12,1]}}";
    logIn();
    // After day 4 the table has no reward to give, so the claim asserts, changes nothing and sends
    // no request. The last point shows in the next serve(), which already expects the login
    // reward.
    EXPECT_EQ(changeBy([&] { game.claimDailyChainReward(); }), Change{});
    EXPECT_THAT(assertions.take(), ElementsAre("invalid daily chain day"));
    EXPECT_EQ(changeBy([&] { game.claimDailyLoginReward(); }), Change{.iron = 2});
    serve("claim_daily_login");
    EXPECT_EQ(changeBy([&] { game.claimDailyMission(1); }), Change{.rainbow = 2});
    serve("claim_daily_mission");
}

TEST_F(OnlineRules, AnAdvertsGiftIsWhatTheServerSays)
{
    const EventRecorder<AdViewRewardReceived> gifts;
    world.setCanViewAd(true);
    game.adSeen();
    // The measurement wraps the answer alone, so it shows that the gift arrives with it. Its item
    // 3 is turned into stone.
    EXPECT_EQ(changeBy([&] { serve("commercial_show_claim_reward", "{'giftBox':{'count':5,'item':3}}"); }),
              Change{.stone = 5});
    EXPECT_THAT(gifts.events, ElementsAre(FieldsAre(5, DAILY_QUEST_GIFT_TYPE::STONE)));
    // Claiming the gift uses up the permission set above, so another advert is not offered
    // straight away.
    EXPECT_FALSE(world.canPlayerSeeAd());
}

TEST_F(OnlineRules, HelpingANeighbourEarnsExperienceOnlyForARealRevival)
{
    const EventRecorder<DAILY_MISSION_ACCOMPLISHED> missions;
    // The farm can turn up in one of three lists. Revived earns one experience and succeeds, full
    // succeeds without experience, and empty fails without any.
    const std::pair<const char*, int> outcomes[] = {{"{'revivedFarms':[5],'fullFarms':[],'emptyFarms':[]}", 1},
                                                    {"{'revivedFarms':[],'fullFarms':[5],'emptyFarms':[]}", 0},
                                                    {"{'revivedFarms':[],'fullFarms':[],'emptyFarms':[5]}", 0}};
    for (const auto& outcome : outcomes) {
        game.reviveOtherPlayerFarm(43, 5, answer);
        EXPECT_EQ(changeBy([&] { serve("revive_other_farm", outcome.first); }), Change{.xp = outcome.second});
    }
    EXPECT_THAT(answers, ElementsAre(true, true, false));
    // The mission event comes in all three cases, even the one reported as a failure, so it does
    // not depend on experience being earned.
    EXPECT_EQ(missions.count(), 3);
}

// The server accepts both requests, but what follows differs: a private clan leaves a pending
// request that a later message settles, while a public one makes the player a member at once.
TEST_F(OnlineRules, APublicClanIsJoinedAtOnceAndAnyOtherOnAcceptance)
{
    const EventRecorder<JOINED_CLAN> joins;
    game.sendClanMembershipRequest(8, "Sarv", CLAN_MEMBERSHIP_MODE::PRIVATE, succeed, {});
    serve("send_clan_membership_request");
    EXPECT_FALSE(world.hasClan());
    EXPECT_EQ(world.getRequestedClanData().name, "Sarv");
    // The rejection clears the pending request, so that the next clan can be asked.
    game.clanRequestRejected();
    EXPECT_FALSE(world.doesHaveRequestClan());

    game.sendClanMembershipRequest(9, "Anar", CLAN_MEMBERSHIP_MODE::PUBLIC, succeed, {});
    serve("send_clan_membership_request");
    EXPECT_EQ(world.getClanId(), 9);
    EXPECT_EQ(world.getRoleInClan(), CLAN_MEMBER_ROLE::MEMBER);

    // Leaves by way of the world and not the game, so no request goes to the server that would
    // then have to be served.
    world.leaveClan();
    world.setRequestedClan({.id = 8});
    game.clanRequestAccepted();
    EXPECT_EQ(world.getClanId(), 8);
    EXPECT_FALSE(world.doesHaveRequestClan());
    // Two joins count, the public clan and the accepted request; sending the private request was
    // not one. Both requests still reported success to their callers.
    EXPECT_EQ(joins.count(), 2);
    EXPECT_THAT(answers, ElementsAre(true, true));
}

// The login already shows the player in clan 9 and there is no pending request, so the late
// message has to be ignored. Applying it could replace the clan or reset the role from OLD_MEMBER,
// the role 3 of the login, to that of a fresh member.
TEST_F(OnlineRules, AnAcceptanceThatALoginHasOvertakenLeavesTheClanAlone)
{
    login.data["clanInfo"] = "{'clanId':9,'name':'Sarv','role':3}";
    logIn();
    game.clanRequestAccepted();
    EXPECT_THAT(assertions.take(), IsEmpty());
    EXPECT_EQ(world.getClanId(), 9);
    EXPECT_EQ(world.getRoleInClan(), CLAN_MEMBER_ROLE::OLD_MEMBER);
}

TEST_F(OnlineRules, GoodsFinishedBeforeALoginAreEachCollectedOnceInTheOrderTheyEnded)
{
    // The bread was ordered after the cake and skipped, which put its start before the cake's.
    constexpr unsigned kOven = 2;
    login.inventory["factories"] = "[{'item':[20,2,null,2000,2],'slots':[[201,15," + std::to_string(now() - 90) +
                                   ",1,10],[202,14," + std::to_string(now() - 110) + ",1,10]]}]";
    logIn();
    // A queue sorted by start time would have the bread in front here, so the cake being first
    // shows that the start does not decide.
    EXPECT_EQ(world.getFactoryResources(kOven).front().typeId, kCake);

    const EventRecorder<ProductGenerateEvent> collected;
    game.pickFactoryReadyProduct(kOven);
    game.pickFactoryReadyProduct(kOven);
    // Two picks give two events with different products, so the first pick removes what it
    // collected and leaves the other for the second.
    EXPECT_THAT(collected.events, ElementsAre(FieldsAre(kCake, kOven, 1), FieldsAre(kBread, kOven, 1)));
}

TEST_F(OnlineRules, QuestAndClanActionsAreToldToTheServerWithWhatTheyUsedUp)
{
    // Answers both the discard and the submit row. The quest it brings asks for 2 wheat, which is
    // why the later submit row expects `[[11,2]]` in its request.
    constexpr const char* kNextQuest = "{'playerCurrentQuestsView':{'id':62,'xp':5,'coin':6,"
                                       "'playerCurrentQuestDetailsView':[{'productId':11,'count':2}]}}";
    login.data["clanInfo"] = "{'clanId':9,'name':'Sarv','role':1}";
    login.data["achievemetProgress"] = "[[1,0,0,4]]";
    logIn();
    // The clan quest is started now and asks for 3 wheat, so that it is still running and can be
    // paid from stock when its row comes.
    world.setClanData({.id = 9, .questTime = now(), .quest = {.items = {{kWheat, 3}}}});
    // Player 42 is the one logged in. Player 43 receives the donation and the new role and is then
    // removed, so those rows have to stay in that order, with leaving the clan last.
    world.addNewMemberToClan({.playerId = 42});
    world.addNewMemberToClan({.playerId = 43});

    struct Case
    {
        std::function<void()> act;
        const char* operation;
        // A piece of the request body that has to be present, written with single quotes like the
        // answers.
        const char* sent;
        const char* answer = "{}";
    };
    // clang-format off
    const Case cases[] = {
        {[&] { game.discardCurrentQuest(0); }, "current_quest_discard", "'id':61", kNextQuest},
        {[&] { game.skipCurrentQuestCooldown(0, true); }, "skip_current_quest_cooldonw", "'UseVideoAds':true"},
        {[&] { game.submitCurrentQuest(0); }, "current_quest_submit", "[[11,2]]", kNextQuest},
        {[&] { game.claimAchievementReward(11); }, "claim_achievement", "'AchievementId':11"},
        {[&] { game.buyCoinPackageWithRainbow(7); }, "buy_resource", "'ResourceId':7"},
        {[&] { game.editClan(9, "Hi", 1, 2, 3, CLAN_MEMBERSHIP_MODE::PRIVATE); }, "edit_clan", "'MembershipStatus':2"},
        {[&] { game.submitClanQuest(); }, "submit_clan_quest", "[[11,3]]"},
        {[&] { game.claimClanQuestEgg(); }, "claim_clan_quest", "'ClanId':9"},
        {[&] { game.sendDonationRequest("Eggs"); }, "request_donation", "'Message':'Eggs'"},
        {[&] { game.skipDonationCoolDownTime(false); }, "skip_donation_cool_down", "'UseVideoAds':false"},
        {[&] { game.donateProduct(kWheat, 1, false, 43); }, "donate", "'ReceiverPlayerId':43,'ProductId':11"},
        {[&] { game.handleDonation(70, kEgg, 2, true); }, "handle_donation", "'Confirm':true"},
        {[&] { game.chageClanMemberRole(43, CLAN_MEMBER_ROLE::CO_LEADER); }, "set_position_clan", "'Role':2"},
        {[&] { game.kickClanMember(43); }, "remove_clan_member", "'MemberPlayerId':43"},
        {[&] { game.leaveClan(); }, "leave_clan", ""},
    };
    // clang-format on
    for (const Case& each : cases) {
        each.act();
        EXPECT_THAT(serve(each.operation, each.answer), testing::HasSubstr(net::test::json(each.sent)));
        EXPECT_THAT(assertions.take(), IsEmpty()) << each.operation;
    }
    // Of the 10 wheat from the login, the quest takes 2, the clan quest 3 and the donation 1,
    // which leaves 4. The donation handled for eggs does not touch it.
    EXPECT_EQ(stock(kWheat), 4);
    EXPECT_TRUE(server.isQuiet());
}

// Kicking, changing roles and leaving are applied locally before the server agrees. When it
// refuses, the game asks for a restart, so that a new login replaces the local state instead of
// each change being undone by itself.
TEST_F(OnlineRules, AClanChangeThatTheServerRefusesIsNotLeftStandingButLogsInAgain)
{
    using RESTART_GAME = core::events::gameplay_messages::RESTART_GAME;
    // Differs from serve() in that the answer carries a `msg` and no `data`, which lets a test
    // choose the reason for the refusal as well as the status.
    const auto refuse = [this](const std::string& operation, int status, const std::string& message) {
        const support::ScriptedServer::Request request = server.take();
        EXPECT_EQ(request.target, operation);
        server.answer(request, net::test::json("{'msg':'" + message + "'}"), status);
    };
    login.data["clanInfo"] = "{'clanId':9,'name':'Sarv','role':1}";
    logIn();
    // Three members are needed: 44 to be kicked, 43 to be made leader, and 42 as the player.
    for (const std::int64_t member : {42, 43, 44})
        world.addNewMemberToClan({.playerId = member});
    const EventRecorder<RESTART_GAME> restarts;

    game.kickClanMember(44);
    refuse("remove_clan_member", 503, "busy");
    EXPECT_EQ(restarts.count(), 1);
    game.chageClanMemberRole(43, CLAN_MEMBER_ROLE::LEADER);
    refuse("set_position_clan", 500, "busy");
    EXPECT_EQ(restarts.count(), 2);
    // The server never had the hand-over, so it turns down a leader who leaves others behind.
    game.leaveClan();
    refuse("leave_clan", 403, "permission_denied");
    EXPECT_EQ(restarts.count(), 3);

    // Out already, the player is where the screens say.
    login.data["clanInfo"] = "{'clanId':9,'name':'Sarv','role':3}";
    logIn();
    game.leaveClan();
    refuse("leave_clan", 400, "member_not_found");
    // Here the refusal agrees with what the player wanted, so the count stays at 3 and the clan
    // stays left.
    EXPECT_EQ(restarts.count(), 3);
    EXPECT_FALSE(world.hasClan());
    EXPECT_THAT(assertions.take(), IsEmpty());
}

TEST_F(OnlineRules, AFriendIsAddedOnTheServersWordAndRemovedAtOnce)
{
    game.addFriend(43, succeed);
    // Until the answer arrives the friend is not in the list, since the name, level and friendship
    // id come from the server.
    EXPECT_EQ(checks.checkRemoveFriend(43), PLAYER_IS_NOT_FRIEND);
    serve("send_friend_request", "{'id':77,'nickName':'Sara','level':3,'reputation':5,'specialProductId':11}");
    EXPECT_EQ(checks.checkAddFriend(43), FRIEND_ALREADY_ADDED);
    EXPECT_THAT(answers, ElementsAre(true));

    game.removeFriend(43);
    EXPECT_THAT(world.getFriendsList(), IsEmpty());
    // The request names the friendship by the id 77 from the answer above, not by the player id
    // 43, so that id has to be kept with the friend.
    EXPECT_THAT(serve("remove_friendship"), testing::HasSubstr("77"));
}

TEST_F(OnlineRules, AClanQuestRunsFromTheServersWord)
{
    login.data["clanInfo"] = "{'clanId':9,'name':'Sarv','role':1}";
    logIn();
    world.addNewMemberToClan({.playerId = 42});
    // Sets off a chain of three requests: generate the quest, fetch it, then fetch who takes part.
    // The quest counts as running once the chain has been answered.
    game.startClanQuest();
    EXPECT_EQ(checks.checkSubmitClanQuest(), NO_CLAN_QUEST);

    serve("generate_clan_quest");
    serve("get_clan_quest", "{'coin':6,'xp':5,'productsInfo':[[11,2]]}");
    // Being listed among those who have not delivered yet is what makes player 42 a participant.
    serve("get_clan_quest_participation", "{'whoDontHave':[],'whoDid':[],'whoDidnt':[42]}");
    EXPECT_EQ(world.getClanData().questState, ClanQuestState::RUNNING);
    EXPECT_EQ(world.getClanData().memberCountAtQuestStart, 1);
    EXPECT_TRUE(world.isPartOfClanQuest());
    wait(3600);
    // The quest lasts 3600 seconds and its last second still counts, so a submission is valid at
    // 3600 and expired at 3601.
    EXPECT_EQ(checks.checkSubmitClanQuest(), VALID);
    wait(1);
    EXPECT_EQ(checks.checkSubmitClanQuest(), CLAN_QUEST_EXPIRED);
}

TEST_F(OnlineRules, MissionsComeFromTheServerAndAnUnknownOneIsNotClaimed)
{
    const EventRecorder<DAILY_MISSION_UPDATED> updates;
    game.getDailyMission();
    serve("get_daily_mission", "{'deadline':9000,'progress':{'1':[25,2]}}");
    // The event tells listeners that the missions have been replaced by those in the answer.
    EXPECT_EQ(updates.count(), 1);
    EXPECT_EQ(changeBy([&] { game.claimDailyMission(1); }), Change{.reputation = 3});
    serve("claim_daily_mission");

    // The answer has no mission 64, so the claim asserts, gives nothing and, as isQuiet()
    // confirms, sends nothing.
    EXPECT_EQ(changeBy([&] { game.claimDailyMission(64); }), Change{});
    EXPECT_THAT(assertions.take(), testing::Contains("invalid daily mission level"));
    EXPECT_TRUE(server.isQuiet());
}

TEST_F(OnlineRules, RatingTheGameAndVerifyingAnAddressAreRewarded)
{
    game.playerRatedGame();
    // The rating is not recorded until the server has answered, and the gift comes with the same
    // answer.
    EXPECT_FALSE(world.didRated());
    EXPECT_EQ(changeBy([&] { serve("rating_claim_reward", "{'giftBox':{'count':5,'item':4}}"); }),
              Change{.rainbow = 5});
    EXPECT_TRUE(world.didRated());
    // Unlike the rating gift, this reward of 15 rainbow is granted by the call itself, without
    // waiting for an answer.
    EXPECT_EQ(changeBy([&] { game.claimEmailVerificationReward(); }), Change{.rainbow = 15});
}

} // namespace
} // namespace verdalune::gameplay::rules_test
