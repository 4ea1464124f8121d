/*
 * Checks that a created object survives until the frame's objects are released, or longer while a
 * Ref holds it, and that a failed init gives null.
 */
#include "engine/base/Ref.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Thing : Object
{
    explicit Thing(bool buildsWell = true) : builds(buildsWell) {}
    bool init() const { return builds; }
    bool builds;
};

TEST(Ref, AnObjectLivesToTheEndOfTheFrameOrAsLongAsItIsHeld)
{
    const WeakRef<Thing> loose = create<Thing>();
    Ref<Thing> holder = create<Thing>();
    const WeakRef<Thing> held = holder.get();
    EXPECT_TRUE(loose);

    // Stands in for the end of a frame.
    releaseFrameObjects();
    EXPECT_FALSE(loose);
    EXPECT_TRUE(held);

    holder = nullptr;
    EXPECT_FALSE(held);
}

TEST(Ref, AFailedBuildGivesNull)
{
    EXPECT_EQ(create<Thing>(false), nullptr);
    releaseFrameObjects();
}

} // namespace
} // namespace engine
