#pragma once

#include "display/Shorthands.h"
#include "gameplay/ClanRecords.h"

namespace engine {
class EditBox;
}

namespace verdalune::display::ui {

namespace kit {
class ArrowCycler;
}

class BlueButton;
class ClanFlag;

/// The page that founds a clan. With the name and the province fixed, it is also where the leader edits the clan or,
/// as its last member, gives it up.
class ClanForm : public Node
{
public:
    /// The first is asked to show the flag chooser; the second is told when an edit is over, either way.
    ClanForm(std::function<void()> onChangeFlag, std::function<void()> onEditEnded);

    /// Empties the form for founding. It keeps its flag.
    void startFounding();
    void startEditing(const records::OwnClan& clan);
    /// Call it when the own clan's member count has changed.
    void refreshLeaveButton();

    ClanFlag& flag() const { return *flag_; }

private:
    enum class Mode
    {
        FOUNDING,
        EDITING,
    };

    void buildFields();
    void buildLeaveButton();
    void buildCreateButton();
    void setMode(Mode mode);
    records::CLAN_MEMBERSHIP_MODE chosenJoinMode() const;

    void found();
    void saveEdit();
    void discardEdit();

    std::function<void()> onEditEnded_;
    Label* nameCaption_ = nullptr;
    engine::EditBox* nameField_ = nullptr;
    SystemLabel* fixedName_ = nullptr;
    engine::EditBox* descriptionField_ = nullptr;
    kit::ArrowCycler* joinCondition_ = nullptr;
    Label* stateCaption_ = nullptr;
    kit::ArrowCycler* state_ = nullptr;
    ClanFlag* flag_ = nullptr;
    BlueButton* leaveButton_ = nullptr;
    Node* createButton_ = nullptr;
    Node* editButtons_ = nullptr;
};

} // namespace verdalune::display::ui
