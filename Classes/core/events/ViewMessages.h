#pragma once

#include <functional>
#include <string>

namespace verdalune::gameplay {
class OtherPlayerFarmState;
}

namespace verdalune::core::events::gameplay_messages {

/// Opens the yes/no dialog with a text that is looked up but not yet shaped.
struct ShowYesNoDialogMessage
{
    std::string text;
    std::function<void()> onYes;
    std::function<void()> onNo;
};

/// The player tapped a locked piece of land.
struct OpenBuyFieldExtentionMenuMessage
{
    int extensionId = 0;
};

/// Shows another player's farm, whose state stays the server bridge's.
struct SwitchGroundToOtherPlayer
{
    const gameplay::OtherPlayerFarmState* farmState = nullptr;
};

struct SWITCH_GROUND_TO_SELF
{};

/// Shows the village of another clan, whose look depends on its level alone.
struct switchClanGroundToOtherClan
{
    int clanLevel = 0;
};

struct SWITCH_CLAN_GROUND_TO_OWN_CLAN
{};

} // namespace verdalune::core::events::gameplay_messages
