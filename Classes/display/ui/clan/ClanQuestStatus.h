#pragma once

#include "display/ui/kit/Gauges.h"
#include "gameplay/ClanRecords.h"

namespace verdalune::display::ui {

/// The strip of the clan quest menu that shows the time left and how near the clan is to its golden eggs. It is 520
/// wide, about its origin.
class ClanQuestStatus : public Node
{
public:
    ClanQuestStatus();

    void show(const records::OwnClan& clan);
    /// The time disappears when it has run out.
    void showTimeLeft(std::int64_t seconds, records::ClanQuestState state);

private:
    void showProgress(const records::OwnClan& clan);

    Sprite* timeBar_;
    Label* time_;
    Label* timerTitle_;
    NineSlice* progressBack_;
    Node* progress_;
    kit::FillBar* fill_;
    Label* count_;
    Label* reward_;
};

} // namespace verdalune::display::ui
