/*
 * Draws one member's row by looking up the participation state in a table of pictures, texts and
 * styles. setParameters builds the whole row anew from its arguments, and nothing is remembered
 * between calls.
 */
#include "display/ui/clan/ClanQuestSubmitList.h"

#include "display/ui/kit/Names.h"

namespace verdalune::display::ui {
namespace {

using records::CLAN_QUEST_PARTICIPATION_STATE;

constexpr Color kPale{169, 169, 122};
constexpr Color kPaleOnGrey{225, 222, 200}; ///< the pale text would vanish on the grey icon

/// What a member with a share and one without look like.
struct RowLook
{
    const char* border;
    const char* levelIcon;
    kit::TextStyle level;
    Color name;
};

constexpr RowLook kTakingPart{"ui/clan_quest_member_state_border_active.png",
                              "ui/clan_quest_member_state_level_icon_active.png",
                              kit::outlined(18, 1).colored(colors::kYellow),
                              {79, 79, 42}};
constexpr RowLook kLeftOut{"ui/clan_quest_member_state_border_inactive.png",
                           "ui/clan_quest_member_state_level_icon_grayout.png", kit::plain(18, kPaleOnGrey), kPale};

// Refers to a shared RowLook instead of copying it; the looks are constants of the whole program,
// so the reference stays valid.
struct StateLook
{
    const RowLook& row;
    const char* picture;
    const char* textId;
};

// Indexed by the numeric value of the participation state, so the order must follow the
// enumeration, and a new state needs an entry here.
constexpr StateLook kStates[] = {
    {kTakingPart, "ui/clan_quest_member_state_submited.png", "clan_quest_members_submitted"},
    {kTakingPart, "ui/clan_quest_member_state_not_submited.png", "clan_quest_members_not_submitted"},
    {kLeftOut, "ui/clan_quest_member_state_not_in_quest.png", "clan_quest_members_not_participated"},
};

constexpr float kLevelX = -30;
// Clear of the level's icon, which is wider than the name's distance from it.
constexpr float kNameRight = -58;
constexpr Vec2 kLevelOffset{0, 5}; ///< from the middle of its icon
// A name of full width reaches left to -58 - 255 = -313, which leaves 107 units for the status
// text that starts at -420.
constexpr float kNameWidth = 255;
constexpr float kStatusLeft = -420;
constexpr float kStatePictureX = -450;

} // namespace

void ClanQuestSubmitList::setParameters(const std::string& nickname, int level, CLAN_QUEST_PARTICIPATION_STATE state)
{
    const StateLook& look = kStates[static_cast<std::size_t>(state)];
    // Lets the same row be filled again without stacking new parts on old ones.
    removeAllChildren();
    // The border goes in first, behind the rest, and its height gives the row's middle: a picture
    // 60 high gives y -30.
    const float y = -kit::sprite(*this, look.row.border, {}, kit::kTopRight)->size().height / 2;
    kit::caption(*kit::sprite(*this, look.row.levelIcon, {kLevelX, y}), std::to_string(level), look.row.level,
                 kLevelOffset);
    kit::nameLabel(*this, nickname, kit::plain(20, look.row.name), {kNameRight, y}, kNameWidth);
    kit::label(*this, kit::text(look.textId), kit::plain(16, kPale), {kStatusLeft, y}, kit::kLeft)->setName("status");
    kit::sprite(*this, look.picture, {kStatePictureX, y});
}

} // namespace verdalune::display::ui
