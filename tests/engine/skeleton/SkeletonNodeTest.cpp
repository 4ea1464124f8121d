/*
 * Loads skeletons from JSON and atlas files and checks how their bones, slots and animation tracks
 * move over time. The fixture puts one small arm into the scene; most tests set animations on it,
 * step the stage and compare its bounding box with a rectangle worked out by hand. Other tests
 * cover completion reports, the skeletons of the content pack and files that must be refused.
 */
#include "engine/skeleton/SkeletonNode.h"

#include "engine/storage/Files.h"
#include "support/StageTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// An arm of 128 by 20 whose shoulder is 10 above the origin.
constexpr const char* kAtlas = "arm = particles/ray.png\nfist = particles/star.png\n";
// The test of corrupt skeletons replaces pieces of this text, taking the first match of each. An
// edit here has to keep those pieces findable, because replacing at a position that was not found
// throws.
constexpr const char* kArm = R"({
    "bones": [{"name": "root"}, {"name": "shoulder", "parent": "root", "y": 10}],
    "slots": [{"name": "limb", "bone": "shoulder", "attachment": "arm"}],
    "attachments": {"arm": {"x": 64}},
    "animations": {
        "turn": {"bones": {"shoulder": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 360}]}}},
        "walk": {"bones": {"root": {"translate": [{"time": 0, "curve": "stepped"},
                                                  {"time": 1, "x": 100, "curve": [1, 0, 1, 0]},
                                                  {"time": 2, "x": 2100}]}}},
        "punch": {"bones": {"shoulder": {"scale": [{"time": 0, "x": 2}]}},
                  "slots": {"limb": {"attachment": [{"time": 0.5, "name": "fist"}, {"time": 1, "name": null}],
                                     "color": [{"time": 0, "color": "ff0000ff"}, {"time": 1, "color": "0000ffff"}]}}}
    }})";

// Comparing the corner and the centre, each to within 1 unit, pins down the size as well as the
// position.
MATCHER_P(IsAbout, box, "")
{
    return arg.origin().distanceTo(box.origin()) < 1 && arg.centre().distanceTo(box.centre()) < 1;
}

class SkeletonNodeTest : public support::StageTest
{
protected:
    SkeletonNode* load(const std::string& json, const std::string& atlas = kAtlas)
    {
        // A new number for each call keeps a load from meeting the files of an earlier one.
        const std::string stem = files::writableFolder() + "skeleton" + std::to_string(++loads);
        files::write(stem + ".json", json);
        files::write(stem + ".txt", atlas);
        return SkeletonNode::fromFiles(stem + ".json", stem + ".txt");
    }

    // Has to stand before arm, whose initializer calls load and counts this up.
    int loads = 0;
    SkeletonNode& arm = *scene.addChild(load(kArm));
    std::vector<std::string> completed;
};

TEST_F(SkeletonNodeTest, BonesFollowTheirKeysAndCurvesOnBothTracks)
{
    EXPECT_THAT(arm.cascadeBox(), IsAbout(Rect(0, 0, 128, 20)));
    // The two animations move different bones, the shoulder and the root, so both must show at the
    // same time.
    arm.setAnimation(1, "turn", Playback::LOOP);
    arm.setAnimation(0, "walk", Playback::ONCE);
    // An unknown name has to leave the walk on this track running, as the positions below show.
    arm.setAnimation(0, "no such animation", Playback::LOOP);

    stage.step(0.25f);
    // A quarter of the turn is 90 degrees, so the arm points straight up from its shoulder at (0,
    // 10). The stepped key still holds the root at 0.
    EXPECT_THAT(arm.boundingBox(), IsAbout(Rect(-10, 10, 20, 128)));
    stage.step(1.625f); // Seven eighths of the time are one eighth of the way on this curve.
    arm.setAnimation(1, "turn", Playback::LOOP);
    // The time is 1.875 s, so x is 100 + 2000 / 8 = 350. Setting the turn again restarts it at
    // angle 0 and shows at once, without another step.
    EXPECT_THAT(arm.boundingBox(), IsAbout(Rect(350, 0, 128, 20)));
    stage.step(5);
    // The walk has ended and holds its last key, while the turn has made five whole rounds.
    EXPECT_THAT(arm.boundingBox(), IsAbout(Rect(2100, 0, 128, 20)));
}

TEST_F(SkeletonNodeTest, SlotsSwapPicturesAndTakeTheCascadedTint)
{
    scene.setCascadeColor(true);
    scene.setColor({255, 255, 0});
    arm.setAnimation(0, "punch", Playback::ONCE);
    EXPECT_THAT(arm.boundingBox(), IsAbout(Rect(0, 0, 256, 20)));

    stage.step(0.5f);
    // The fist has no offset and is centred on the shoulder. Its picture of 40 by 40 is doubled in
    // width by the scale key.
    EXPECT_THAT(arm.boundingBox(), IsAbout(Rect(-40, -10, 80, 40)));
    // Halfway from red to blue both channels are at 128. The yellow tint of the scene then removes
    // the blue.
    EXPECT_EQ(stage.drawList().vertices().at(0).color, (Color{128, 0, 0}));
    stage.step(0.5f);
    // The key with a null name empties the slot.
    EXPECT_EQ(stage.drawList().quadCount(), 0u);

    arm.setAnimation(0, "turn", Playback::LOOP);
    // The turn has no keys for scale or slots, so both must fall back to their setup values
    // instead of keeping what the punch left.
    EXPECT_THAT(arm.boundingBox(), IsAbout(Rect(0, 0, 128, 20)));
}

