/*
 * Plays the game through its raw input, one random gesture at a time. makeGesture takes a fresh
 * look at the running scene, weighs the gestures by what that look offers and runs one of them.
 * The gesture settles the points it takes from the look, then sends its touches; each press or
 * move also runs a frame. The look holds bare node pointers that may go stale once a frame has
 * run, which is why those points come first. The counts of tries and the last building outlive the
 * gesture and steer later ones.
 */
#include "scenarios/soak/RandomPlayer.h"

#include "GameScene.h"
#include "display/TouchPanZoomLayer.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace soak {
namespace {

using engine::Vec2;

constexpr float kQuickFrame = 1.f / 30;
constexpr float kLongestFrame = 0.25f;
constexpr int kStepsOfAMove = 3;

constexpr const char* kTexts[] = {
    "سلام",
    "مزرعهٔ من",
    "گل",
    "Reza",
    "12345",
    "a@example.com",
    "NOWRUZ",
    "BARAKAT",
    "YALDA",
    "%s%n \"\\{}'",
    " ",
    "🌾é",
    "ا",
    "لا\u200cلا",
    "یک نام بسیار بسیار بسیار دراز که در هیچ جا نمی‌گنجد",
};

engine::Director& director()
{
    return engine::Director::instance();
}

engine::Input& input()
{
    return director().input();
}

engine::Rect screen()
{
    return {Vec2(), director().designSize()};
}

bool isInTutorial()
{
    // With another scene running, the cast gives null, which counts as no tutorial.
    const auto* scene = dynamic_cast<const GameScene*>(director().runningScene());
    return scene && scene->getTutorial().isRunning();
}

bool leadsOut(const Sight::Spot& spot)
{
    // Kinds read screen/name, so a screen whose own name holds "close" makes everything on it
    // count as a way out. Case matters.
    return spot.kind.find("close") != std::string::npos || spot.kind.ends_with("back_button");
}

/// Spares the player the many drags that it takes to get to a building.
void bringIntoView(const Sight::Spot& building, Vec2 point)
{
    for (engine::Node* node = building.node; node; node = node->parent()) {
        // Moving an ancestor carries the building along by the same stretch: wanted at 400 and now
        // at 1000, the camera shifts by -600. The gap is measured anew for each camera on the way
        // up.
        if (auto* camera = dynamic_cast<verdalune::display::TouchPanZoomLayer*>(node))
            camera->setPosition(camera->position() + point - building.point());
    }
}

} // namespace

void RandomPlayer::makeGesture()
{
    sight_.emplace(*director().runningScene());
    for (const std::string& name : sight_->screens)
        ++screensSeen_[name];

    struct Gesture
    {
        const char* name;
        void (RandomPlayer::*make)();
        int weight;
    };
    const bool seesGround = !sight_->isInMenu && !sight_->buildings.empty();
    // The weights follow the look: on open ground buildings and tools outweigh plain taps, while
    // in a menu the taps take over. Zeros stand where a gesture would have nothing to act on;
    // useTool, for one, has no answer to an empty list of tools.
    const Gesture gestures[] = {
        {"tap", &RandomPlayer::tap, seesGround ? 12 : 60},
        {"double tap", &RandomPlayer::doubleTap, seesGround ? 4 : 18},
        {"tap building", &RandomPlayer::tapBuilding, seesGround ? 50 : 0},
        {"use tool", &RandomPlayer::useTool, sight_->isInMenu || sight_->tools.empty() ? 0 : 150},
        {"drag", &RandomPlayer::drag, 12},
        {"hold and drag", &RandomPlayer::holdAndDrag, 3},
        {"two fingers", &RandomPlayer::twoFingers, 6},
        {"pinch", &RandomPlayer::pinch, 1},
        {"wheel", &RandomPlayer::turnWheel, 1},
        {"type", &RandomPlayer::type, input().wantsText() ? 300 : 0},
        {"back key", &RandomPlayer::pressBack, 1},
        {"leave", &RandomPlayer::leave,
         isHomesick_        ? 60
         : sight_->isInMenu ? 4
                            : 1},
        {"idle", &RandomPlayer::idle, 2},
    };
    const Gesture& gesture = dice_.pick(gestures, [](const Gesture& candidate) { return candidate.weight; });
    std::printf("%s:", gesture.name);
    (this->*gesture.make)();
    // A hasty player does not wait for a menu to open or close.
    pause(dice_.oneIn(4) ? kQuickFrame : 2 * kLongestFrame);
}

void RandomPlayer::tap()
{
    tapAt(aim());
}

void RandomPlayer::doubleTap()
{
    const Vec2 point = aim();
    tapAt(point);
    pause(dice_.real(0, kLongestFrame));
    tapAt(point);
}

void RandomPlayer::tapBuilding()
{
    tapAt(aimAtBuilding());
}

