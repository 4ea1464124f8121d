/*
 * Drives an animal's node through a loop of short activities. setState stops whatever is running
 * and starts the pose or activity for the new state; a working animal either walks a step or plays
 * a clip, and the end of each calls setState again, which picks the next. The callbacks hold this
 * object, while the node is shared, so halt has to remove them before the object ends.
 */
#include "display/Animal.h"

#include "core/events/GroundEvents.h"
#include "data/GameData.h"
#include "display/GroundBuilding.h"
#include "engine/base/Random.h"
#include "engine/skeleton/SkeletonNode.h"

#include <array>
#include <limits>

namespace verdalune::display {

namespace random = engine::random;

namespace {

// Shared by walking and by the pause under the menu, so stopping this tag ends either.
constexpr int kStepTag = 19854;
constexpr const char* kDepthTimer = "fix_z_order";
constexpr float kShareOfWalks = 0.7f;
constexpr float kLongestStep = 150;

/// The hen is drawn facing right, every other animal facing left.
constexpr std::string_view kHenSkeleton = "animations/factories/Hen/skeleton.json";

// The pen is a diamond around (0, 128), reaching 220 to each side and 110 up and down. (100, 128)
// gives 100 and is inside; (100, 200) gives 100 + 144 = 244 and is outside.
bool isInPen(Vec2 point)
{
    return std::abs(point.x) + std::abs(2 * point.y - 256) < 220;
}

/// A random step that ends in the pen; none, from somewhere too far outside it.
Vec2 stepIntoPen(Vec2 from)
{
    constexpr int kAttempts = 1000;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const Vec2 step{random::real(-kLongestStep, kLongestStep), random::real(-kLongestStep, kLongestStep)};
        if (isInPen(from + step))
            return step;
    }
    return {};
}

/// Of a few random places in the pen, the one with the most room: hungry and ready animals would stay in a heap.
Vec2 roomyPlaceIn(const Node& pen)
{
    constexpr int kPlacesTried = 8;
    const auto roomAt = [&pen](Vec2 place) {
        float room = std::numeric_limits<float>::max();
        for (const Node* other : pen.children())
            room = std::min(room, other->position().distanceTo(place));
        return room;
    };
    std::array<Vec2, kPlacesTried> places;
    // From the origin, a step is the same as a place.
    std::ranges::generate(places, [] { return stepIntoPen({}); });
    return std::ranges::max(places, {}, roomAt);
}

} // namespace

Animal::Animal(GroundBuilding& graphics, unsigned coopId, int slot) : graphics_(&graphics)
{
    addListener<events::AnimalProgressMenuOpenedEvent>([this, coopId, slot](const auto& opened) {
        if (opened.buildingId == coopId && opened.animalIndex == slot)
            OnAnimalProgressMenuOpened();
    });
}

Animal::~Animal()
{
    halt();
    graphics_->removeFromParent();
}

GroundBuilding& Animal::addGraphicsTo(GroundBuilding& coop)
{
    const data::GameData& catalogue = data::GameData::getInstance();
    // Chosen before the new node is added, or the node would count as its own neighbour.
    const Vec2 place = roomyPlaceIn(*coop.getInnerChild());
    GroundBuilding& graphics = *coop.getInnerChild()->add<GroundBuilding>();
    if (const data::GdAnimal* kind = catalogue.getAnimal(catalogue.getCoopAnimalId(coop.item->id)))
        graphics.setCurrentDesc(kind->descriptor);
    graphics.setPosition(place);
    return graphics;
}

bool Animal::isTouched(const Touch& touch) const
{
    return graphics_->isTouched(touch);
}

void Animal::setState(ANIMAL_STATE state)
{
    halt();
    // A turn may have been cut short, so the width goes back to full size and keeps its sign: 0.3
    // becomes 1.
    graphics_->setScaleX(graphics_->scaleX() > 0 ? 1 : -1);
    if (state == ANIMAL_STATE::WORKING)
        work();
    else
        graphics_->setAnimation(state == ANIMAL_STATE::READY ? "ready" : "starving");
    sortByDepth();
}

void Animal::work()
{
    engine::SkeletonNode* skeleton = graphics_->getSkeleton();
    // Without a skeleton nothing is scheduled, and the animal stays still until the next setState.
    if (!skeleton)
        return;
    if (random::real() <= kShareOfWalks)
        return walk();
    graphics_->setAnimation("working_2");
    skeleton->setCompletionListener([this](const std::string&) { setState(ANIMAL_STATE::WORKING); });
}

void Animal::walk()
{
    graphics_->setAnimation("working_1");
    const Vec2 step = stepIntoPen(graphics_->position());
    // Positive when the animal looks right, whichever way it was drawn.
    const float facing =
        graphics_->getCurrentDesc()->targetPath == kHenSkeleton ? graphics_->scaleX() : -graphics_->scaleX();
    std::vector<engine::Action> steps;
    if (step.x * facing < 0)
        steps.push_back(act::scaleTo(0.2f, {-graphics_->scaleX(), 1}));
    // The time grows with the square of the distance: (100, 50) takes 12500 / 1000 = 12.5, while
    // very short steps take 0.3.
    steps.push_back(act::moveBy(std::max(0.3f, (step.x * step.x + step.y * step.y) / 1000), step));
    steps.push_back(act::call([this] { setState(ANIMAL_STATE::WORKING); }));
    graphics_->runAction(act::sequence(std::move(steps)), kStepTag);
    graphics_->timers().eachFrame(kDepthTimer, [this](float) { sortByDepth(); });
}

void Animal::halt()
{
    graphics_->stopActions(kStepTag);
    graphics_->timers().cancel(kDepthTimer);
    if (engine::SkeletonNode* skeleton = graphics_->getSkeleton())
        skeleton->setCompletionListener({});
}

void Animal::sortByDepth()
{
    // A lower place gets a higher order: y 18 gives 982, y 238 gives 762.
    graphics_->setZOrder(static_cast<int>(1000 - graphics_->position().y));
}

void Animal::OnAnimalProgressMenuOpened()
{
    halt();
    graphics_->setAnimation("working_2");
    graphics_->runAction(act::after(random::real(10, 20), [this] { setState(ANIMAL_STATE::WORKING); }), kStepTag);
}

} // namespace verdalune::display
