#pragma once

#include "support/GameScenario.h"

namespace support {

/// A game scenario that goes to a clan's village and reads the menus there.
class ClanScenario : public GameScenario
{
protected:
    /// From the farm, by the HUD's button.
    void goToClanVillage();
    /// Waits for the loading curtain to close and open again.
    void waitForArrival();
    /// In a clan's village, by the golden-egg bar.
    void openClanMenu();

    /// Overrides that let a young farm fill any quest.
    static JsonObject wellStocked();
    /// Another player who leads a clan of that name. Memberships are 1 for public, 2 private and 3 confidential.
    DevServer::Account addClan(const std::string& name, int membership = 1, int goldenEggs = 0);
    DevServer::Account addMember(int clanId, const std::string& name, const std::string& role = "member");

    bool isShown(const std::string& name) const;
    /// The text of the label with that name, which throws when there is none.
    std::string textOf(const std::string& name) const;
    /// Whether a shown label has the text of that id.
    bool showsText(const std::string& textId) const;
    /// The node of that name, which throws when there is none.
    engine::Node& node(const std::string& name) const;
    /// Brings a node of a scroll view into sight.
    void scrollTo(const std::string& name);
};

} // namespace support
