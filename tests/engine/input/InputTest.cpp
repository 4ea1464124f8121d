/*
 * Checks which touch listeners are asked, in what order, and what they hear afterwards. A listener
 * that returns true when a touch begins claims it and is told how it ends, unless it is removed
 * first. The tests record the calls as a story of names and compare it with the expected one.
 */
#include "support/StageTest.h"

namespace engine {
namespace {

using Story = std::vector<std::string>;

class InputTest : public support::StageTest
{
protected:
    Node* listen(Node* node, const std::string& name, bool swallows = false)
    {
        const auto tell = [this, name](const char* what) {
            // The line is captured by value, because the callback runs long after listen has
            // returned.
            return [this, line = name + what](const Touch&) {
                story.push_back(line);
                return true;
            };
        };
        node->addTouchListener({tell(""), nullptr, tell(" ends"), tell(" is cancelled"), swallows});
        return node;
    }

    Story story;
};

TEST_F(InputTest, ListenersAreAskedFrontToBackHiddenOrNotUntilOneSwallows)
{
    // Added first, so it lies behind the menu, whose backdrop swallows the touch before it gets
    // here.
    listen(scene.add<Node>(), "never asked");
    Node* menu = listen(listen(scene.add<Node>(), "menu"), "menu again");
    listen(menu->add<Node>(), "older child");
    listen(menu->add<Node>(), "newer child")->setVisible(false);
    // The order of -1 puts the backdrop behind its parent, so it is asked after the menu's own two
    // listeners.
    listen(menu->addChild(create<Node>(), -1), "backdrop", true);

    player.press({10, 10});
    EXPECT_EQ(story, (Story{"newer child", "older child", "menu", "menu again", "backdrop"}));
    story.clear();
    player.interrupt();
    EXPECT_THAT(story, testing::AllOf(testing::SizeIs(5), testing::Each(testing::EndsWith("cancelled"))));
}

TEST_F(InputTest, AClaimerGetsTheEndAfterHidingButNotAfterRemoval)
{
    Node* hides = listen(scene.add<Node>(), "hides");
    Node* removed = listen(scene.add<Node>(), "removed");
    // Added last and so asked first. It claims the touch without swallowing it, and the two nodes
    // behind it hear of it too.
    Node* front = scene.add<Node>();
    front->addTouchListener({.began = [](const Touch&) { return true; },
                             .ended =
                                 [&](const Touch& touch) {
                                     EXPECT_EQ(touch.startLocation(), Vec2(10, 10));
                                     // The view counts y downwards from the top: 640 - 100 = 540.
                                     // The start location remains where the press was.
                                     EXPECT_EQ(touch.locationInView(), Vec2(200, 540));
                                     front->removeFromParent();
                                     // This happens while the end is being delivered, so "removed"
                                     // must drop out of the round still in progress.
                                     removed->removeFromParent();
                                 },
                             .swallows = false});
    player.press({10, 10});
    hides->setVisible(false);
    player.moveTo({200, 100});
    player.release();
    EXPECT_EQ(story, (Story{"removed", "hides", "hides ends"}));
}

TEST_F(InputTest, TheWheelIsAPinchThatNeverEndsInATap)
{
    std::vector<Ref<const Touch>> fingers;
    float zoom = 1;
    listen(&scene, "farm");
    // The touches are held by Ref because they are read again after this callback. The wheel has
    // to begin two of them before one moves, as the zoom compares their distance now with their
    // distance before.
    scene.addTouchListener({.began = [&](const Touch& touch) { return fingers.emplace_back(&touch)->isWheel(); },
                            .moved =
                                [&](const Touch&) {
                                    zoom *= fingers[0]->location().distanceTo(fingers[1]->location()) /
                                            fingers[0]->previousLocation().distanceTo(fingers[1]->previousLocation());
                                }});
    Director::instance().input().wheelTurned({300, 200}, 1.25f);
    EXPECT_NEAR(zoom, 1.25f, 0.001f);
    EXPECT_THAT(story, testing::Not(testing::Contains("farm ends")));
}

} // namespace
} // namespace engine