TEST_F(SkeletonNodeTest, IsDrawnWhenAnAnimationCarriesItOntoTheScreen)
{
    arm.setPosition({-2000, 300});
    arm.setAnimation(0, "walk", Playback::ONCE);
    EXPECT_EQ(stage.drawList().quadCount(), 0u);
    // The walk ends at 2100, which puts the arm at x = -2000 + 2100 = 100. The draw before it
    // found the node off screen, and the animation has to overrule that.
    stage.step(2);
    EXPECT_EQ(stage.drawList().quadCount(), 1u);
}

TEST_F(SkeletonNodeTest, PlaysItsQueueAndReportsEveryEndEvenWhileHidden)
{
    arm.setVisible(false);
    arm.setCompletionListener([this](const std::string& name) { completed.push_back(name); });
    arm.setAnimation(1, "punch", Playback::ONCE);
    arm.queueAnimation(1, "turn", Playback::LOOP);
    stage.wait(3.5f);
    // The punch ends at 1 s and the turn completes at 2 and 3 s. Queued at 3.5 s, the walk waits
    // for the third round to end at 4 s and finishes at 6 s, long before the wait is over.
    arm.queueAnimation(1, "walk", Playback::ONCE);
    stage.wait(6);

    EXPECT_THAT(completed, ElementsAre("punch", "turn", "turn", "turn", "walk"));
    EXPECT_EQ(arm.animation(1), "walk");
}

TEST_F(SkeletonNodeTest, TheListenerMayStartAnotherAnimationReplaceItselfAndRemoveTheNode)
{
    const WeakRef<SkeletonNode> node = &arm;
    arm.setAnimation(0, "turn", Playback::LOOP);
    arm.setCompletionListener([this](const std::string& first) {
        // The running listener replaces itself and then still uses its capture and its argument,
        // so both have to last until it returns.
        arm.setCompletionListener([this](const std::string& second) {
            arm.removeFromParent();
            completed.push_back(second);
        });
        arm.setAnimation(0, "punch", Playback::LOOP);
        completed.push_back(first);
    });

    // The turn ends at 1 s and the punch at 2 s, when the node is removed. A looping punch that
    // went on would report again at 3 s.
    stage.wait(4);
    EXPECT_THAT(completed, ElementsAre("turn", "punch"));
    EXPECT_EQ(node.get(), nullptr);
}

TEST_F(SkeletonNodeTest, EverySkeletonOfTheContentPackLoads)
{
    // The atlas beside "x.json" goes by one of several names.
    for (const auto& file : std::filesystem::recursive_directory_iterator(support::assetsFolder())) {
        const std::string atlas = file.path();
        // The order matters: "x.atlas.txt" also ends with "atlas.txt", and cutting off the shorter
        // ending would leave "x." and look for "x..json".
        for (const std::string_view ending : {".atlas.txt", "atlas.txt", "txt.atlas", ".atlas"}) {
            if (!atlas.ends_with(ending))
                continue;
            scene.addChild(SkeletonNode::fromFiles(atlas.substr(0, atlas.size() - ending.size()) + ".json", atlas));
            break;
        }
    }
    // The fixture's arm is already one child, so more than one means that the search found
    // something.
    EXPECT_GT(scene.children().size(), 1u);
    EXPECT_THAT(stage.takeErrors(), testing::IsEmpty());
}

TEST_F(SkeletonNodeTest, ACorruptSkeletonLogsItsPathAndGivesNull)
{
    // Each pair plants one fault: broken nesting, a bone that is its own parent, text for a
    // number, a number for a bone, an unknown picture, times running backwards, half a curve and a
    // colour that is not hexadecimal.
    const std::pair<std::string, std::string> faults[] = {
        {"}}", "}"},
        {R"("parent": "root")", R"("parent": "shoulder")"},
        {R"("y": 10)", R"("y": "ten")"},
        {R"({"name": "root"})", "7"},
        {R"("name": "fist")", R"("name": "foot")"},
        {R"("time": 2)", R"("time": 0.5)"},
        {"[1, 0, 1, 0]", "[1, 0]"},
        {"ff0000ff", "red"},
    };
    for (const auto& [good, bad] : faults) {
        std::string json = kArm;
        EXPECT_EQ(load(json.replace(json.find(good), good.size(), bad)), nullptr) << bad;
        EXPECT_THAT(stage.takeErrors(), ElementsAre(HasSubstr(".json"))) << bad;
    }
    EXPECT_EQ(load(kArm, "arm = missing.png"), nullptr);
    EXPECT_EQ(SkeletonNode::fromFiles("missing.json", "missing.txt"), nullptr);
    // A missing picture and a missing skeleton file log one error each.
    EXPECT_EQ(stage.takeErrors().size(), 2u);
}

} // namespace
} // namespace engine
