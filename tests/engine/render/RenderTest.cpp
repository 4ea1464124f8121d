/*
 * Draws small scenes and checks them in two ways: by the colour of single pixels and by the number
 * of quads and draw calls in the draw list. The pictures are written to disk by the fixture, with
 * a red, a blue and several green thirds, so a pixel tells which part of a picture landed there.
 * Failed loads are checked through the errors that the stage collects.
 */
#include "engine/scene/NineSlice.h"
#include "engine/scene/SpriteBatch.h"
#include "engine/storage/Files.h"
#include "support/StageTest.h"

namespace engine {
namespace {

using namespace colors;

class RenderTest : public support::StageTest
{
protected:
    /// Writes a picture of 30 by 30 units whose colour depends on the third, counted from the top-left corner.
    static std::string writePicture(const std::string& name, const std::function<Color(int, int)>& colorOfThird)
    {
        // Two pixels make one unit, so a third is 20 pixels in the file and 10 units on the stage.
        // The pixels are appended row by row from the top.
        Screenshot image{60, 60};
        for (int y = 0; y < 60; ++y) {
            for (int x = 0; x < 60; ++x)
                image.pixels.push_back(colorOfThird(x / 20, y / 20));
        }
        const std::string path = files::writableFolder() + name;
        EXPECT_TRUE(image.savePng(path));
        return path;
    }

    // Puts the node's lower-left corner at the given point, so that the expected pixels can be
    // worked out by simple addition.
    template <class T>
    T* show(T* node, Vec2 corner)
    {
        node->setAnchor({0, 0});
        node->setPosition(corner);
        return scene.addChild(node);
    }

