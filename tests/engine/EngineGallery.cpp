/*
 * Builds one crowded scene out of labels, a scrolled chat, edit boxes, skeletons and particle
 * effects, and saves a picture of it. The helpers add and place the nodes; the test then lets time
 * run so that animations and effects are under way, takes the picture, and checks that the chat is
 * clipped and that no errors were reported. The nodes share one scene and one player, so the order
 * of the calls decides what is drawn on top and where typing goes.
 */
#include "core/zqpersian.h"
#include "display/ParticleRendererNode.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/text/Label.h"
#include "engine/text/SystemLabel.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ScrollView.h"
#include "support/StageTest.h"

namespace engine {
namespace {

constexpr Color kGrass{104, 160, 62};
constexpr Color kInk{50, 50, 40};
constexpr const char* kGreeting = "به مزرعه‌ی گندم خوش آمدید! 125 سکه";
// Mixes Persian and Latin words, Persian digits and brackets, so both writing directions meet in
// one line, and is long enough to wrap in the chat.
constexpr const char* kChatLine =
    "سلام Ali! امروز ۱۲ تا نان (تازه) در مزرعه‌ی Green Farm پختیم و همه را "
    "به "
    "بازار "
    "بردیم.";
constexpr const char* kPanel = "ui/text_entry_back.png";

/// One picture of everything that the engine can draw, for the gallery.
class EngineGallery : public support::StageTest
{
protected:
    void showOutlined(TextNode& label, Vec2 position)
    {
        label.setPosition(position);
        label.setOutline(colors::kBlack, 2);
        label.setShadow(colors::kBlack, {0, -2});
    }

    ScrollView& showChat(const Rect& box)
    {
        ScrollView& view = *scene.add<ScrollView>(box.size());
        view.setPosition(box.origin());
        // The layer is twice the size of the view, so it would spill over the grass if the view
        // did not clip it.
        view.content().add<ColorLayer>(Color{255, 244, 214}, box.size() * 2);
        SystemLabel& text = *view.content().add<SystemLabel>(kChatLine, 26);
        // Ten units stay free on either side, matching the x position below.
        text.setWrapWidth(box.width - 20);
        text.setAlignment(TextAlign::RIGHT);
        text.setTextColor(kInk);
        text.setAnchor({0, 1});
        // The anchor is the top left corner, so the text begins 14 above the height of the box and
        // its first line is partly cut off.
        text.setPosition({10, box.height + 14});
        return view;
    }

    void showSkeleton(const std::string& name, const std::string& animation, Vec2 position)
    {
        const std::string folder = "files/animations/" + name;
        auto* node = scene.addChild(SkeletonNode::fromFiles(folder + "/skeleton.json", folder + "/skeleton.atlas.txt"));
        // A failed assertion leaves this helper alone, before the node is used; the test itself
        // goes on with the next call.
        ASSERT_TRUE(node && node->hasAnimation(animation)) << name;
        node->setAnimation(1, animation, Playback::LOOP);
        node->setPosition(position);
    }

    void typeInto(Size size, Vec2 position, const std::string& text)
    {
        EditBox& box = *scene.add<EditBox>(size, kPanel);
        box.setPosition(position);
        box.setTextColor(kInk);
        // The tap has to come before the typing, so that the text goes to this box and not to the
        // one filled before it.
        player.tap(box);
        player.type(text);
    }
};

TEST_F(EngineGallery, DrawsEveryKindOfNodeTogether)
{
    scene.add<ColorLayer>(kGrass);
    // The two Label nodes get the converted string, while SystemLabel is given the plain one.
    const std::string shaped = verdalune::core::zqpersian::ConvertToRepresentationFrom(kGreeting);
    showOutlined(*scene.add<Label>(shaped, "fonts/B Koodak.ttf", 32), {300, 580});
    showOutlined(*scene.add<Label>(shaped, "fonts/F_koodak.ttf", 17), {300, 530});
    showOutlined(*scene.add<SystemLabel>(kGreeting, 32), {850, 580});
    const Rect chat = showChat({60, 380, 330, 100}).cascadeBox();
    typeInto({250, 108}, {560, 430}, kChatLine);
    typeInto({250, 30}, {860, 430}, "دهکده‌ی سبز");

    showSkeleton("factory_bakery", "working", {160, 50});
    showSkeleton("animal_sheep", "working_1", {340, 60});
    auto& particles = *scene.add<verdalune::display::ParticleRendererNode>();
    particles.addEffectAndDesctorAfterTime("Flash Burst 1", {520, 170}, 0);
    particles.addEffectAndDesctorAfterTime("Product Pick up", {720, 170}, 0);
    particles.addEffectAndDesctorAfterTime("Level Up", {940, 170}, 0);
    // All three effects start together, so this single wait has to catch them while they are
    // visible.
    stage.wait(0.3f);

    stage.snap("engine/showcase");
    // Three units right of the chat there must be plain grass. The alpha is set to 255 so that the
    // comparison is about colour alone.
    EXPECT_EQ(stage.pixelAt({chat.maxX() + 3, chat.y + 3}).withAlpha(255), kGrass);
    EXPECT_THAT(stage.takeErrors(), testing::IsEmpty());
}

} // namespace
} // namespace engine
