// In real play the two clocks never quite agree. A player who does at random whatever the client's own checks allow
// must still never be refused, because a refusal restarts the game.

#include "gameplay/AchievementManager.h"
#include "net/DevelopmentServer.h"

#include <random>

namespace verdalune::net::played {
namespace {

class DriftingClocks : public DevelopmentServer
{
protected:
    /// Times differ by the drift, so the farm is not compared after another login.
    void TearDown() override {}

    void playAtRandom(const std::string& farm, int turns)
    {
        core::Config::getInstance().overruleCoreResourcesByServerValues = true;
        startWith(farm);
        gameplay::AchievementManager::getInstance().init();
        for (int turn = 0; turn < turns && !HasFailure(); ++turn) {
            SCOPED_TRACE("turn " + std::to_string(turn));
            moves_.clear();
            for (const unsigned id : world().getAllBuildingIds())
                listMovesAt(id);
            listMovesElsewhere();
            if (!moves_.empty())
                pick(moves_)();
            settle();

            clientLead = pick(std::vector{-1, 0, 1, 2});
            wait(pick(std::vector{3, 3, 4, 7, 30, 119, 900}));
            world().checkForbuildingStateChangeEvent();
        }
    }

private:
    template <class T>
    T pick(const std::vector<T>& choices)
    {
        return choices[random_() % choices.size()];
    }

    void allow(gameplay::MECHANIC_CHECK_RESULT result, std::function<void()> move)
    {
        if (result == kValid)
            moves_.push_back(std::move(move));
    }

    void listMovesAt(unsigned id)
    {
        const data::GdItem& item = *catalogue().getItem(world().getBuildingData(id).typeId);
        if (item.id == kGardenItem)
            listPlotMoves(id);
        else if (item.type == GD_ITEM_TYPE::TREE)
            listTreeMoves(id, catalogue().getTreeFruit(item.id)->id);
        else if (item.type == GD_ITEM_TYPE::ANIMAL)
            listCoopMoves(id, productOf(id).id);
        else if (item.type == GD_ITEM_TYPE::FACTORY)
            listFactoryMoves(id, pick(catalogue().getFactoryProducts(item.id))->id);
    }

    void listPlotMoves(unsigned id)
    {
        const std::string crop = pick(catalogue().getCropsData()).id;
        allow(check.checkPlantCrop(crop, id, platform.now(), false), [=, this] { play.plantCrop(crop, id); });
        allow(check.checkHarvestCrop(id), [=, this] { play.harvestCrop(id); });
        allow(check.checkSkipCropGrowTime(id), [=, this] { play.skipCropGrowTime(id); });
        allow(check.checkPickWitheredCrop(id), [=, this] { play.pickWitheredCrop(id, {}); });
        allow(check.checkReviveWetheredCrop(id), [=, this] { play.reviveWetheredCrop(id, {}); });
    }

    void listTreeMoves(unsigned id, const std::string& fruit)
    {
        allow(check.checkPlantFruit(fruit, id, platform.now()), [=, this] { play.plantFruit(fruit, id); });
        allow(check.checkHarvestFruit(id), [=, this] { play.harvestFruit(id); });
        allow(check.checkSkipFruitGrowTime(id), [=, this] { play.skipFruitGrowTime(id); });
    }

    void listCoopMoves(unsigned id, const std::string& product)
    {
        allow(check.checkAddAnimalToCoop(id), [=, this] { play.addAnimalToCoop(id); });
        for (const WsAnimal& animal : world().getCoopAnimals(id)) {
            const int slot = animal.slot;
            allow(check.checkFeedAnimal(id, slot, product, platform.now()),
                  [=, this] { play.feedAnimal(id, slot, product); });
            allow(check.checkHarvestAnimal(id, slot, platform.now()), [=, this] { play.harvestAnimal(id, slot); });
            allow(check.checkSkipAnimalTime(id, slot), [=, this] { play.skipAnimalTime(id, slot); });
        }
    }

    void listFactoryMoves(unsigned id, const std::string& product)
    {
        allow(check.checkAddProcessedProdcutToQueue(product, id),
              [=, this] { play.addProcessedProdcutToQueue(product, id, platform.now()); });
        allow(check.checkPickFactoryReadyProduct(id), [=, this] { play.pickFactoryReadyProduct(id); });
        allow(check.checkskipFactoryProductProcessTime(id), [=, this] { play.skipFactoryProductProcessTime(id); });
    }

    void listMovesElsewhere()
    {
        for (const data::MinePlan& plan : catalogue().getMinePlans()) {
            allow(check.checkStartMinePlan(plan.id), [this, id = plan.id] { play.startMinePlan(id); });
            allow(check.checkSkipMineTime(plan.id), [this, id = plan.id] { play.skipMineTime(id); });
        }
        for (int slot = 0; slot < static_cast<int>(world().getCurrentQuests().size()); ++slot) {
            allow(check.checkSubmitCurrentQuest(slot), [=, this] { play.submitCurrentQuest(slot); });
            allow(check.checkDiscardCurrentQuest(slot), [=, this] { play.discardCurrentQuest(slot); });
            allow(check.checkSkipCurrentQuestCooldown(slot), [=, this] { play.skipCurrentQuestCooldown(slot, false); });
        }
        for (const int id : world().getCurrentAchievementsIds())
            allow(check.checkClaimAchievementReward(id), [=, this] { play.claimAchievementReward(id); });
        allow(check.checkClaimMineOutput(), [this] { play.claimMineOutput({}); });
        allow(check.checkSubmitStoryQuest(), [this] { play.submitStoryQuest(); });
        allow(check.checkUpgradeSilo(), [this] { play.upgradeSilo(); });
        allow(check.checkUpgradeStorage(), [this] { play.upgradeStorage(); });
    }

    std::mt19937 random_{1};
    std::vector<std::function<void()>> moves_;
};

TEST_F(DriftingClocks, AYoungFarmShortOfRainbowIsNeverRefused)
{
    playAtRandom("'preset':'young'", 400);
}

TEST_F(DriftingClocks, AGrownFarmIsNeverRefused)
{
    playAtRandom("'preset':'grown','resources':{'rainbow':300}", 400);
}

} // namespace
} // namespace verdalune::net::played