    /// Red in the top-left third, blue in the middle, green elsewhere.
    const std::string marked = writePicture("marked.png", [](int x, int y) {
        return x + y == 0 ? kRed : x == 1 && y == 1 ? kBlue : kGreen;
    });
};

TEST_F(RenderTest, SpritesAreUprightAndCanBeMirroredCutTiledAndGreyed)
{
    EXPECT_EQ(show(Sprite::fromFile(marked), {0, 0})->size(), Size(30, 30));
    show(Sprite::fromFile(marked), {100, 0})->setFlippedX(true);
    // The rectangle counts from the top-left corner of the picture, so this cuts out the red
    // third.
    show(Sprite::fromFile(marked), {200, 0})->setTextureRect({0, 0, 10, 10});
    show(Sprite::fromFile(marked), {300, 0})->tileOver({90, 90});
    show(Sprite::fromFile(marked), {400, 0})->setShader(&Shader::grey());

    // On the stage y grows upwards, so the top-left third of a picture at the origin covers x 0 to
    // 10 and y 20 to 30. Mirrored, it moves to the right edge, x 120 to 130.
    EXPECT_EQ(stage.pixelAt({5, 25}), kRed);
    EXPECT_EQ(stage.pixelAt({125, 25}), kRed);
    EXPECT_EQ(stage.pixelAt({205, 5}), kRed);
    EXPECT_EQ(stage.pixelAt({215, 5}), kBlack);
    // Three tiles of 30 units fit across. 75 units in is the middle of the third tile, where the
    // picture is blue.
    EXPECT_EQ(stage.pixelAt({375, 15}), kBlue);
    // Red counts for 0.299 in the usual grey weighting: 0.299 * 255 is about 76.
    EXPECT_EQ(stage.pixelAt({405, 25}), (Color{76, 76, 76}));
}

TEST_F(RenderTest, ANineSliceKeepsItsCornersAndSurvivesAnySize)
{
    show(NineSlice::fromFile(marked), {0, 0})->setSize({200, 100});
    show(NineSlice::fromFile(marked), {300, 0})->setSize({8, 100});
    show(NineSlice::fromFile(marked), {400, 0})->setSize({0, 100});

    EXPECT_EQ(stage.pixelAt({8, 92}), kRed);
    // Stretched as a whole, the picture would still be red here, as a third of 200 is about 67
    // units. Green shows that the corner kept its width of 10.
    EXPECT_EQ(stage.pixelAt({25, 92}), kGreen);
    EXPECT_EQ(stage.pixelAt({100, 50}), kBlue);
    // Two corners of 10 units do not fit into a width of 8, so they have to shrink. The left one
    // stays visible, and nothing is drawn past x = 308.
    EXPECT_EQ(stage.pixelAt({301, 95}), kRed);
    EXPECT_EQ(stage.pixelAt({309, 50}), kBlack);
    EXPECT_EQ(stage.pixelAt({400, 50}), kBlack);
}

TEST_F(RenderTest, TintAndOpacityCascadeApartAndLightAdds)
{
    Node* parent = scene.add<Node>();
    parent->setColor(kRed);
    parent->setOpacity(128);
    parent->add<ColorLayer>(kWhite, Size(10, 10));
    // Neither the tint nor the opacity of the parent reaches the child until its own switch is
    // turned on.
    EXPECT_EQ(stage.pixelAt({5, 5}), kWhite);
    parent->setCascadeColor(true);
    EXPECT_EQ(stage.pixelAt({5, 5}), kRed);
    parent->setCascadeOpacity(true);
    EXPECT_EQ(stage.pixelAt({5, 5}), (Color{128, 0, 0}));

    show(Sprite::fromFile(marked), {0, 0})->setBlend(Blend::ADDITIVE);
    // The sprite is green at this point, and adding (0, 255, 0) to the (128, 0, 0) below it gives
    // the sum.
    EXPECT_EQ(stage.pixelAt({5, 5}), (Color{128, 255, 0}));
}

TEST_F(RenderTest, NeighboursShareADrawCallAndWhatIsOffScreenOrClippedIsLeftOut)
{
    SpriteBatch* batch = scene.addChild(SpriteBatch::fromFile(marked));
    for (int i = 0; i < 10; ++i) {
        show(Sprite::fromFile(marked), {i * 500, 0});
        batch->addCopy({i * 500, 100});
    }
    // Only the copies at x = 0, 500 and 1000 are on screen, three sprites and three batch entries.
    // All use one picture, so a single draw call serves them.
    EXPECT_EQ(stage.drawList().quadCount(), 6U);
    EXPECT_EQ(stage.drawList().drawCalls(), 1U);

    Node* frame = show(create<Node>(), {100, 300});
    frame->setSize({50, 50});
    frame->setClipsChildren(true);
    frame->add<ColorLayer>(kBlue);
    // The frame spans x 100 to 150, so the two points lie just inside and just outside its edge.
    EXPECT_EQ(stage.pixelAt({149, 349}), kBlue);
    EXPECT_EQ(stage.pixelAt({151, 349}), kBlack);
}

TEST_F(RenderTest, ABranchPassedOverOffScreenIsDrawnAgainOnceAnythingInItChanges)
{
    // Each case builds a branch that lies wholly off screen, draws it once, so that it is known to lie there, and then
    // changes one thing in it that brings a single picture on screen.
    struct Branch
    {
        Node* group;
        Node* inner;
        Sprite* sprite;
    };
    const std::vector<std::pair<std::string, std::function<void(Branch&)>>> changes = {
        {"a sprite moves",
         [](Branch& branch) {
             branch.sprite->setPosition({-1490, 10});
         }},
        {"a sprite grows",
         [](Branch& branch) {
             // The sprite sits at x = 1600 and grows to both sides, so its left edge comes to 1600
             // - 1000 = 600. However often the picture repeats, it stays one quad.
             branch.sprite->tileOver({2000, 30});
         }},
        {"the group moves",
         [](Branch& branch) {
             branch.group->setPosition({0, 0});
         }},
        {"the group's parent shrinks", [](Branch& branch) { branch.group->parent()->setScale(0.2f); }},
        {"a child is added",
         [this](Branch& branch) {
             Sprite* added = Sprite::fromFile(marked);
             added->setPosition({-1490, 10});
             branch.inner->addChild(added);
         }},
        {"an empty sprite gets a picture",
         [this](Branch& branch) {
             Sprite* empty = branch.inner->add<Sprite>();
             empty->setPosition({-1490, 10});
             // Drawing while the sprite is still empty lets the branch be judged without it, so
             // setting the picture has to undo that judgement.
             stage.drawList();
             empty->setFile(marked);
         }},
        {"a hidden child that moved meanwhile is shown",
         [this](Branch& branch) {
             // The move happens while the child is hidden, with a draw before and after it. The
             // change must not be forgotten by the time the child is shown again.
             branch.inner->setVisible(false);
             stage.drawList();
             branch.sprite->setPosition({-1490, 10});
             stage.drawList();
             branch.inner->setVisible(true);
         }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        scene.removeAllChildren();
        Node* holder = scene.add<Node>();
        Branch branch{holder->add<Node>(), nullptr, nullptr};
        // The sprite starts at x = 1500 + 100 = 1600. Moving it to -1490 brings it to 10, and
        // shrinking the holder to 0.2 brings it to 320.
        branch.group->setPosition({1500, 0});
        branch.inner = branch.group->add<Node>();
        branch.sprite = branch.inner->addChild(Sprite::fromFile(marked));
        branch.sprite->setPosition({100, 10});
        ASSERT_EQ(stage.drawList().quadCount(), 0U);
        // The second draw can rely on what the first one found out about the branch, and it must
        // come to the same result.
        ASSERT_EQ(stage.drawList().quadCount(), 0U);

        change(branch);
        EXPECT_EQ(stage.drawList().quadCount(), 1U);
    }
}

TEST_F(RenderTest, AMissingOrCorruptPictureNamesItsPathAndGivesNull)
{
    const std::string cut = files::writableFolder() + "cut.png";
    // Sixty bytes keep the PNG signature and the header chunk, 33 bytes together, but cut off what
    // follows. The size can still be read while the picture cannot.
    files::write(cut, files::read(marked)->substr(0, 60));
    EXPECT_EQ(Sprite::fromFile("no such.png"), nullptr);
    EXPECT_EQ(Sprite::fromFile(cut), nullptr);
    EXPECT_THAT(stage.takeErrors(), testing::ElementsAre(testing::HasSubstr("no such.png"), testing::HasSubstr(cut)));
}

TEST_F(RenderTest, ASheetNamesItsFramesAndAnUnknownFrameGivesNull)
{
    const std::string sheet = files::writableFolder() + "leaves.plist";
    // The sheet maps a frame name to the path of a picture.
    files::write(sheet, "<plist><dict><key>leaf</key><string>" + marked + "</string></dict></plist>");
    ASSERT_TRUE(pictures::loadSheet(sheet));
    EXPECT_EQ(show(Sprite::fromFrame("leaf"), {0, 0})->size(), Size(30, 30));
    EXPECT_EQ(stage.pixelAt({5, 25}), kRed);
    EXPECT_EQ(Sprite::fromFrame("no such leaf"), nullptr);

    // The plist is left unclosed, so loading must fail and log the path of the sheet.
    files::write(sheet, "<plist><dict>");
    EXPECT_FALSE(pictures::loadSheet(sheet));
    EXPECT_THAT(stage.takeErrors(),
                testing::ElementsAre(testing::HasSubstr("no such leaf"), testing::HasSubstr("leaves.plist")));
}

} // namespace
} // namespace engine
