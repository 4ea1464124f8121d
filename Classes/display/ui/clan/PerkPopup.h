#pragma once

#include "data/EconomyRecords.h"
#include "display/Menu.h"

namespace verdalune::display::ui {

enum class BUILDING_TYPE
{
    CLAN_HALL,
    CLAN_MARKET,
    CLAN_STORAGE,
    CLAN_BANK,
};

/// Lists the perks of one building of the clan's village: those that the clan has in yellow, those still to come in
/// grey with their level. Any tap closes it.
class PerkPopup : public Menu
{
public:
    bool init();

    /// Fills the popup and opens it.
    void setParameters(BUILDING_TYPE building);

    /// The building's perks in the catalogue's order, without those that only repeat their type's last value.
    static std::vector<data::GdPerk> findPerks(BUILDING_TYPE building);

private:
    Node* container_ = nullptr;
};

} // namespace verdalune::display::ui
