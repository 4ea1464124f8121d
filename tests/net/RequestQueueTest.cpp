#include "core/events/ServerEvents.h"
#include "engine/net/HttpClient.h"
#include "net/BridgeFixture.h"
#include "support/Polling.h"

namespace verdalune::net::test {
namespace {

class Queue : public BridgeFixture
{
protected:
    /// An action that costs coins.
    void pay(unsigned coins)
    {
        world().spendCoin(coins);
        bridge.upgradeSilo();
    }

    /// The server's resources at level 1, as a member of "data".
    static std::string holding(int coin, int iron = 0, int rainbow = 0)
    {
        return "'playerResources':[0,0,0," + std::to_string(iron) + "," + std::to_string(rainbow) + "," +
               std::to_string(coin) + ",0,1]";
    }
};

TEST_F(Queue, SendsOneRequestAtATimeAndTellsItsLength)
{
    EventRecorder<core_events::ServerRequestQueueLengthChangedEvent> lengths;
    EventRecorder<core_events::SERVER_REQUESTS_SUCCEED> drained;
    bridge.upgradeSilo();
    bridge.upgradeStorage();
    const auto first = server.take();
    EXPECT_TRUE(server.isQuiet());

    bridge.likeFarm(43);
    serve("like_other_farm");
    server.answer(first, "{}");
    EXPECT_EQ(drained.count(), 0);
    serve("upgrade_stock");
    EXPECT_EQ(drained.count(), 1);
    using testing::FieldsAre;
    EXPECT_THAT(lengths.events, ElementsAre(FieldsAre(1), FieldsAre(2), FieldsAre(1), FieldsAre(0)));
}

TEST_F(Queue, ReadsTheServersResourcesInTheirOwnOrderAndClampsTheLevel)
{
    for (const int level : {3, 99}) {
        bridge.upgradeSilo();
        serve("upgrade_silo", "{'playerResources':[50,3,4,5,6,700,8," + std::to_string(level) + "]}");
        EXPECT_EQ(world().getCurrentCoreResourcesState(), (PlayerCoreResourcesRecord{350, 700, 6, 3, 5, 4, 8, 0}));
    }
}

TEST_F(Queue, AppliesACorrectionOnceHoweverManyRequestsWait)
{
    pay(10);
    pay(20);
    pay(30);
    serve("upgrade_silo", "{" + holding(85) + "}");
    EXPECT_EQ(world().getCoin(), 35U);
    serve("upgrade_silo", "{" + holding(65) + "}");
    serve("upgrade_silo", "{" + holding(35) + "}");
    EXPECT_EQ(world().getCoin(), 35U);
}

TEST_F(Queue, CreditsTheMinesOutputOnceHoweverManyRequestsWait)
{
    bridge.claimMineOutput(1, counting(successes));
    pay(10);
    pay(20);
    serve("claim_mine_input", "{'giftValue':40,'giftType':2," + holding(100, 40) + "}");
    serve("upgrade_silo", "{" + holding(90, 40) + "}");
    serve("upgrade_silo", "{" + holding(70, 40) + "}");
    EXPECT_EQ(world().getIron(), 40U);
    EXPECT_EQ(world().getCoin(), 70U);
}

TEST_F(Queue, AGiftDoesNotUndoTheCostOfAnActionStillWaiting)
{
    config.overruleCoreResourcesByServerValues = false;
    bridge.adseen([](int amount, DAILY_QUEST_GIFT_TYPE type) { world().addGift(type, amount); });
    bridge.reviveWetheredCrop(kGarden, [](bool) { world().spendRainbow(2); });
    pay(30);
    serve("commercial_show_claim_reward", "{'giftBox':{'item':4,'count':5}," + holding(100, 0, 5) + "}");
    serve("restore_expired_products", "{'canRevive':true," + holding(100, 0, 3) + "}");
    serve("upgrade_silo", "{" + holding(70, 0, 3) + "}");
    EXPECT_EQ(world().getCoin(), 70U);
    EXPECT_EQ(world().getRainbow(), 3U);
}

TEST_F(Queue, APackageProvedBeforeItIsConsumedIsExpectedOnlyFromWhatTheServerReckonsLater)
{
    config.overruleCoreResourcesByServerValues = false;
    bool verified = false;
    pay(10);
    const auto beforeTheProof = server.take();
    bridge.buyPackage("pack", "order", "token", 1, [&](bool isUsed) { verified = !isUsed; }, {});
    pay(20);
    const auto proof = server.take();

    // The proof overtakes the answer to a request that left before it, which the server reckoned without the package.
    server.answer(proof, json("{'data':{'isUsed':false}}"));
    ASSERT_TRUE(verified);
    server.answer(beforeTheProof, json("{'data':{" + holding(90) + "}}"));
    serve("upgrade_silo", "{" + holding(70, 0, 100) + "}"); // Reckoned after the proof, while the store consumes.

    pay(5);
    world().addRainbow(100); // The store has consumed the purchase, and the player gets the package.
    bridge.packageGranted("pack");
    pay(30);
    serve("upgrade_silo", "{" + holding(65, 0, 100) + "}");
    serve("upgrade_silo", "{" + holding(35, 0, 100) + "}");
    EXPECT_THAT(assertions.take(), IsEmpty());
    EXPECT_EQ(world().getRainbow(), 100U);
}

TEST_F(Queue, WhatARequestBesideTheQueueSpendsOrGivesBackIsExpectedFromWhatTheServerReckonsLater)
{
    config.overruleCoreResourcesByServerValues = false;
    world().addRainbow(50);
    for (const bool isRenamed : {true, false}) {
        SCOPED_TRACE(isRenamed ? "renamed" : "refused");
        pay(10);
        const auto beforeTheName = server.take();
        pay(20);
        world().spendRainbow(20);
        bridge.setPlayerName(
            "Reza", [] { world().addRainbow(20); }, true);
        const auto name = server.take();
        pay(30);

        const int rainbow = isRenamed ? 30 : 50;
        server.answer(beforeTheName, json("{'data':{" + holding(90, 0, 50) + "}}"));
        server.answer(name, isRenamed ? json("{'data':{}}") : utils::JsonObject().add("msg", "maintenance").toString(),
                      isRenamed ? 200 : 503);
        serve("upgrade_silo", "{" + holding(70, 0, rainbow) + "}");
        serve("upgrade_silo", "{" + holding(40, 0, rainbow) + "}");
        EXPECT_THAT(assertions.take(), IsEmpty());
        EXPECT_EQ(world().getRainbow(), static_cast<unsigned>(rainbow));

        world().addCoin(60);
        world().addRainbow(50 - rainbow);
    }
}

TEST_F(Queue, ReportsAMismatchInsteadOfCorrectingItWhenSoConfigured)
{
    config.overruleCoreResourcesByServerValues = false;
    pay(10);
    pay(0);
    serve("upgrade_silo", "{" + holding(85, 1) + "}");
    EXPECT_THAT(assertions.take(), ElementsAre("Client Server core resouces mismatch.\n"
                                               " Client { xp=0, coin=90, rainbow=0, gold=0, stone=0, iron=0, rep=0 }\n"
                                               "Server {xp=0, coin=85, rainbow=0, gold=0, stone=0, iron=1, rep=0 }"));
    EXPECT_EQ(world().getCoin(), 90U);
    serve("upgrade_silo");
}

TEST_F(Queue, AFailureRestartsTheGameAndNothingMoreIsSent)
{
    pay(10);
    pay(20);
    refuse(400, "wrong_data");
    EXPECT_EQ(restarts.count(), 1);
    EXPECT_TRUE(server.isQuiet());
}

TEST_F(Queue, ARequestThatTimesOutRestartsTheGameAndNothingMoreIsSent)
{
    engine::HttpClient::instance().setTimeout(std::chrono::milliseconds(50));
    pay(10);
    pay(20);
    EXPECT_EQ(server.take().target, "upgrade_silo");
    EXPECT_TRUE(support::pollUntil([this] { return restarts.count() == 1; }));
    EXPECT_TRUE(server.isQuiet());
    EXPECT_EQ(world().getCoin(), 70U);
}

TEST_F(Queue, ARestartDropsWhatWaitsAndTheAnswersStillUnderWay)
{
    pay(10);
    pay(20);
    bridge.harvest(kGarden);
    const auto queued = server.take();
    bridge.setEmail("a@b.c", counting(successes), counting(failures));
    const auto direct = server.take();

    restart();
    bridge.upgradeStorage();
    const auto fresh = server.take();
    server.answer(queued, json("{'data':{" + holding(1) + "}}"));
    server.answer(direct, "{}");
    server.answer(fresh, "{}");
    dispatchEvent(gameplay_events::CROP_HARVEST_TOUCH_ENDED{});

    EXPECT_EQ(fresh.target, "upgrade_stock");
    EXPECT_EQ(world().getCoin(), 70U);
    EXPECT_EQ(successes + failures, 0);
    EXPECT_TRUE(server.isQuiet());
}

TEST_F(Queue, AnAnswerThatRestartsTheGameLeavesTheNewSessionAlone)
{
    bridge.submitStoryQuest({}, [this, note = std::string(100, 'x')](int) {
        restart();
        bridge.upgradeStorage();
        bridge.upgradeSilo();
        EXPECT_EQ(note, std::string(100, 'x'));
    });
    serve("story_quest_submit", "{" + holding(1) + "}");
    EXPECT_EQ(world().getCoin(), 100U);
    serve("upgrade_stock");
    serve("upgrade_silo");
}

TEST_F(Queue, AFounderWhoWasAcceptedElsewhereJoinsThatClanAndTheQueueGoesOn)
{
    OtherClanRecord requested;
    requested.id = 8;
    world().setRequestedClan(requested);
    bridge.makeClan("Sarv", "", 1, 2, 3, 4, CLAN_MEMBERSHIP_MODE::PUBLIC, counting(successes));
    bridge.upgradeSilo();
    refuse(500, "already_you_are_in_a_clan");

    const std::vector targets{server.take().target, server.take().target, server.take().target};
    EXPECT_THAT(targets, testing::UnorderedElementsAre("get_clan_map_info", "get_clan_members_info", "upgrade_silo"));
    EXPECT_EQ(world().getClanId(), 8);
    EXPECT_EQ(world().getRoleInClan(), CLAN_MEMBER_ROLE::MEMBER);
    EXPECT_FALSE(world().doesHaveRequestClan());
    EXPECT_EQ(successes + restarts.count(), 0);
}

} // namespace
} // namespace verdalune::net::test
