#pragma once

#include "core/events/GroundEvents.h"
#include "data/GameData.h"
#include "display/events/BuildingEvents.h"
#include "display/events/DragEvents.h"
#include "display/events/PopupMessages.h"
#include "display/events/ResourceFlowMessage.h"
#include "display/ui/UiManager.h"
#include "display/ui/kit/Text.h"
#include "support/FarmScenario.h"

namespace ground_tests {

using namespace verdalune;
using namespace verdalune::core::events;
using namespace verdalune::core::events::gameplay_events;
using namespace verdalune::core::events::gameplay_messages;
using namespace verdalune::gameplay::CommonDataTypes;
using display::ui::kit::rawText;
using engine::Touch;
using engine::Vec2;
using support::EventRecorder;

/// The farm without the menus, whose part the tests play by raising and recording their events. Between the special
/// buildings and the land's edge, the cells from (-14, 179) to (3, 192) are free.
class GroundFixture : public support::FarmScenario
{
protected:
    /// Starts at level 20 with these buildings and further overrides, each given as the inside of its JSON.
    void startWith(const std::string& buildings, const std::string& overrides = R"("resources":{"coin":1000})")
    {
        start("young", R"({"level":20, "emptyLand":true, "buildings":[)" + buildings + "], " + overrides + "}");
        display::ui::UiManager::getInstance().reset();
        for (engine::Node* layer : stage.scene().children())
            layer->setVisible(layer == ground().getTargetLayer());
        lookAt({-4, 184});
    }

    /// Reports a finger at each of the points, as a menu does with what is dragged out of it.
    template <class Moved, class... Fields>
    void dragOver(const std::vector<Vec2>& points, const Fields&... fields)
    {
        for (Vec2 point : points)
            dispatchEvent(Moved{engine::create<Touch>(0, point), fields...});
    }

    std::vector<GroundBuilding*> animalsOf(const GroundBuilding& coop) const
    {
        std::vector<GroundBuilding*> animals;
        for (engine::Node* node : coop.getInnerChild()->children())
            animals.push_back(static_cast<GroundBuilding*>(node));
        return animals;
    }

    int countOnFarm(std::string_view name) const
    {
        return static_cast<int>(std::ranges::count(camera().children(), name, [](auto& node) { return node->name(); }));
    }

    static int stockOf(const std::string& product)
    {
        return world().getResourceCount(product, PRODUCT_COUNTING_METHOD::PRIMARY_ONLY);
    }

    static const data::GameData& catalogue() { return data::GameData::getInstance(); }

    EventRecorder<BuildingClickedEvent> clicks;
    EventRecorder<ShowYesNoDialogMessage> questions;
    EventRecorder<ShowOnScreenTextMessage> texts;
    EventRecorder<VisaulizeResourceFlowMessage> flows;
};

} // namespace ground_tests
