#pragma once

#include "display/Shorthands.h"
#include "gameplay/FarmRecords.h"
#include "gameplay/QuestRecords.h"

namespace verdalune::display::ui::kit {

/// How a currency that comes as a gift or a daily reward is shown.
struct GiftLook
{
    const char* picture;
    records::CORE_RESOURCE_TYPE resource; ///< what flies to the HUD
};

/// An unknown type looks like gold and flies as experience.
GiftLook lookOfGift(records::DAILY_QUEST_GIFT_TYPE type);

} // namespace verdalune::display::ui::kit
