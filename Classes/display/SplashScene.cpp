/*
 * Builds the loading screen, keeps the game clock running behind it and calls the hand-over after
 * a fixed opening time. init lays out the parts in order, then starts the updates and the
 * hand-over delay. Unless the scene is quiet, a second delay of the same length removes the
 * maker's logo and starts the bar's fill through the game's tweener. The shade and the retry
 * dialog are built hidden beforehand, and failure events bring them up.
 */
#include "display/SplashScene.h"

#include "Game.h"
#include "core/events/LifecycleEvents.h"
#include "display/ui/account/ForceUpdatePopup.h"
#include "display/ui/account/MaintenancePopup.h"
#include "display/ui/kit/Text.h"
#include "display/ui/widgets/YesNoDialog.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/widgets/LoadingBar.h"

namespace verdalune::display {
namespace {

namespace kit = ui::kit;

constexpr float kOpeningSeconds = 1;
constexpr float kFillMilliseconds = 2000;
/// The curve aims past the end, so that the bar is full before the tween is over.
constexpr float kFillTarget = 1.2f;

constexpr int kLogoAnimations = 7;
constexpr int kHints = 23;
constexpr int kHintLineBytes = 150;
constexpr const char* kHasStartedKey = "not_first_login";

constexpr float kLogoY = 480;
constexpr float kLoadingLabelY = 170;
constexpr float kLoadingBarY = 130;
constexpr float kHintY = 70;
constexpr float kHintMargin = 30;
constexpr int kShadeOpacity = 200;

Vec2 centredAt(float y)
{
    return {kit::screenCentre().x, y};
}

Sprite* addBackdrop(Node& scene, const std::string& picture)
{
    Sprite* backdrop = kit::sprite(scene, picture, kit::screenCentre());
    // Only the width decides the scale: a picture 500 wide on a screen 1000 wide is doubled, its
    // height with it. Without a picture there is no sure width to divide by, so the scale is left
    // alone.
    if (backdrop->picture())
        backdrop->setScale(kit::screenWidth() / backdrop->size().width);
    return backdrop;
}

std::string hintText(const std::string& id)
{
    return kit::withoutLeadingBreak(kit::wrapped(kit::rawText(id), kHintLineBytes));
}

} // namespace

bool SplashScene::init()
{
    addBackdrop(*this, "splash.png");
    buildGameLogo();
    buildLoadingBar();
    hintLabel_ = kit::label(*this, "", kit::outlined(23), centredAt(kHintY));
    hintLabel_->setName("hint");
    // The hint label and the list of hints must both exist before setPositionAndText, which writes
    // to the one and picks from the other.
    getHints();
    setPositionAndText();
    if (!quiet_) {
        kit::label(*this, kit::text("loading"), kit::outlined(23), centredAt(kLoadingLabelY));
        showMakersLogo();
    }
    buildFailureDialogs();

    scheduleUpdate();
    runAction(act::after(kOpeningSeconds, handOver_));
    return true;
}

void SplashScene::setProgress(float fraction)
{
    loadingBar_->setPercent(fraction * 100);
}

void SplashScene::update(float dt)
{
    Game::getInstance().advance(dt);
}

void SplashScene::buildGameLogo()
{
    if (auto* logo = addChild(engine::SkeletonNode::fromFiles("ui/logo/logo1.json", "ui/logo/logo1txt.atlas"))) {
        logo->setPosition(centredAt(kLogoY));
        logo->setAnimation(0, std::to_string(engine::random::between(1, kLogoAnimations)), engine::Playback::LOOP);
    }
}

void SplashScene::buildLoadingBar()
{
    Sprite* frame = kit::sprite(*this, "ui/splash_screen_loading_bar.png", centredAt(kLoadingBarY));
    frame->setVisible(!quiet_);
    // The bar sits in the frame and is made even when a quiet scene hides that frame, so
    // setProgress has a bar to write to either way.
    loadingBar_ = kit::place(*frame, create<engine::LoadingBar>(), kit::middleOf(*frame));
    loadingBar_->setFile("ui/splash_screen_loading_fil.png");
}

void SplashScene::getHints()
{
    for (int number = 0; number < kHints; ++number)
        hints_.push_back(hintText("hint_" + std::to_string(number)));
}

void SplashScene::setPositionAndText()
{
    auto& store = engine::KeyValueStore::instance();
    if (store.getBool(kHasStartedKey)) {
        // The list holds hint_0 to hint_22, so the highest index asked for is 22.
        hintLabel_->setText(hints_[engine::random::between(0, kHints - 1)]);
    } else {
        hintLabel_->setText(hintText("first_hint"));
        store.setBool(kHasStartedKey, true);
    }
    // Fitted last, since the width depends on the text just set.
    kit::fitWidth(*hintLabel_, kit::screenWidth() - 2 * kHintMargin);
}

void SplashScene::showMakersLogo()
{
    Sprite* logo = addBackdrop(*this, "quorvel_logo.png");
    runAction(act::after(kOpeningSeconds, [this, logo] {
        logo->removeFromParent();
        fillLoadingBar();
    }));
}

void SplashScene::fillLoadingBar()
{
    // The tweener belongs to the game and may run on after the hand-over has taken this scene
    // away, so the callback holds the scene weakly and does nothing unless it is still running.
    const auto show = [self = WeakRef<SplashScene>(this)](float fraction) {
        if (self && self->isRunning())
            self->setProgress(std::min(fraction, 1.f));
    };
    tween::TweenerParam fill{kFillMilliseconds, tween::CIRC, tween::EASE_IN};
    // With the circular ease-in, 1 - sqrt(1 - t * t), the value passes 1 at t of about 0.986, some
    // 1972 of the 2000 milliseconds; show cuts off the rest.
    fill.addProperty(show, 0, kFillTarget);
    fill.onComplete = [show] { show(1); };
    Game::getInstance().tweener.addTween(fill);
}

void SplashScene::buildFailureDialogs()
{
    shade_ = kit::plate(*this, "ui/black_pixel.png", {kit::screenWidth(), Game::kDesignHeight}, {}, kit::kBottomLeft);
    shade_->setOpacity(kShadeOpacity);
    shade_->setVisible(false);
    dialog_ = add<ui::YesNoDialog>();
    dialog_->setVisible(false);

    addListener<messages::SHOW_FORCE_UPDATE_DIALOG>([this] { onOpenForceUpdatePopup(); });
    addListener<messages::SHOW_DOWN_FOR_MAINTENANCE_DIALOG>([this] { onOpenMaintenance(); });
    addListener<core::events::core_events::GETALL_FAILED>([this] { onNetworkError(); });
    addListener<core::events::core_events::LOGIN_FAILED>([this] { onNetworkError(); });
}

void SplashScene::onNetworkError()
{
    shade_->setVisible(true);
    dialog_->setParams(
        kit::rawText("network_error"), [] { dispatchEvent(messages::RETRY_LOAD_FROM_SERVER{}); },
        [] { engine::Director::instance().end(); });
    dialog_->setButtonLabels(kit::text("retry_button_label"), kit::text("exit_button_label"));
    dialog_->openMenu();
}

void SplashScene::onOpenMaintenance()
{
    add<ui::MaintenancePopup>();
}

void SplashScene::onOpenForceUpdatePopup()
{
    add<ui::ForceUpdatePopup>();
}

} // namespace verdalune::display
