/*
 * Covers the screen with a skeleton animation while the ground behind it changes. close plays "in"
 * and then idles in a loop until open plays "out" and takes the node off its parent.
 */
#include "display/ui/hud/LoadingCurtain.h"

#include "display/ui/kit/Nodes.h"
#include "engine/skeleton/SkeletonNode.h"

namespace verdalune::display::ui {
namespace {

constexpr Size kCovered{1026, 770}; ///< What the animation hides at its own scale.

} // namespace

bool LoadingCurtain::init()
{
    skeleton_ =
        addChild(engine::SkeletonNode::fromFiles("ui/visit_loading/Loading.json", "ui/visit_loading/Loadingtxt.atlas"));
    // The larger of the two ratios is used, so both directions are covered and the other one
    // overshoots. A screen of 1280 by 640 gives about 1.25 and 0.83, so the scale is 1.25.
    setScale(std::max(kit::screenWidth() / kCovered.width, 2 * kit::screenCentre().y / kCovered.height));
    setPosition(kit::screenCentre());
    return true;
}

void LoadingCurtain::close(std::function<void()> onClosed)
{
    play("in", [this, onClosed = std::move(onClosed)] {
        if (skeleton_)
            skeleton_->setAnimation(0, "idle", engine::Playback::LOOP);
        onClosed();
    });
}

void LoadingCurtain::open()
{
    play("out", [this] { removeFromParent(); });
}

void LoadingCurtain::play(const std::string& animation, std::function<void()> then)
{
    // Without a skeleton the next step runs at once, inside the call to close or open, so a change
    // of ground still goes on.
    if (!skeleton_) {
        then();
        return;
    }
    skeleton_->setAnimation(0, animation, engine::Playback::ONCE);
    skeleton_->setCompletionListener([this, then = std::move(then)](const std::string&) {
        skeleton_->setCompletionListener({});
        then();
    });
}

} // namespace verdalune::display::ui
