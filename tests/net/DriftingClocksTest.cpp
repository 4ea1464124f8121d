// In real play the two clocks never quite agree. A player who does at random whatever the client's own checks allow,
// and collects everything the second it is ready, must still never be refused: a refusal restarts the game.

#include "gameplay/AchievementManager.h"
#include "net/DevelopmentServer.h"

#include <random>

namespace verdalune::net::played {
namespace {

// Plays a farm through the client's own checks while the two clocks are shifted against each
// other. Each turn collects what is ready, gathers the moves that the checks allow, makes at most
// one of them and then lets time pass. Collecting is done on sight, so it never competes with the
// other moves for the turn.
class DriftingClocks : public DevelopmentServer
{
protected:
    /// Times differ by the drift, so the farm is not compared after another login.
    void TearDown() override {}

    // Stops at the first failure, so the turn named by the trace is the one that broke. A turn
    // with nothing to do still changes the drift and waits, which gives growing things time to
    // ripen.
    void playAtRandom(const std::string& farm)
    {
        constexpr int kTurns = 200;
        core::Config::getInstance().overruleCoreResourcesByServerValues = true;
        startWith(farm);
        gameplay::AchievementManager::getInstance().init();
        for (int turn = 0; turn < kTurns && !HasFailure(); ++turn) {
            SCOPED_TRACE("turn " + std::to_string(turn));
            moves_.clear();
            for (const unsigned id : world().getAllBuildingIds())
                lookAt(id);
            lookElsewhere();
            settle();
            // Drawing from an empty list would divide by zero. An idle turn gets an empty Move
            // instead, whose missing check makes the next condition false.
            const Move move = moves_.empty() ? Move{} : pick(moves_);
            // Checked a second time because collecting goes on while moves are gathered: one
            // accepted at the first building may no longer be allowed after the later ones were
            // visited.
            if (move.isAllowed && move.isAllowed() == kValid)
                move.make();

            // Between two turns the lead changes by at most 3 seconds, from -1 to 2 or back, and 3
            // is also the shortest wait. A move that takes 60 seconds offers waits of 7, 119, 60
            // and 61, so the draw can land exactly on the moment it is ready or one second after.
            clientLead = pick(std::vector{-1, 0, 1, 2});
            // No wait is so short that the drift would turn the server's clock back.
            wait(std::max(3, pick(std::vector{7, 119, move.takes, move.takes + 1})));
        }
    }

private:
    using Check = std::function<gameplay::MECHANIC_CHECK_RESULT()>;

    struct Move
    {
        Check isAllowed = {};
        std::function<void()> make = {};
        int takes = 0; ///< Seconds until what it starts is ready.
    };

    // The list must not be empty. The choice is returned as a copy, so it outlives a temporary
    // list.
    template <class T>
    T pick(const std::vector<T>& choices)
    {
        return choices[random_() % choices.size()];
    }

    // Moves that are not allowed are dropped here, so the draw weighs the allowed ones alike: nine
    // plots open to one planting each and a single skip make planting come up about nine times in
    // ten.
    void consider(const Move& move)
    {
        if (move.isAllowed() == kValid)
            moves_.push_back(move);
    }

    // The garden is recognised by its item id before the types are compared. A building that
    // matches no branch adds no move.
    void lookAt(unsigned id)
    {
        const data::GdItem& item = *catalogue().getItem(world().getBuildingData(id).typeId);
        if (item.id == kGardenItem)
            lookAtPlot(id, pick(catalogue().getCropsData()));
        else if (item.type == GD_ITEM_TYPE::TREE)
            lookAtTree(id, *catalogue().getTreeFruit(item.id));
        else if (item.type == GD_ITEM_TYPE::ANIMAL)
            lookAtCoop(id, productOf(id));
        else if (item.type == GD_ITEM_TYPE::FACTORY)
            lookAtFactory(id, *pick(catalogue().getFactoryProducts(item.id)));
    }

