/*
 * Announces a reached achievement level with a small panel that slides in, rests and slides out
 * again. init() builds the panel and starts listening; each event then replaces the stars and the
 * text and restarts the movement from below the screen.
 */
#include "display/ui/quests/AchievmentUnlockedPopup.h"

#include "core/events/ActionEvents.h"
#include "data/GameData.h"
#include "display/ui/kit/Frame.h"
#include "display/ui/quests/StarRow.h"

namespace verdalune::display::ui {
namespace {

constexpr Size kSize{360, 136};
constexpr Size kTextRoom{295, 56};
constexpr int kLineBytes = 90;
constexpr int kStars = 3;
constexpr float kScreenMargin = 30;
constexpr float kSlideSeconds = 0.7f;
constexpr float kRestSeconds = 1.5f;

} // namespace

bool AchievmentUnlockedPopup::init()
{
    setName("achievement_popup");
    auto* frame = add<kit::Frame>(kSize, kit::kCentre);
    frame->addBody({344, 117});
    frame->addHighlight({360, 70}, 51);
    NineSlice* plate = frame->addPanel({315, 87});
    plate->setName("bg");
    description_ =
        kit::label(*this, kit::text("achievment_popup"), kit::outlined(14, 1), plate->boundingBox().centre());
    stars_ = kit::place(*this, create<StarRow>(), {0, 48});

    addListener<events::AchievementUnlockedEvent>(
        [this](const auto& event) { onAchievementUnlocked(event.achievementId); });
    return true;
}

void AchievmentUnlockedPopup::onAchievementUnlocked(int levelId)
{
    const data::GameData& catalogue = data::GameData::getInstance();
    stars_->setStars(catalogue.getAchievement(levelId).levelNumber, kStars);
    description_->setText(
        kit::withoutLeadingBreak(kit::wrapped(catalogue.getAchievementDescription(levelId), kLineBytes)));
    kit::fitInto(*description_, kTextRoom);

    // The popup is placed by its centre. On a screen 1000 wide it rests at 790, 98; hidden at -98,
    // its top edge is at -30, just out of sight.
    const Vec2 resting{kit::screenWidth() - kSize.width / 2 - kScreenMargin, kSize.height / 2 + kScreenMargin};
    const Vec2 hidden{resting.x, -resting.y};
    // Without this, the sequence of an earlier achievement would go on and hide the newer one too
    // soon. A full run takes 0.7 + 1.5 + 0.7 = 2.9 seconds.
    stopAllActions();
    setPosition(hidden);
    setVisible(true);
    runAction(act::sequence({act::moveTo(kSlideSeconds, resting, ease::cubicIn), act::delay(kRestSeconds),
                             act::moveTo(kSlideSeconds, hidden, ease::cubicOut), act::hide()}));
}

} // namespace verdalune::display::ui
