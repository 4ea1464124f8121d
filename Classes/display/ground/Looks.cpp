/*
 * Maps the state of a field, tree or factory to a descriptor and, for most looks, an animation.
 * The functions keep nothing themselves: the caller passes the state, and the look is set on the
 * building. showCrop also gives the time at which its look runs out, so that the caller can know
 * when to ask again.
 */
#include "display/ground/Looks.h"

#include "display/ground/Services.h"

namespace verdalune::display {

using namespace ground_services;

namespace {

void show(GroundBuilding& building, const data::AssetDescriptor& descriptor, const std::string& animation = "working")
{
    building.setCurrentDesc(descriptor);
    building.setAnimation(animation);
}

} // namespace

// Growth has two looks, split at a third of the grow time. For a start at 1000, a growTime of 90
// and a decayTime of 50, the bare bed lasts until 1030, the unripe crop until 1090 and the ripe
// one until 1140. Withered and empty fields have no end and give nullopt.
std::optional<std::int64_t> showCrop(GroundBuilding& field, const data::GdCrop& crop, std::int64_t startTime,
                                     GardenState state)
{
    const std::int64_t sproutTime = startTime + crop.growTime / 3;
    const std::int64_t ripeTime = startTime + crop.growTime;
    switch (state) {
    case GardenState::GROWING:
        // The clock picks between the two growing looks, as both share one state.
        if (now() < sproutTime) {
            field.setCurrentDesc(catalogue().getRisedGardenDescriptor());
            return sproutTime;
        }
        show(field, crop.unripeDescriptor);
        return ripeTime;
    case GardenState::RIPE: show(field, crop.ripeDescriptor); return ripeTime + crop.decayTime;
    case GardenState::WITHERED: show(field, crop.decayedDescriptor); break;
    case GardenState::EMPTY: field.setCurrentDesc(field.item->descriptor); break;
    }
    return std::nullopt;
}

// Any state but BARE and RIPE shows the unripe fruit. A tree without a fruit in the catalogue
// keeps the look it had.
void showTree(GroundBuilding& tree, TreeState state)
{
    if (state == TreeState::BARE)
        tree.setCurrentDesc(tree.item->descriptor);
    else if (const data::GdFruit* fruit = catalogue().getTreeFruit(tree.item->id))
        show(tree, state == TreeState::RIPE ? fruit->ripeDescriptor : fruit->unripeDescriptor);
}

// A finished but unclaimed factory still wears the construction descriptor and differs only in its
// animation.
void showFactory(GroundBuilding& factory, BUILDING_STATE state)
{
    switch (state) {
    case BUILDING_STATE::UNDER_CONSTRUCTION: return show(factory, catalogue().getUnderConstructionDescriptor());
    case BUILDING_STATE::UNCLAIMED: return show(factory, catalogue().getUnderConstructionDescriptor(), "ready");
    case BUILDING_STATE::IDLE: return show(factory, factory.item->descriptor, "idle");
    case BUILDING_STATE::WORKING: return show(factory, factory.item->descriptor);
    }
}

} // namespace verdalune::display
