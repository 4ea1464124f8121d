/*
 * Builds a button whose badge counts the feed entries newer than the time stored at the last
 * press. The count is taken once, in the constructor; a press stores the current time, clears the
 * badge and then opens the feed.
 */
#include "display/ui/hud/SocialFeedButton.h"

#include "display/ui/kit/Gauges.h"
#include "engine/storage/KeyValueStore.h"
#include "gameplay/WorldState.h"
#include "utils/commonutils.h"

namespace verdalune::display::ui {
namespace {

constexpr const char* kLastSeenKey = "last_seen_feed_time";
constexpr Vec2 kBadgePosition{5, 45};

int countUnseenEntries()
{
    // The time is kept as decimal text. For text that holds no number strtoll gives 0, and then
    // each entry with a time above 0 counts as unseen.
    const long long lastSeen =
        std::strtoll(engine::KeyValueStore::instance().getString(kLastSeenKey).c_str(), nullptr, 10);
    // The comparison is strict: with 1000 stored, an entry at 1000 counts as seen and one at 1001
    // does not.
    return static_cast<int>(std::ranges::count_if(gameplay::WorldState::getInstance().getSocialFeed(),
                                                  [lastSeen](const auto& entry) { return entry.time > lastSeen; }));
}

} // namespace

SocialFeedButton::SocialFeedButton(std::function<void()> openFeed)
{
    Button* button = kit::button(*this, "ui/social_feed_popup_btn.png", {}, {});
    button->setName("social_feed_button");

    auto* badge = button->add<kit::CountBadge>();
    badge->setName("social_feed_badge");
    badge->setPosition(kBadgePosition);
    badge->setCount(countUnseenEntries());

    button->onClick([badge, openFeed = std::move(openFeed)] {
        engine::KeyValueStore::instance().setString(kLastSeenKey, std::to_string(utils::commonutils::getTimeStamp()));
        badge->setCount(0);
        openFeed();
    });
}

} // namespace verdalune::display::ui
