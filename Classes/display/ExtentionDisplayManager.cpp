/*
 * Draws the locked land of the farm and keeps it in step with the world state. A load event
 * refreshes all regions, an unlock event opens one, and the cell queries read the same land.
 */
#include "display/ExtentionDisplayManager.h"

#include "NolvAssert.h"
#include "core/events/FarmStateEvents.h"
#include "core/events/ViewMessages.h"
#include "gameplay/WorldState.h"

namespace verdalune::display {

ExtentionDisplayManager& ExtentionDisplayManager::getInstance()
{
    static ExtentionDisplayManager instance;
    return instance;
}

void ExtentionDisplayManager::init(Node& layer)
{
    if (inited_) {
        nolv_assert("already inited");
        // Drops the listeners of the earlier call, which would otherwise handle each event a
        // second time.
        reset();
    }
    land_.draw(layer);
    addListener<events::GAME_LOADED>([this] { onGameLoaded(); });
    addListener<events::ExtentionUnlockedEvent>([this](const auto& event) { onExtentionUnlocked(event.extensionId); });
    inited_ = true;
    // Brings the land up to date at once instead of waiting for the next load event.
    onGameLoaded();
}

void ExtentionDisplayManager::reset()
{
    inited_ = false;
    land_ = {};
    removeAllListeners();
}

void ExtentionDisplayManager::onGameLoaded()
{
    land_.showAsUnlocked([](int id) { return gameplay::WorldState::getInstance().isExtentionUnlocked(id); });
}

bool ExtentionDisplayManager::isRectFree(int first, int second, int width, int height) const
{
    return !land_.lockedRegionIn({first, second, width, height});
}

void ExtentionDisplayManager::tileClicked(int first, int second) const
{
    // A tap asks for a 1 by 1 rectangle; a cell on unlocked land gives no id and sends nothing.
    if (const std::optional<int> id = land_.lockedRegionIn({first, second, 1, 1}))
        dispatchEvent(messages::OpenBuyFieldExtentionMenuMessage{*id});
}

} // namespace verdalune::display
