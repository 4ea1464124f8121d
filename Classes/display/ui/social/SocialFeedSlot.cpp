/*
 * Lays out one feed entry from right to left: a sticker or clan flag at the right edge, then the
 * player's name, then what they did. The constructor picks addClan or addSticker, and each returns
 * the x at which the text beside its picture has to end. addSentence starts from there and fits
 * the action into the space that remains. The age stands apart in the top left corner.
 */
#include "display/ui/social/SocialFeedSlot.h"

#include "data/GameData.h"
#include "display/ui/clan/ClanFlag.h"
#include "display/ui/kit/Names.h"
#include "display/ui/social/PlayerAvatar.h"
#include "utils/commonutils.h"

namespace verdalune::display::ui {
namespace {

using Type = records::SOCIAL_FEED_ENTRY_TYPE;

// The measures that differ between the two widths; the height and margins are the same for both.
struct Look
{
    float width;
    kit::TextStyle name;
    kit::TextStyle action;
    float nameWidth;
};

constexpr Color kActionColor{59, 54, 42};
constexpr Look kFull{600, kit::plain(23), kit::plain(20, kActionColor), 220};
constexpr Look kCompact{488, kit::plain(18), kit::plain(18, kActionColor), 160};

constexpr float kHeight = 90;
constexpr float kMargin = 8;
constexpr float kGap = 10;
constexpr float kClanLineY = 15;
constexpr float kFlagScale = 0.55f;

/// By the entry's type.
constexpr const char* kActionTexts[] = {
    "social_feed_visit_text",       "social_feed_revive_text",       "social_feed_bought_product_text",
    "social_feed_add_friend_text",  "social_feed_like_text",         "social_feed_request_confirmed",
    "social_feed_request_rejected", "social_feed_evicted_from_clan", "social_feed_role_upgraded",
    "social_feed_role_degraded",    "social_feed_donated",
};

// Ordered from the largest unit to the smallest, because ageText takes the first one that fits.
constexpr std::pair<int, const char*> kAgeUnits[] = {
    {7 * 24 * 3600, "social_feed_time_n_weeks_ago"},
    {24 * 3600, "social_feed_time_n_days_ago"},
    {3600, "social_feed_time_n_hours_ago"},
    {60, "social_feed_time_n_mins_ago"},
};

const Look& lookOf(SocialFeedSlot::Width width)
{
    return width == SocialFeedSlot::Width::COMPACT ? kCompact : kFull;
}

std::string ageText(std::int64_t seconds)
{
    // The division rounds down: 90000 seconds are less than a week and give 90000 / 86400 = 1 day.
    // Anything under 60 seconds, including a negative age from a clock that runs behind, falls
    // through to the text after the loop.
    for (const auto& [unit, textId] : kAgeUnits) {
        if (seconds >= unit)
            return kit::text(textId, static_cast<int>(seconds / unit));
    }
    return kit::text("social_feed_time_just_now");
}

std::string actionText(const records::SocialFeedEntry& entry)
{
    // The type is used as an index without a check, so the table must have a text for every type,
    // in the order of the enum.
    const char* textId = kActionTexts[static_cast<std::size_t>(entry.type)];
    if (entry.type == Type::DONATED)
        return kit::text(textId, data::GameData::getInstance().getProductName(entry.productId).c_str());
    return kit::text(textId);
}

} // namespace

SocialFeedSlot::SocialFeedSlot(records::SocialFeedEntry entry, Width width) : entry_(std::move(entry)), width_(width)
{
    const Rect area = kit::plate(*this, "ui/social_feed_slot_back.png", {lookOf(width).width, kHeight})->boundingBox();
    const float left = area.x + kMargin;
    const float right = area.maxX() - kMargin;
    // The age is worked out once, when the slot is built, and does not advance afterwards. It is
    // read from entry_ because the parameter has been moved from.
    kit::label(*this, ageText(utils::commonutils::getTimeStamp() - entry_.time), kit::plain(16),
               {left, area.maxY() - kMargin}, kit::kTopLeft)
        ->setName("age");
    // A clan entry has two lines, so its sentence drops to -15 below the clan's name at 15. A
    // player's entry has one line, in the middle.
    addSentence(isAboutClan() ? Vec2(addClan(right), -kClanLineY) : Vec2(addSticker(right), 0), left);
}

bool SocialFeedSlot::isAboutClan() const
{
    // Relies on the clan types standing next to each other in the enum. A type inserted between
    // these two would count as a clan entry.
    return entry_.type >= Type::CLAN_REQUEST_CONFIRMED && entry_.type <= Type::ROLE_DEGRADED;
}

float SocialFeedSlot::addSticker(float right)
{
    const std::string picture = PlayerAvatar::stickerPicture(entry_.avatarForegroundId);
    return kit::sprite(*this, picture, {right, 0}, kit::kRight)->boundingBox().x - kGap;
}

float SocialFeedSlot::addClan(float right)
{
    auto* flag = create<ClanFlag>(entry_.flag);
    flag->setScale(kFlagScale);
    // Measured after scaling, since the width is used for the layout. With right at 292 and a flag
    // 50 wide, the flag's middle is at 267 and the text ends at 292 - 50 - 10 = 232.
    const float flagWidth = flag->cascadeBox().width;
    kit::place(*this, flag, {right - flagWidth / 2, 0});

    const Look& look = lookOf(width_);
    const float start = right - flagWidth - kGap;
    kit::nameLabel(*this, entry_.clanName, look.name, {start, kClanLineY}, look.width / 2);
    return start;
}

void SocialFeedSlot::addSentence(Vec2 start, float left)
{
    const Look& look = lookOf(width_);
    Node* name = kit::nameLabel(*this, entry_.nickname, look.name, start, look.nameWidth);
    name->setName("nickname");

    // Uses the name's actual box rather than its greatest width, so a short name leaves more room
    // for the action.
    const float actionRight = name->boundingBox().x - kGap;
    Node* action = kit::label(*this, actionText(entry_), look.action, {actionRight, start.y}, kit::kRight);
    action->setName("action");
    // Keeps a long action text from running past the left margin.
    kit::fitWidth(*action, actionRight - left);
}

} // namespace verdalune::display::ui
