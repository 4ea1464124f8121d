#pragma once

#include "display/Shorthands.h"
#include "gameplay/ClanRecords.h"

namespace verdalune::display::ui {

class ClanFigures;
class ClanFlag;

/// The panel that sums a clan up: flag, name, description, members and golden eggs, or the words for having no clan.
/// It is 670 by 85 and hangs from its origin. It starts blank.
class ClanHeader : public Node
{
public:
    ClanHeader();

    /// Takes the own clan's record or another's. The suffix follows the member count.
    template <class Clan>
    void show(const Clan& clan, const std::string& memberSuffix = {})
    {
        showEmblem(clan.flag, clan.name, clan.description);
        showFigures(clan.memberCount, clan.goldenEggs, memberSuffix);
    }
    void showNoClan();

private:
    void showEmblem(records::FlagParts flag, const std::string& name, const std::string& description);
    void showFigures(int memberCount, int goldenEggs, const std::string& memberSuffix);

    Node* details_;
    ClanFlag* flag_;
    SystemLabel* name_;
    SystemLabel* description_;
    ClanFigures* figures_;
    Label* noClan_;
};

} // namespace verdalune::display::ui
