#pragma once

#include "display/ui/kit/Text.h"

namespace verdalune::display::ui {

inline constexpr const char* kGoldenEggPicture = "ui/clan_quest_menu_progress_goden_egg.png";

/// A clan's member count above its golden eggs, each with its caption. The origin is the bottom-left corner of the
/// panel or row that they stand in.
class ClanFigures : public Node
{
public:
    explicit ClanFigures(const kit::TextStyle& style);

    /// The suffix follows the member count.
    void show(int memberCount, int goldenEggs, const std::string& memberSuffix = {});

private:
    Label* members_;
    Label* eggs_;
};

} // namespace verdalune::display::ui
