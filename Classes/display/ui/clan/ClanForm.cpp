/*
 * One form serves two tasks, founding a clan and editing one's own, and setMode() switches between
 * them by showing and hiding parts. The constructor builds everything once; startFounding() or
 * startEditing() then fills the fields and sets the mode. The choices are kept as positions in the
 * cyclers and turned back into modes and province codes when the form is sent. What the player
 * enters reaches the game through found() or saveEdit(), and both ways out of editing call
 * onEditEnded_.
 */
#include "display/ui/clan/ClanForm.h"

#include "core/events/ViewMessages.h"
#include "display/ui/Align.h"
#include "display/ui/clan/ClanFlag.h"
#include "display/ui/clan/EditButtons.h"
#include "display/ui/kit/Fields.h"
#include "display/ui/kit/Names.h"
#include "display/ui/kit/Touches.h"
#include "display/ui/widgets/BlueButton.h"
#include "gameplay/Gameplay.h"
#include "gameplay/MechanicCheck.h"
#include "gameplay/RuleContext.h"

namespace verdalune::display::ui {
namespace {

using gameplay::Gameplay;
using gameplay::MECHANIC_CHECK_RESULT;
using gameplay::MechanicCheck;
using gameplay::rules::catalogue;
using gameplay::rules::world;
using records::CLAN_MEMBERSHIP_MODE;

struct JoinCondition
{
    const char* textId;
    CLAN_MEMBERSHIP_MODE mode;
};

// The cycler is filled in this order and chosenJoinMode() uses its position as the index here. The
// first entry is also what a new clan starts with.
constexpr JoinCondition kJoinConditions[] = {
    {"clan_join_condition_free", CLAN_MEMBERSHIP_MODE::PUBLIC},
    {"clan_join_condition_close", CLAN_MEMBERSHIP_MODE::CONFIDENTIAL},
    {"clan_join_condition_invitation", CLAN_MEMBERSHIP_MODE::PRIVATE},
};

constexpr std::size_t kNameCharacters = 25;
constexpr std::size_t kDescriptionCharacters = 100;

// Captions and fields run down the right; the province and the flag stand on the left.
constexpr float kCaptionRight = 630;
constexpr float kFieldRight = 498;
constexpr float kNameY = 325;
constexpr Size kNameSize{250, 30};
constexpr float kDescriptionTop = 295;
constexpr Size kDescriptionSize{250, 108};
constexpr float kJoinConditionY = 158;
constexpr float kLeftColumnX = 128;
constexpr float kStateY = 280;
constexpr Vec2 kFlagPosition{138.5f, 140};
constexpr float kFlagScale = 0.7f;
constexpr Vec2 kChangeFlagPosition{555.5f, 105};
// Our captions make the buttons wider than the gap beside the change of flag, so the leave button has a corner of its
// own.
constexpr Vec2 kLeavePosition{550, 38};
constexpr Vec2 kCreatePosition{320.5f, 50};
constexpr Size kCreateSize{570, 53};
constexpr Vec2 kCoinPosition{40, 34.5f}; ///< from the button's bottom-left corner
constexpr Vec2 kEditButtonsCorner{420.5f, 5};
constexpr float kEditButtonPitch = 100;

constexpr Color kInk{19, 17, 5};
constexpr Color kFixedInk{128, 122, 106};

Label* addCaption(Node& form, const std::string& shapedText, Vec2 position, Vec2 anchor = kit::kRight)
{
    // The caption reads from the right, so the colon goes in front of the shaped text to end up on
    // its left.
    return kit::label(form, ": " + shapedText, kit::plain(22, kInk), position, anchor);
}

/// The place of the first element whose field has the value, or of the first of all when there is none.
template <class List, class Field, class Value>
std::size_t placeOf(const List& list, Field field, Value value)
{
    const auto matches = [&](const auto& element) { return element.*field == value; };
    const auto found = std::find_if(std::begin(list), std::end(list), matches);
    // An empty list gives 0 too, so the result is not proof that an element exists there.
    return found == std::end(list) ? 0 : static_cast<std::size_t>(found - std::begin(list));
}

bool isLastMember()
{
    // Membership is checked first, so the clan's data is not asked for without a clan.
    return world().hasClan() && world().getClanData().memberCount == 1;
}

void askToGiveClanUp()
{
    const auto leave = [] {
        // Somebody may have joined while the question was open.
        if (isLastMember())
            Gameplay::getInstance().leaveClan();
    };
    kit::playClick();
    dispatchEvent(messages::ShowYesNoDialogMessage{
        kit::rawText("clan_menu_leader_leave_and_remove_clan_confirm_message"), leave, [] {}});
}

} // namespace

ClanForm::ClanForm(std::function<void()> onChangeFlag, std::function<void()> onEditEnded)
    : onEditEnded_(std::move(onEditEnded))
{
    // The fields, the flag and the buttons must all exist before startFounding(), whose setMode()
    // touches most of them.
    buildFields();

    flag_ = kit::place(*this, create<ClanFlag>(), kFlagPosition);
    flag_->setName("preview_flag");
    flag_->setScale(kFlagScale);
    auto* changeFlag = add<BlueButton>(kit::text("social_menu_create_clan_change_avatar_lable"));
    changeFlag->setName("change_flag_button");
    changeFlag->setPosition(kChangeFlagPosition);
    changeFlag->setCallback([onChangeFlag = std::move(onChangeFlag)] {
        kit::playClick();
        onChangeFlag();
    });

    buildLeaveButton();
    buildCreateButton();
    editButtons_ = add<EditButtons>(
        "clan_edit", kEditButtonPitch, [this] { saveEdit(); }, [this] { discardEdit(); });
    editButtons_->setPosition(kEditButtonsCorner);
    startFounding();
}

void ClanForm::startFounding()
{
    nameField_->setText("");
    descriptionField_->setText("");
    // Position 0 is the public mode and the first province. The flag is not reset and keeps the
    // parts it has.
    joinCondition_->select(0);
    state_->select(0);
    setMode(Mode::FOUNDING);
}

void ClanForm::startEditing(const records::OwnClan& clan)
{
    kit::showName(*fixedName_, clan.name, kNameSize.width);
    descriptionField_->setText(clan.description);
    // The clan's mode and province code are turned into positions in the cyclers. One that is not
    // in its list selects the first entry.
    joinCondition_->select(placeOf(kJoinConditions, &JoinCondition::mode, clan.membershipMode));
    state_->select(placeOf(catalogue().getStatesData(), &data::GdState::code, clan.province));
    flag_->setParts(clan.flag);
    setMode(Mode::EDITING);
}

void ClanForm::refreshLeaveButton()
{
    // Live for the last member alone, since leaving then removes the clan. With others still in it
    // the button is grey, and a tap explains why.
    leaveButton_->setGrayOut(!isLastMember());
}

void ClanForm::buildFields()
{
    nameCaption_ = addCaption(*this, kit::text("social_menu_create_clan_clan_name_label"), {kCaptionRight, kNameY});
    nameField_ = kit::textField(*this, kNameSize, {kFieldRight, kNameY}, kit::kRight);
    nameField_->setName("clan_name_field");
    nameField_->setMaxLength(kNameCharacters);
    // Shares its place with the input field above; setMode() shows one of the two.
    fixedName_ = kit::playerLabel(*this, "", kit::plain(22, kInk), {kFieldRight, kNameY}, kit::kRight);
    fixedName_->setName("clan_name_label");

    addCaption(*this, kit::text("social_menu_create_clan_clan_description_label"), {kCaptionRight, kDescriptionTop},
               kit::kTopRight);
    descriptionField_ = kit::textField(*this, kDescriptionSize, {kFieldRight, kDescriptionTop}, kit::kTopRight);
    descriptionField_->setName("clan_description_field");
    descriptionField_->setFontSize(18);
    descriptionField_->setMaxLength(kDescriptionCharacters);

    std::vector<std::string> conditions;
    // Added in the order of the table, so that a position in the cycler is also an index into it.
    for (const JoinCondition& condition : kJoinConditions)
        conditions.push_back(kit::rawText(condition.textId));
    addCaption(*this, kit::text("social_menu_create_clan_join_condition_label"), {kCaptionRight, kJoinConditionY});
    joinCondition_ = add<kit::ArrowCycler>("join_condition", conditions);
    // Centred under the name field: its right edge at 498 less half of 250 gives x = 373.
    joinCondition_->setPosition({kFieldRight - kNameSize.width / 2, kJoinConditionY});

    std::vector<std::string> states;
    // found() uses the chosen position as an index into the same list, so no state may be skipped
    // or sorted here.
    for (const data::GdState& state : catalogue().getStatesData())
        states.push_back(state.displayName);
    stateCaption_ =
        addCaption(*this, kit::text("social_menu_create_clan_state_label"), {kLeftColumnX, kNameY}, kit::kCentre);
    state_ = add<kit::ArrowCycler>("clan_state", states);
    state_->setPosition({kLeftColumnX, kStateY});
}

void ClanForm::buildLeaveButton()
{
    leaveButton_ = add<BlueButton>(kit::text("clan_menu_leader_leave_and_remove_clan"));
    leaveButton_->setName("leader_leave_button");
    leaveButton_->setPosition(kLeavePosition);
    leaveButton_->setCallback(askToGiveClanUp);

    const auto explain = [this] {
        kit::flash(kit::rawText("clan_menu_leader_leave_and_remove_clan_tutorial"), kit::centreOf(*leaveButton_));
    };
    // A second handler beside the callback above. Its condition is asked anew at the tap, so it
    // follows refreshLeaveButton() without being set again.
    kit::onTap(*leaveButton_, explain,
               {.scale = 1, .greys = false, .when = [this] { return leaveButton_->isGrayOut(); }});
}

void ClanForm::buildCreateButton()
{
    constexpr Color kShadow{58, 25, 0};
    createButton_ = kit::plate(*this, "ui/big_orange_btn.png", kCreateSize, kCreatePosition);
    createButton_->setName("create_clan_button");
    kit::caption(*createButton_, kit::text("social_menu_create_clan_create_lable"),
                 kit::plain(34, colors::kWhite).withShadow(kShadow));
    const Sprite* coin = kit::sprite(*createButton_, "ui/coin_icon_hud.png", kCoinPosition);
    const std::string price = std::to_string(catalogue().getClanBaseData().makeClanPrice);
    // The label is created at the coin's place and then moved to stand 10 beside it, whatever the
    // width of the price.
    Align::afterHor(
        coin, kit::label(*createButton_, price, kit::plain(30, colors::kWhite).withShadow(kShadow), kCoinPosition), 10);
    kit::onTap(
        *createButton_, [this] { found(); }, kit::kGreyPress);
}

void ClanForm::setMode(Mode mode)
{
    const bool isEditing = mode == Mode::EDITING;
    // Name and province cannot be changed after founding: the name becomes a plain label, the
    // province loses its arrows, and both captions take the paler ink.
    nameField_->setVisible(!isEditing);
    state_->setArrowsVisible(!isEditing);
    createButton_->setVisible(!isEditing);
    fixedName_->setVisible(isEditing);
    editButtons_->setVisible(isEditing);
    leaveButton_->setVisible(isEditing);
    nameCaption_->setTextColor(isEditing ? kFixedInk : kInk);
    stateCaption_->setTextColor(isEditing ? kFixedInk : kInk);
    // The member count may have changed since the form was last shown.
    refreshLeaveButton();
}

CLAN_MEMBERSHIP_MODE ClanForm::chosenJoinMode() const
{
    return kJoinConditions[joinCondition_->selected()].mode;
}

void ClanForm::found()
{
    kit::playClick();
    const std::string name = nameField_->text();
    const std::string description = descriptionField_->text();
    const auto& states = catalogue().getStatesData();
    // A name that is empty or made of spaces finds no other character and stops here, as does an
    // empty description. The check for states protects the index below. Nothing is shown to the
    // player in these cases.
    if (name.find_first_not_of(' ') == std::string::npos || description.empty() || states.empty())
        return;

    const auto [pattern, backColor, patternColor] = flag_->parts();
    // The server side works with the province's code, not with its place in the list.
    const int province = states[state_->selected()].code;
    // The rules are checked before anything is sent. A lack of coins is told to the player above
    // the button; any other refusal leaves the form as it is.
    const MECHANIC_CHECK_RESULT result = MechanicCheck::getInstance().checkMakeClan(
        name, description, pattern, backColor, patternColor, province, chosenJoinMode());
    if (result == MECHANIC_CHECK_RESULT::VALID)
        Gameplay::getInstance().makeClan(name, description, pattern, backColor, patternColor, province,
                                         chosenJoinMode());
    else if (result == MECHANIC_CHECK_RESULT::COIN_NEEDED)
        kit::flash(kit::rawText("make_clan_coin_needed"), kit::centreOf(*createButton_));
}

void ClanForm::saveEdit()
{
    const auto [pattern, backColor, patternColor] = flag_->parts();
    // Carries neither name nor province, which are fixed while editing.
    Gameplay::getInstance().editClan(world().getClanId(), descriptionField_->text(), pattern, backColor, patternColor,
                                     chosenJoinMode());
    // Called straight after the request, without waiting for an answer to it.
    onEditEnded_();
}

void ClanForm::discardEdit()
{
    // The preview may show a flag that was not saved, so it goes back to the clan's own. The other
    // fields can stay, as startEditing() fills them again.
    flag_->setParts(world().getClanData().flag);
    onEditEnded_();
}

} // namespace verdalune::display::ui
