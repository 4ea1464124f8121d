/*
 * Turns the number of the tutorial's step into the touch that the step asks for, and repeats this
 * until a wanted step is reached. playUntil runs the hook, obey and look for each step, and obey
 * chooses a tap, a drag or a dialogue, taking its points from aim, gardens and dropPointNear.
 * lastTap_ links the steps: the garden tapped in one is the first that the next drag crosses. A
 * step's number is meaningful only after look, during which the next step sets itself up.
 */
#include "scenarios/tutorial/TutorialPlayer.h"

#include "display/ui/hud/ResourceFlowVisualizationElement.h"

#include <stdexcept>

namespace support {
namespace {

using verdalune::display::ui::ResourceFlowVisualizationElement;

constexpr const char* kCoop = "item_animal_chicken_coop";
constexpr const char* kSkipButton = "crop_progress_menu_rainbow_button";
constexpr verdalune::display::Cell kLandStart{-14, 179};
constexpr verdalune::display::Cell kLandEnd{14, 210};
/// What is dragged from the shop stands this far above the finger.
constexpr engine::Vec2 kPreviewLift{0, 40};

} // namespace

bool TutorialPlayer::shows(const char* name) const
{
    const engine::Node* node = stage.find(name);
    return node && node->isShown();
}

void TutorialPlayer::look()
{
    // Only a positive amount counts; what is being spent does not hold the camera up.
    const auto isGainInFlight = [this] {
        return std::ranges::any_of(stage.shown<ResourceFlowVisualizationElement>(),
                                   [](const auto* flow) { return flow->amount() > 0; });
    };
    wait(1);
    if (!isGainInFlight())
        return;
    // Gives up after 10 rounds of 0.5 seconds, so a gain that never lands cannot hang the test.
    // The whole call takes 1 second without a gain and at most 7 with one.
    for (int rounds = 0; rounds < 10 && isGainInFlight(); ++rounds)
        wait(0.5);
    wait(1);
}

void TutorialPlayer::begin()
{
    startAsNewPlayer();
    readDialogue();
    look();
}

void TutorialPlayer::playUntil(int number)
{
    while (step() != number) {
        const int before = step();
        atEachStep();
        obey();
        look();
        // The number has to grow. The end is 0 and would look like a step back, so it is accepted
        // from the last step alone. Falling back, say from 6 to 5, throws.
        const bool hasAdvanced = step() > before || (before == kLastStep && step() == kEnd);
        if (!hasAdvanced)
            throw std::runtime_error("step " + std::to_string(before) + " led to " + std::to_string(step()));
    }
}

void TutorialPlayer::obey()
{
    if (shows("tutorial_lesson")) {
        // Its button wakes two to three seconds after it is shown.
        wait(3);
        return player.tap("tutorial_got_it_button");
    }
    switch (step()) {
    case 3:
    case 17: return player.drag("crop_menu_wheat_icon", gardens());
    case 9:
    case 30: return player.drag("crop_harvest_menu_hand", gardens());
    case 12:
    case 33: return readDialogue();
    case 19: return dragFromShop(dropPointNear(bakerySite, 4));
    case 36: return dragFromShop(dropPointNear({-4, 200}, 8));
    // The lift is taken off here because the item hangs 40 above the finger; dropPointNear does
    // the same for the buildings.
    case 38: return dragFromShop(on(building(kCoop)) - kPreviewLift);
    case 40: return dragFromShop(dropPointNear({-9, 199}, 4));
    // The arrow makes way for the request to tap a rainbow button again, so these are found by name. A menu that
    // an offer of rainbow has closed is opened again where the arrow then points.
    case 6: return pressOrReopen(kSkipButton, 1);
    // These steps take the request and its confirmation together, hence two presses. For the wheat
    // the first press is step 5 and only the second belongs to step 6.
    case 21:
    case 42: return pressOrReopen(kSkipButton, 2);
    case 26: return pressOrReopen("factory_menu_bread_icon_in_progress", 2);
    case 46: return pressOrReopen("factory_menu_chicken_feed_icon_in_progress", 2);
    case 25:
    case 45: return player.drag(aim(), {aim() - Vec2(0, 220)});
    case 50: return player.drag(aim(), {building(kCoop).getInnerChild()});
    case 28:
        // The arrow is missing while the wheat still grows. After the minute the hook runs a
        // second time for the same step, now with the arrow shown, and the tap follows by falling
        // through.
        if (!shows("tutorial_arrow")) {
            wait(kMinute);
            look();
            atEachStep();
        }
        [[fallthrough]];
    default: lastTap_ = aim(); return player.tap(lastTap_);
    }
}

void TutorialPlayer::pressOrReopen(const char* name, int taps)
{
    if (!shows(name)) {
        if (shows("tutorial_arrow"))
            player.tap(aim());
        // With neither the control nor the arrow in sight nothing is done. Reopening does not
        // press the control either, so the caller has to obey once more.
        return;
    }
    if (taps == 1)
        return player.tap(name);
    player.tapTwice(name);
}

engine::Vec2 TutorialPlayer::aim() const
{
    if (!shows("tutorial_arrow"))
        throw std::runtime_error("step " + std::to_string(step()) + " shows no arrow");
    return stage.find("tutorial_arrow")->worldPosition() + Vec2(-15, -25);
}

std::vector<Player::Target> TutorialPlayer::gardens() const
{
    std::vector<Vec2> points;
    for (const GroundBuilding* candidate : stage.shown<GroundBuilding>()) {
        if (candidate->isItem("item_special_garden"))
            points.push_back(on(*candidate));
    }
    // Puts the garden nearest to the last tap first, so front() is that garden.
    std::ranges::sort(points, {}, [this](Vec2 point) { return point.distanceTo(lastTap_); });
    return {points.begin(), points.end()};
}

void TutorialPlayer::dragFromShop(Vec2 to)
{
    // Goes 200 to the side before heading for the target. A fling straight up from the same point
    // buys nothing.
    player.drag(aim(), {aim() + Vec2(200, 0), to});
}

void TutorialPlayer::readDialogue()
{
    const int before = step();
    // Stops when the step changes, or silently after 20 taps, which is 12 seconds.
    for (int taps = 0; taps < 20 && step() == before; ++taps) {
        wait(0.6);
        player.tap({400, 300});
    }
}

engine::Vec2 TutorialPlayer::dropPointNear(Cell wanted, int side) const
{
    std::vector<Vec2> sites;
    // Keeps the whole square on the land: with a side of 4, x runs from -14 to 10 and y from 179
    // to 206.
    for (Cell cell = kLandStart; cell.y + side <= kLandEnd.y; ++cell.y) {
        for (cell.x = kLandStart.x; cell.x + side <= kLandEnd.x; ++cell.x) {
            if (world().isPositionFree(engine::Rect(cell.x, cell.y, side, side),
                                       verdalune::gameplay::CommonDataTypes::kNoBuilding))
                sites.push_back(screenPointOf(cell));
        }
    }
    // Needs at least one free site, because std::ranges::min may not be given an empty range.
    return std::ranges::min(sites, {}, [&](Vec2 site) { return site.distanceTo(screenPointOf(wanted)); }) -
           kPreviewLift;
}

} // namespace support