void RandomPlayer::useTool()
{
    // Targets and the stray point are chosen before the press, because its frame may remove nodes
    // that the look still points to.
    const std::vector<Vec2> targets = buildingsLikeTheLast();
    const Vec2 stray = aim();
    press(0, aimAt(sight_->tools));
    for (const Vec2 target : targets) {
        moveTo(0, target);
        if (dice_.oneIn(30)) {
            press(1, stray);
            lift(1);
        }
    }
    liftOrLose();
}

void RandomPlayer::drag()
{
    const Vec2 from = aim();
    press(0, from);
    moveTo(0, dice_.oneIn(3) ? near(from, 60) : anywhere());
    // The second leg sets out from where the first one ended, as moveTo has updated fingers_. One
    // in four returns to the very start, so the drag ends where it began.
    if (dice_.oneIn(2))
        moveTo(0, dice_.oneIn(4) ? from : near(fingers_[0], 150));
    if (dice_.oneIn(2))
        pause(kLongestFrame);
    liftOrLose();
}

void RandomPlayer::holdAndDrag()
{
    // Aiming comes before the press, since aimAtBuilding may move the camera.
    const Vec2 from = sight_->isInMenu ? aim() : aimAtBuilding();
    press(0, from);
    pause(dice_.real(0.3f, 2));
    if (dice_.oneIn(2))
        moveTo(0, near(from, 200));
    liftOrLose();
}

void RandomPlayer::twoFingers()
{
    const Vec2 first = aim();
    const Vec2 second = dice_.oneIn(4) ? first : aim();
    press(0, first);
    if (dice_.oneIn(4))
        moveTo(0, anywhere());
    press(1, second);
    // The finger that goes up first; `1 - early` is the one left. Without a pause or a last move,
    // both lifts fall between the same two frames, as lift runs none.
    const int early = dice_.between(0, 1);
    lift(early);
    pause(dice_.oneIn(2) ? 0 : dice_.real(0, 1));
    if (dice_.oneIn(4))
        moveTo(1 - early, anywhere());
    lift(1 - early);
}

void RandomPlayer::pinch()
{
    const Vec2 centre = anywhere();
    for (const int finger : {0, 1})
        press(finger, near(centre, 150));
    for (const int finger : {0, 1})
        moveTo(finger, near(centre, 300));
    // liftOrLose lifts finger 0 alone, so finger 1 has to be up before it.
    lift(1);
    liftOrLose();
}

void RandomPlayer::turnWheel()
{
    const Vec2 point = aim();
    input().wheelTurned(point, dice_.real(0.7f, 1.4f));
}

void RandomPlayer::type()
{
    for (int erased = dice_.oneIn(3) ? dice_.between(1, 60) : 0; erased > 0; --erased)
        input().keyPressed(engine::Key::BACKSPACE);
    const char* text = dice_.pick(kTexts);
    std::printf(" %s", text);
    input().textTyped(text);
    if (dice_.oneIn(2))
        input().keyPressed(engine::Key::ENTER);
    // Asked again because ENTER may already have ended the typing. One time in four an open field
    // is left to the next gesture.
    if (input().wantsText() && !dice_.oneIn(4))
        pressBack();
}

void RandomPlayer::pressBack()
{
    input().keyPressed(engine::Key::BACK);
    input().keyReleased(engine::Key::BACK);
}

void RandomPlayer::leave()
{
    // Searched from the end: Sight lists parents before children and earlier siblings before later
    // ones, so among several ways out the last one found wins.
    const auto exit = std::find_if(sight_->controls.rbegin(), sight_->controls.rend(), leadsOut);
    tapAt(exit == sight_->controls.rend() ? anywhere() : aimAt({*exit}));
}

void RandomPlayer::idle()
{
    pause(dice_.real(0.5f, 4));
}

// The chances are taken in turn. In a menu with every list filled, the controls get 29/30 x 5/6 x
// 29/30, about 78 in 100; on open ground, where nothing is covered, 5/6 x 5/6, about 69. An empty
// list passes its turn on.
Vec2 RandomPlayer::aim()
{
    // Picked without leastTried, so this does not count as a try of that kind.
    if (dice_.oneIn(30) && !sight_->covered.empty())
        return dice_.pick(sight_->covered).point();
    if (dice_.oneIn(6) && !sight_->pictures.empty())
        return aimAt(sight_->pictures);
    if (dice_.oneIn(sight_->isInMenu ? 30 : 6) || sight_->controls.empty())
        return anywhere();
    return aimAt(sight_->controls);
}

Vec2 RandomPlayer::aimAt(const Spots& spots)
{
    return near(leastTried(spots).point(), 3);
}