    void lookAtPlot(unsigned id, const data::GdCrop& crop)
    {
        if (check.checkHarvestCrop(id) == kValid)
            play.harvestCrop(id);
        // The lambdas copy the crop, because the reference points at a temporary that is gone
        // before the move is made. The time is read inside the check, so each run of it sees the
        // clock of that moment.
        consider({[=, this] { return check.checkPlantCrop(crop.id, id, platform.now(), false); },
                  [=, this] { play.plantCrop(crop.id, id); }, crop.growTime});
        consider({[=, this] { return check.checkSkipCropGrowTime(id); }, [=, this] { play.skipCropGrowTime(id); }});
        consider({[=, this] { return check.checkPickWitheredCrop(id); }, [=, this] { play.pickWitheredCrop(id, {}); }});
        consider(
            {[=, this] { return check.checkReviveWetheredCrop(id); }, [=, this] { play.reviveWetheredCrop(id, {}); }});
    }

    void lookAtTree(unsigned id, const data::GdFruit& fruit)
    {
        if (check.checkHarvestFruit(id) == kValid)
            play.harvestFruit(id);
        consider({[=, this] { return check.checkPlantFruit(fruit.id, id, platform.now()); },
                  [=, this] { play.plantFruit(fruit.id, id); }, fruit.growTime});
        consider({[=, this] { return check.checkSkipFruitGrowTime(id); }, [=, this] { play.skipFruitGrowTime(id); }});
    }

    void lookAtCoop(unsigned id, const data::GdFactoryProduct& product)
    {
        consider({[=, this] { return check.checkAddAnimalToCoop(id); }, [=, this] { play.addAnimalToCoop(id); }});
        for (const WsAnimal& animal : world().getCoopAnimals(id)) {
            // Copied out, so that the stored moves do not depend on the animal's entry in the
            // list.
            const int slot = animal.slot;
            if (check.checkHarvestAnimal(id, slot, platform.now()) == kValid)
                play.harvestAnimal(id, slot);
            consider({[=, this] { return check.checkFeedAnimal(id, slot, product.id, platform.now()); },
                      [=, this] { play.feedAnimal(id, slot, product.id); }, product.processTime});
            consider({[=, this] { return check.checkSkipAnimalTime(id, slot); },
                      [=, this] { play.skipAnimalTime(id, slot); }});
        }
    }

    void lookAtFactory(unsigned id, const data::GdFactoryProduct& product)
    {
        if (check.checkPickFactoryReadyProduct(id) == kValid)
            play.pickFactoryReadyProduct(id);
        consider({[=, this] { return check.checkAddProcessedProdcutToQueue(product.id, id); },
                  [=, this] { play.addProcessedProdcutToQueue(product.id, id, platform.now()); }, product.processTime});
        consider({[=, this] { return check.checkskipFactoryProductProcessTime(id); },
                  [=, this] { play.skipFactoryProductProcessTime(id); }});
    }

    void lookElsewhere()
    {
        if (check.checkClaimMineOutput() == kValid)
            play.claimMineOutput({});
        for (const int id : world().getCurrentAchievementsIds()) {
            if (check.checkClaimAchievementReward(id) == kValid)
                play.claimAchievementReward(id);
        }
        for (const data::MinePlan& plan : catalogue().getMinePlans()) {
            const int id = plan.id;
            consider({[=, this] { return check.checkStartMinePlan(id); }, [=, this] { play.startMinePlan(id); },
                      plan.duration});
            consider({[=, this] { return check.checkSkipMineTime(id); }, [=, this] { play.skipMineTime(id); }});
        }
        for (int slot = 0; slot < static_cast<int>(world().getCurrentQuests().size()); ++slot) {
            consider({[=, this] { return check.checkSubmitCurrentQuest(slot); },
                      [=, this] { play.submitCurrentQuest(slot); }});
            consider({[=, this] { return check.checkDiscardCurrentQuest(slot); },
                      [=, this] { play.discardCurrentQuest(slot); }});
            consider({[=, this] { return check.checkSkipCurrentQuestCooldown(slot); },
                      [=, this] { play.skipCurrentQuestCooldown(slot, false); }});
        }
        consider({[this] { return check.checkSubmitStoryQuest(); }, [this] { play.submitStoryQuest(); }});
    }

    // The seed is fixed and the fixture is built anew for each test, so both tests start from the
    // same point of the same sequence.
    std::mt19937 random_{1};
    std::vector<Move> moves_;
};

TEST_F(DriftingClocks, AYoungFarmShortOfRainbowIsNeverRefused)
{
    playAtRandom("'preset':'young'");
}

TEST_F(DriftingClocks, AGrownFarmIsNeverRefused)
{
    playAtRandom("'preset':'grown','resources':{'rainbow':300}");
}

} // namespace
} // namespace verdalune::net::played
