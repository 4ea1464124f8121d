/*
 * Draws a player as a stack of layers: tinted background, repeated pattern, frame, sticker, then
 * name and counts. The constructor builds what all types share, then adds the extras of the given
 * type; labels that a type lacks stay null and their setters skip them. Ids pass through knownOr
 * before they are stored in avatar_, so that record describes the picture as drawn. Pattern and
 * colour depend on each other, which is why setPattern and setColor both end in applyColor. A
 * profile header also listens for resource events and refreshes its own counts.
 */
#include "display/ui/social/PlayerAvatar.h"

#include "NolvAssert.h"
#include "core/events/ResourceEvents.h"
#include "data/GameData.h"
#include "display/ui/kit/Names.h"
#include "display/ui/kit/Resources.h"
#include "engine/scene/SpriteBatch.h"
#include "gameplay/WorldState.h"
#include "utils/plexoutils.h"

namespace verdalune::display::ui {
namespace {

using data::AVATAR_PART_TYPE;
using data::GameData;
using gameplay::WorldState;

// Horizontal positions are measured from the middle of the banner. In the first layout the
// banner's left edge is at -300, so a stickerLeft of -280 leaves 20 units before the sticker.
struct Layout
{
    Size size;
    const char* frame;
    float stickerLeft;
    float nameRight;
    float nameWidth;
};

// Indexed directly by PlayerAvatar::TYPE, so the rows must keep the order of that enum and a new
// type needs a row here.
constexpr Layout kLayouts[] = {
    {{600, 90}, "ui/avatar_forward.png", -280, 245, 190},
    {{330, 81}, "ui/avatar_forward.png", -153, 140, 210},
    {{685, 90}, "ui/avatar_forward_2.png", -311, 320, 230},
    {{752, 90}, "ui/avatar_forward_2.png", -311, 320, 300},
};

constexpr float kNameY = 20;
constexpr float kIconTop = 5;
constexpr float kLevelGap = 30; ///< from the right edge of its icon to the right edge of the level
constexpr float kCountGap = 35; ///< the same for the other counts
constexpr float kRankX = 280;
constexpr float kRankUp = 18;
constexpr float kRankDown = 15;
constexpr float kRankWidth = 26;
/// The frame covers this much of the banner's edge, and with it the square corners of the pattern.
constexpr float kPatternInset = 4;

constexpr records::Avatar kDefaults;
const kit::TextStyle kCountStyle = kit::plain(20, {254, 254, 30}).withOutline({74, 44, 12}, 2);

/// Other players' ids come from the server unchecked.
int knownOr(int fallback, AVATAR_PART_TYPE type, int id)
{
    // The type has to match as well as the id, so the id of a colour is not accepted where a
    // sticker is wanted. The fallback is returned without being looked up itself.
    const auto& parts = GameData::getInstance().getAvatarParts();
    const auto matches = [=](const data::AvatarPart& part) { return part.id == id && part.type == type; };
    return std::any_of(parts.begin(), parts.end(), matches) ? id : fallback;
}

void showNumber(Label* label, int number)
{
    if (label)
        label->setText(std::to_string(number));
}

} // namespace

PlayerAvatar::PlayerAvatar(TYPE type) : nameWidth_(kLayouts[type].nameWidth)
{
    const Layout& layout = kLayouts[type];
    background_ = kit::plate(*this, "ui/color_button.png", layout.size);
    patternHolder_ = kit::group(*this);
    frame_ = kit::plate(*this, layout.frame, layout.size);
    sticker_ = kit::sprite(*this, "ui/smaple_logo.png", {layout.stickerLeft, 0}, kit::kLeft);
    // The sticker is placed by its left edge and then anchored at its middle without moving. The
    // box must be read before the anchor changes. A picture of another size, set later by
    // setSticker, then stays centred on the same point.
    sticker_->setPosition(sticker_->boundingBox().centre());
    sticker_->setAnchor(kit::kCentre);
    name_ = kit::playerLabel(*this, kit::rawText("sample_player_name"),
                             kit::outlined(23, 2).withShadow(colors::kBlack, {0, -1}), {layout.nameRight, kNameY},
                             kit::kRight);
    name_->setName("nickname");
    // The middle of the level's icon sets the line for the other counts too. addCount reads
    // countLine_, so this has to come before addListParts and addOwnCounts.
    countLine_ = kit::sprite(*this, "ui/xp_icon_small.png", {layout.nameRight, kIconTop}, kit::kTopRight)
                     ->boundingBox()
                     .centre()
                     .y;
    level_ = kit::label(*this, "", kCountStyle, {layout.nameRight - kLevelGap, countLine_}, kit::kRight);

    if (type == LIST_ROW)
        addListParts();
    else if (type == EDITOR_PREVIEW)
        centreText_ = kit::label(*this, "", kit::outlined(22));
    else if (type == PROFILE_HEADER)
        addOwnCounts();
    // Gives the banner its first pattern and, through applyColor, its first colour. It reads the
    // frame's size and fills the pattern holder, so both must exist by now.
    setPattern(kDefaults.backgroundId);
}

std::string PlayerAvatar::stickerPicture(int id)
{
    return GameData::getInstance().getAvatarPartTextureName(
        knownOr(kDefaults.foregroundId, AVATAR_PART_TYPE::STICKER, id));
}

Label* PlayerAvatar::addCount(const std::string& icon, Vec2 topRight)
{
    kit::sprite(*this, icon, topRight, kit::kTopRight);
    // Only the icon uses the y of topRight. The number takes countLine_, so gold with its icon at
    // -2 and stone with its icon at 5 still stand on one line.
    return kit::label(*this, "", kCountStyle, {topRight.x - kCountGap, countLine_}, kit::kRight);
}

void PlayerAvatar::addListParts()
{
    credit_ = addCount("ui/credit_icon_small.png", {180, kIconTop});
    specialty_ = kit::place(*this, create<Sprite>(), {20, 0});
    centreText_ = kit::label(*this, "", kit::outlined(22), {-30, 0}, kit::kRight);
    kit::plate(*this, "ui/player_avatar_separator.png", {3, 75}, {265, 0});
    rank_ = kit::label(*this, "", kit::outlined(23), {kRankX, 0});
    rankUp_ = kit::sprite(*this, "ui/specialty/specialty_menu_item_level_up.png", {kRankX, kRankUp});
    rankDown_ = kit::sprite(*this, "ui/specialty/specialty_menu_item_level_down.png", {kRankX, -kRankDown});
    rankUp_->setName("rank_up");
    rankDown_->setName("rank_down");
    // The arrows stay hidden until setRank is told of a change.
    rankUp_->setVisible(false);
    rankDown_->setVisible(false);
}

void PlayerAvatar::addOwnCounts()
{
    credit_ = addCount("ui/credit_icon_small.png", {230, kIconTop});
    centreText_ = kit::label(*this, "", kit::outlined(22), {0, kNameY}, kit::kRight);
    Label* gold = addCount("ui/gold_icon_small.png", {130, -2});
    Label* iron = addCount("ui/iron_icon_small.png", {28, -2});
    Label* stone = addCount("ui/stone_icon_small.png", {-72, kIconTop});

    // One function serves all five events and reads every value afresh, so it does not matter
    // which event arrives. The three ore labels have no members, so the function keeps copies of
    // their pointers.
    const auto recount = [=, this] {
        const WorldState& world = WorldState::getInstance();
        setLevel(world.getLevel());
        setCredit(world.getReputation());
        showNumber(gold, world.getGold());
        showNumber(iron, world.getIron());
        showNumber(stone, world.getStone());
    };
    addListener<events::LEVEL_UP>(recount);
    addListener<events::CREDIT_CHANGED>(recount);
    addListener<events::GOLD_CHANGED>(recount);
    addListener<events::IRON_CHANGED>(recount);
    addListener<events::STONE_CHANGED>(recount);
    // The labels start out empty and the events only report changes, so the first values are
    // fetched here.
    recount();
}

void PlayerAvatar::setParams(int patternId, int colorId, int stickerId, const std::string& name, int level, int credit,
                             const std::string& specialty, const std::string& centreText)
{
    setAvatar({patternId, colorId, stickerId});
    setPlayerName(name);
    setLevel(level);
    setCredit(credit);
    setSpecialty(specialty);
    setCenterLabelText(centreText);
}

void PlayerAvatar::setAvatar(const records::Avatar& avatar)
{
    setPattern(avatar.backgroundId);
    setColor(avatar.colorId);
    setSticker(avatar.foregroundId);
}

void PlayerAvatar::setPattern(int id)
{
    avatar_.backgroundId = knownOr(kDefaults.backgroundId, AVATAR_PART_TYPE::PATTERN, id);
    // The inset is taken off both sides: a 600 by 90 frame leaves an area of 592 by 82.
    const Size area{frame_->size().width - 2 * kPatternInset, frame_->size().height - 2 * kPatternInset};
    patternHolder_->removeAllChildren();
    patternHolder_->addChild(utils::plexoutils::createRepeatedPattern(
        GameData::getInstance().getAvatarPartTextureName(avatar_.backgroundId), area));
    // Shifts the pattern by half its size to centre it on the banner: 592 by 82 puts the holder at
    // (-296, -41).
    patternHolder_->setPosition(-area.centre());
    // The holder's children have just been replaced, so the cascade is set up again before
    // applyColor tints the holder.
    kit::cascadeLook(*patternHolder_);
    applyColor();
}

void PlayerAvatar::setColor(int id)
{
    avatar_.colorId = knownOr(kDefaults.colorId, AVATAR_PART_TYPE::COLOR, id);
    applyColor();
}

void PlayerAvatar::applyColor()
{
    // A pattern with a background of its own would hide the plate below, so the pattern takes the
    // tint and the plate stays white. Any other pattern keeps its own colours, and the tinted
    // plate shows through it.
    const Color color = GameData::getInstance().getAvatarColorValue(avatar_.colorId);
    const bool patternIsOpaque = GameData::getInstance().doesAvatarPatternHaveBackground(avatar_.backgroundId);
    patternHolder_->setColor(patternIsOpaque ? color : colors::kWhite);
    background_->setColor(patternIsOpaque ? colors::kWhite : color);
}

void PlayerAvatar::setSticker(int id)
{
    avatar_.foregroundId = knownOr(kDefaults.foregroundId, AVATAR_PART_TYPE::STICKER, id);
    sticker_->setFile(GameData::getInstance().getAvatarPartTextureName(avatar_.foregroundId));
}

void PlayerAvatar::setPlayerName(const std::string& name)
{
    kit::showName(*name_, name, nameWidth_);
}

void PlayerAvatar::setLevel(int level)
{
    showNumber(level_, level);
}

void PlayerAvatar::setCredit(int credit)
{
    showNumber(credit_, credit);
}

void PlayerAvatar::setSpecialty(const std::string& productId)
{
    if (specialty_)
        specialty_->setFile(kit::productIconPath(productId));
}

void PlayerAvatar::setCenterLabelText(const std::string& text)
{
    if (centreText_)
        centreText_->setText(kit::shaped(text));
}

void PlayerAvatar::setRank(int rank, int change)
{
    // The rank label and both arrows are created together in addListParts, so this one check
    // covers all three.
    if (!rank_)
        return;
    showNumber(rank_, rank);
    kit::fitWidth(*rank_, kRankWidth);
    // A change outside -1 to 1, such as 3, hides both arrows before the assertion below reports
    // it.
    rankUp_->setVisible(change == 1);
    rankDown_->setVisible(change == -1);
    if (change < -1 || change > 1)
        nolv_assert("invalid rank diff");
}

void PlayerAvatar::setContentSize(Size size)
{
    background_->setSize(size);
    frame_->setSize(size);
    // setPattern takes its area from frame_, so the frame must have its new size first. Setting
    // the same id again rebuilds the pattern to cover that area.
    setPattern(avatar_.backgroundId);
}

} // namespace verdalune::display::ui
