#pragma once

#include "display/Shorthands.h"
#include "gameplay/FarmRecords.h"

namespace verdalune::display::ui {

/// An icon with an amount that shows one gain or one cost, and then removes itself.
class ResourceFlowVisualizationElement : public Node
{
public:
    /// Both give null, after an assertion, when the icon is missing.
    static ResourceFlowVisualizationElement* createForCoreResource(records::CORE_RESOURCE_TYPE type, int amount,
                                                                   bool perkBonus);
    static ResourceFlowVisualizationElement* createForProduct(const std::string& productId, int amount);

    ResourceFlowVisualizationElement(std::string iconPath, int amount, bool perkBonus);
    bool init();

    int amount() const { return amount_; }
    bool isPerkBonus() const { return perkBonus_; }

    /// A gain pops up at `start` and flies to `target`; a cost sinks onto `start` and fades.
    void go(Vec2 start, Vec2 target);

private:
    std::string iconPath_;
    int amount_;
    bool perkBonus_;
};

} // namespace verdalune::display::ui
