/*
 * Exercises the scene graph on a test stage: geometry, entering and leaving, timers, actions and
 * the change of scenes. Time moves only when a test steps or waits, so it can state exactly what
 * has happened by a given moment. Order is checked by letting callbacks append lines to a story,
 * which is then compared as a whole. The last test checks how the design size and the viewport
 * follow from the window.
 */
#include "engine/base/MainThread.h"
#include "engine/scene/Layer.h"
#include "support/StageTest.h"

namespace engine {
namespace {

using NodeTest = support::StageTest;
using Story = std::vector<std::string>;

// A fresh node is anchored at its lower-left corner, so the box is the area it covers in its
// parent.
Node* addBox(Node& parent, Rect box)
{
    Node* node = parent.add<Node>();
    node->setPosition(box.origin());
    node->setSize(box.size());
    return node;
}

TEST_F(NodeTest, TheCascadeBoxCoversVisibleContentInScreenSpaceEvenOnADetachedMirroredTree)
{
    Node* root = create<Node>();
    root->setPosition({100, 50});
    EXPECT_EQ(root->cascadeBox(), Rect());

    addBox(*root, {10, 10, 20, 20});
    // A box without width and a hidden box must not widen the result.
    addBox(*root, {500, 500, 0, 20});
    addBox(*root, {300, 300, 20, 20})->setVisible(false);
    // The inner box of 900 units is clipped to its parent of 10, so it adds nothing beyond x =
    // 150.
    addBox(*addBox(*root, {40, 0, 10, 10}), {0, 0, 900, 900})->parent()->setClipsChildren(true);
    root->setVisible(false);
    // The root is itself hidden, and that does not count against it. Its boxes span x 110 to 150
    // and y 50 to 80.
    EXPECT_EQ(root->cascadeBox(), Rect(110, 50, 40, 30));

    root->setScale(-1, 2);
    // Mirroring turns the local range 10 to 50 into x 100 - 50 = 50 to 90, and doubling makes y
    // run from 50 to 110. The box still has a positive width.
    EXPECT_EQ(root->cascadeBox(), Rect(50, 50, 40, 60));
    EXPECT_EQ(root->toLocal({90, 70}), Vec2(10, 10));
}

TEST_F(NodeTest, ChildrenHangFromTheCornerAndTurnClockwiseAboutTheAnchor)
{
    Node* parent = addBox(scene, {100, 100, 40, 20});
    parent->setAnchor({0.5f, 0.5f});
    Node* child = parent->add<Node>();
    // The anchor lies at (100, 100), in the middle of 40 by 20, so the corner is at (80, 90). A
    // clockwise quarter turn takes its offset (-20, -10) to (-10, 20), which gives (90, 120).
    EXPECT_EQ(child->worldPosition(), Vec2(80, 90));

    parent->setRotation(90);
    EXPECT_LT(child->worldPosition().distanceTo({90, 120}), 0.01f);
}

TEST_F(NodeTest, SkewShearsEachAxisAlongTheOther)
{
    Node* node = addBox(scene, {0, 0, 100, 100});
    node->setSkew({45, 0});
    // The tangent of 45 degrees is 1, so a point 100 up moves 100 to the right. The box grows from
    // 100 to 200 in width.
    EXPECT_LT(node->toWorld({0, 100}).distanceTo({100, 100}), 0.01f);
    EXPECT_NEAR(node->cascadeBox().width, 200, 0.01f);

    node->setSkew({0, 45});
    EXPECT_LT(node->toWorld({100, 0}).distanceTo({100, 100}), 0.01f);
    EXPECT_LT(node->toLocal({100, 100}).distanceTo({100, 0}), 0.01f);
}

/// Tells when it enters and whether its child has entered by then.
class Credits : public Node
{
public:
    // The child is added here so that both callbacks below find it at index 0.
    explicit Credits(std::vector<std::string>& story) : story_(story) { add<Node>(); }

private:
    // The order is parent, children, parent: onEnter runs before the child is running and
    // onEntered after it.
    void onEnter() override { story_.push_back(children()[0]->isRunning() ? "enters late" : "enters"); }
    void onEntered() override { story_.push_back(children()[0]->isRunning() ? "has entered" : "has entered early"); }