Vec2 RandomPlayer::aimAtBuilding()
{
    // A copy, because a tutorial narrows it to what is on the screen: the camera is left alone
    // then, and the rest could not be reached.
    Spots buildings = sight_->buildings;
    if (isInTutorial())
        std::erase_if(buildings, [](const auto& spot) { return !screen().contains(spot.point()); });
    if (buildings.empty())
        return anywhere();
    // By kind for breadth, and by head so that the many plots get their share.
    const Sight::Spot& building = dice_.oneIn(3) ? dice_.pick(buildings) : leastTried(buildings);
    lastBuilding_ = building.node;
    lastBuildingKind_ = building.kind;
    if (!isInTutorial())
        bringIntoView(building, near(screen().centre(), 120));
    // The point is worked out anew, as the camera may just have moved.
    return near(building.point(), 8);
}

Vec2 RandomPlayer::anywhere()
{
    // Braces evaluate from left to right, so x is drawn before y with every compiler and a seed
    // gives the same points.
    return {dice_.real(0, screen().maxX()), dice_.real(0, screen().maxY())};
}

Vec2 RandomPlayer::near(Vec2 point, float reach)
{
    // Clamped to the screen, so a point beyond it ends up at its edge.
    return {std::clamp(point.x + dice_.real(-reach, reach), 0.f, screen().maxX()),
            std::clamp(point.y + dice_.real(-reach, reach), 0.f, screen().maxY())};
}

// Weighs a spot by 1 / sqrt((1 + tries) x number alike). Four untried plots weigh 0.5 each, 2
// together, against 1 for a lone untried button; after three tries that button is down to 0.5. A
// way out gets 0.4 of its weight, so that menus are explored before they are left. Needs at least
// one spot, and the result refers into `spots`.
const Sight::Spot& RandomPlayer::leastTried(const Spots& spots)
{
    std::map<std::string_view, int> alike;
    for (const auto& spot : spots)
        ++alike[spot.kind];
    const Sight::Spot& chosen = dice_.pick(spots, [&](const Sight::Spot& spot) {
        const double eagerness = leadsOut(spot) ? 0.4 : 1;
        return eagerness / std::sqrt((1.0 + tries_[spot.kind]) * alike[spot.kind]);
    });
    ++tries_[chosen.kind];
    std::printf(" %s", chosen.kind.c_str());
    return chosen;
}

/// The building that was tapped last, and then a few of its kind or of the animals in view.
std::vector<Vec2> RandomPlayer::buildingsLikeTheLast()
{
    std::vector<Vec2> targets;
    std::vector<Vec2> alike;
    for (const auto& spot : sight_->buildings) {
        // The last building counts even when it is off the screen; the others must be on it.
        if (spot.node == lastBuilding_.get())
            targets.push_back(spot.point());
        else if ((spot.kind == lastBuildingKind_ || spot.kind == "animal") && screen().contains(spot.point()))
            alike.push_back(spot.point());
    }
    // Picks are not taken out, so the same building can be crossed twice.
    for (int more = dice_.between(0, 4); more > 0 && !alike.empty(); --more)
        targets.push_back(dice_.pick(alike));
    if (targets.empty() || dice_.oneIn(8))
        targets.push_back(anywhere());
    return targets;
}

void RandomPlayer::tapAt(Vec2 point)
{
    press(0, point);
    lift(0);
}

void RandomPlayer::press(int finger, Vec2 point)
{
    std::printf(" down%d(%.0f,%.0f)", finger, point.x, point.y);
    // Kept because lift must end the touch where it last was. Only fingers 0 and 1 exist; `at`
    // throws for others.
    fingers_.at(finger) = point;
    input().touchBegan(finger, point);
    pause(kQuickFrame);
}

void RandomPlayer::moveTo(int finger, Vec2 point)
{
    std::printf(" move%d(%.0f,%.0f)", finger, point.x, point.y);
    const Vec2 from = std::exchange(fingers_.at(finger), point);
    // A move from 0 to 30 reports 10, 20 and 30, all before the one frame that follows.
    for (int step = 1; step <= kStepsOfAMove; ++step)
        input().touchMoved(finger, from + (point - from) * (static_cast<float>(step) / kStepsOfAMove));
    pause(kQuickFrame);
}

void RandomPlayer::lift(int finger)
{
    std::printf(" up%d", finger);
    input().touchEnded(finger, fingers_.at(finger));
}

void RandomPlayer::liftOrLose()
{
    if (!dice_.oneIn(10))
        return lift(0);
    std::printf(" cancel");
    input().cancelAllTouches();
}

void RandomPlayer::pause(float seconds)
{
    // A pause of 0.6 becomes frames of 0.25, 0.25 and about 0.1; a pause of 0 runs none.
    for (; seconds > 0; seconds -= kLongestFrame)
        playFrame_(std::min(seconds, kLongestFrame));
}

} // namespace soak