    std::vector<std::string>& story_;
};

TEST_F(NodeTest, ANodeAddedToTheRunningSceneEntersAtOnceAndAgainWhenItMoves)
{
    Story story;
    Node* credits = scene.add<Credits>(story);
    EXPECT_EQ(story, (Story{"enters", "has entered"}));
    credits->moveToParent(*scene.add<Node>());
    EXPECT_EQ(story, (Story{"enters", "has entered", "enters", "has entered"}));
}

TEST_F(NodeTest, ARemovedNodeLivesToTheEndOfTheFrameAndStopsWhileAMovedOneGoesOn)
{
    int removedTicks = 0;
    int movedTicks = 0;
    // The weak reference turns false when the node is destroyed, which shows when that happens
    // without prolonging its life.
    const WeakRef<Node> removed = scene.add<Node>();
    Node* moved = scene.add<Node>();
    removed->timers().every("tick", 1, [&] { ++removedTicks; });
    moved->timers().every("tick", 1, [&] { ++movedTicks; });
    stage.wait(1);

    removed->removeFromParent();
    moved->moveToParent(*scene.add<Node>());
    EXPECT_TRUE(removed);
    stage.wait(2);
    EXPECT_FALSE(removed);
    EXPECT_EQ(removedTicks, 1);
    // One tick came before the move and two after it, so changing the parent neither stops the
    // timer nor loses time.
    EXPECT_EQ(movedTicks, 3);
}

TEST_F(NodeTest, TimersDoNotDoubleMayCancelThemselvesAndAllGoAtOnceWhileActionsStay)
{
    Node* node = scene.add<Node>();
    node->setVisible(false);
    int ticks = 0;
    const auto tick = [&] {
        if (++ticks == 2)
            node->timers().cancel("tick");
    };
    node->timers().every("tick", 1, tick);
    stage.wait(0.5f);
    // Scheduling the same name again keeps the half second already passed. A restarted timer would
    // show 0 ticks at 1 s and a doubled one 2.
    node->timers().every("tick", 1, tick);
    stage.wait(0.5f);
    EXPECT_EQ(ticks, 1);
    stage.wait(5);
    EXPECT_EQ(ticks, 2);

    // The timer and the action start together, but unscheduleAll removes only the timer. The
    // action still covers its 10 units, even on a hidden node.
    node->timers().every("tick", 1, tick);
    node->runAction(act::moveBy(1, {10, 0}));
    Director::instance().scheduler().unscheduleAll();
    stage.wait(2);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(node->position(), Vec2(10, 0));
}

TEST_F(NodeTest, AFrameRunsPostedWorkThenActionsThenUpdatesByPriority)
{
    Story story;
    // The returned callable accepts any arguments, so one helper serves timers, actions and posted
    // work.
    const auto tell = [&](const char* line) { return [&story, line](auto...) { story.push_back(line); }; };
    // The entries are registered out of order on purpose: the higher priority number runs later,
    // and the work posted last runs first.
    scene.timers().eachFrame("log", tell("late update"), 10000);
    scene.timers().eachFrame("game", tell("update"));
    scene.runAction(act::call(tell("action")));
    postToMainThread(tell("posted"));
    stage.step();
    EXPECT_EQ(story, (Story{"posted", "action", "update", "late update"}));
}

TEST_F(NodeTest, ATimerMayDestroyItsOwnerAndWithItTheOwnersOtherTimers)
{
    auto timers = std::make_unique<Timers>();
    // Both timers fall due in the same frame. The first destroys the object that owns them, after
    // which the second must neither run nor stay scheduled.
    timers->every("first", 1, [&] { timers.reset(); });
    timers->every("second", 1, [] { ADD_FAILURE(); });
    stage.wait(2);
    EXPECT_FALSE(timers);
    EXPECT_EQ(Director::instance().scheduler().scheduledCount(), 0U);
}

/// Does something each time it enters.
class Arrival : public Scene
{
public:
    explicit Arrival(std::function<void(Node&)> deed) : deed_(std::move(deed)) {}

private:
    void onEnter() override { deed_(*this); }

    std::function<void(Node&)> deed_;
};

TEST_F(NodeTest, AnEnteringNodeMayRemoveASiblingOrAskForTheNextScene)
{
    // The reference held by the lambda keeps this scene alive until it is shown; the weak one only
    // watches it.
    const WeakRef<Scene> last = create<Scene>();
    const Ref<Scene> first = create<Arrival>([next = Ref(last.get())](Node&) { Director::instance().runScene(next); });
    // This child removes itself and its sibling while the scene is still entering its children, so
    // the sibling must be skipped.
    first->add<Arrival>([](Node& self) { self.parent()->removeAllChildren(); });
    first->add<Arrival>([](Node&) { ADD_FAILURE(); });
    Director::instance().runScene(first);
    stage.step();
    // The scene asked for during entering waits for the next step, so the first one is still
    // current here.
    EXPECT_EQ(&stage.scene(), first);
    EXPECT_TRUE(first->children().empty());
    stage.step();
    EXPECT_EQ(&stage.scene(), last);
}

class TellingScene : public Scene
{
public:
    TellingScene(Story& story, std::string name) : story_(story) { setName(std::move(name)); }
    ~TellingScene() override { story_.push_back(name() + " dies"); }

private:
    void onEnter() override
    {
        // On entering, the scene must already be the running one, and a node added to it must run
        // at once.
        const bool isCurrent = Director::instance().runningScene() == this && add<Node>()->isRunning();
        story_.push_back(name() + (isCurrent ? " enters" : " enters too early"));
    }
    void onExit() override { story_.push_back(name() + " exits"); }

    Story& story_;
};

TEST_F(NodeTest, TheOldSceneIsGoneBeforeTheNewOneEntersInTheNextFrame)
{
    Story story;
    Director::instance().runScene(create<TellingScene>(story, "old"));
    stage.step();
    Director::instance().runScene(create<TellingScene>(story, "new"));
    // runScene only notes the request. The old scene is left alone until the next step.
    EXPECT_EQ(story, Story{"old enters"});
    stage.step();
    EXPECT_EQ(story, (Story{"old enters", "old exits", "old dies", "new enters"}));
    // The new scene still refers to the local story and writes to it when it exits and dies, so it
    // has to go first.
    stage.showEmptyScene();
}

TEST(DirectorTest, TheDesignWidthIsTheAspectTimesTheHeightRoundedDown)
{
    const support::Stage stage({1920, 1080});
    // 1920 / 1080 * 640 is 1137.8, rounded down to 1137.
    EXPECT_EQ(Director::instance().designSize(), Size(1137, 640));
    EXPECT_EQ(GraphicsDevice::viewport({1137, 640}, {1920, 1080}), Rect(0, 0, 1920, 1080));
    // At full height the scale is 1080 / 640 = 1.6875. A width of 960 becomes 1620, and the
    // remaining 300 are split into two margins of 150. The rounding to 1137 above must not leave
    // such margins.
    EXPECT_EQ(GraphicsDevice::viewport({960, 640}, {1920, 1080}), Rect(150, 0, 1620, 1080));
}

} // namespace
} // namespace engine
