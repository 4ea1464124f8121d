/*
 * Steps through the lines of a story quest's dialogue. StoryQuestStartedEvent copies the lines and
 * calls start(); each touch then moves index_ on, and showDialog() fades the box out, changes its
 * content and fades it in again. After the last line end() hides everything and sends
 * STORY_DIALOGS_FINISHED. Starting a new dialogue replaces one that is still running.
 */
#include "display/ui/quests/DialogPlayer.h"

#include "core/events/MenuMessages.h"
#include "core/events/QuestStateEvents.h"
#include "data/GameData.h"
#include "display/ui/kit/Dimmer.h"
#include "display/ui/kit/Text.h"
#include "gameplay/QuestRecords.h"

namespace verdalune::display::ui {
namespace {

constexpr int kDimmerOpacity = 200;
constexpr float kHolderY = 250;
constexpr float kBoxY = -80;
constexpr float kScreenMargin = 25;
constexpr float kPortraitWidth = 230;
constexpr float kPortraitOverlap = 50;
constexpr Size kTextMargins{120, 30};
constexpr int kLineBytes = 80;
constexpr float kFadeSeconds = 0.1f;

/// "bibi_happy" and "bibi_worried" are one speaker.
std::string speakerOf(const data::StoryQuestDialog& line)
{
    const std::vector<std::string> pieces = utils::StringUtils::split(line.character, "_");
    return pieces.empty() ? "" : pieces.front();
}

} // namespace

DialogPlayer::DialogPlayer(Node* parent) : holder_(parent->add<Node>())
{
    holder_->setName("story_dialog");
    holder_->setVisible(false);
    kit::dimmer(*holder_, kDimmerOpacity)->addTouchListener({.began = [this](const Touch& touch) {
        return onTouchBegan(touch);
    }});

    boxHolder_ = kit::group(*holder_, {0, kHolderY});
    box_ = kit::sprite(*boxHolder_, "ui/dialog_back.png");
    box_->setName("dialog_box");
    text_ = kit::label(*boxHolder_, "", kit::plain(23).withLineHeight(37));
    portrait_ = kit::place(*boxHolder_, create<Sprite>(), {0, kBoxY - box_->size().height / 2}, kit::kBottom);
    portrait_->setName("speaker");

    addListener<events::StoryQuestStartedEvent>([this](const auto& event) { onStoryQuestStarted(event.storyQuestId); });
}

DialogPlayer::~DialogPlayer()
{
    // The touch listener on the dimmer captures this player, so the nodes must leave the scene
    // with it; otherwise a later touch would call into a destroyed object.
    holder_->removeFromParent();
}

void DialogPlayer::onStoryQuestStarted(int storyQuestId)
{
    const data::StoryQuest* quest =
        storyQuestId == records::kNoStoryQuest ? nullptr : data::GameData::getInstance().getStoryQuest(storyQuestId);
    // No quest, or one that is not found, leaves an empty list, which start() still brings to an
    // end.
    lines_ = quest ? quest->dialogues : std::vector<data::StoryQuestDialog>{};
    start();
}

bool DialogPlayer::onTouchBegan(const Touch& touch)
{
    if (!isActive_ || !holder_->isShown())
        return false;
    // A wheel movement is taken but does not turn to the next line.
    if (touch.isWheel())
        return true;
    if (++index_ < lines_.size())
        showDialog();
    else
        end();
    return true;
}

void DialogPlayer::start()
{
    index_ = 0;
    isActive_ = !lines_.empty();
    holder_->setVisible(isActive_);
    // Also drops an end() still pending from an earlier dialogue without lines, which would
    // otherwise close this one.
    boxHolder_->stopAllActions();
    boxHolder_->setOpacity(0);
    if (isActive_)
        showDialog();
    else // The tutorial waits for the end even of a dialogue without lines.
        boxHolder_->runAction(act::after(kFadeSeconds, [this] { end(); }));
}

void DialogPlayer::end()
{
    // All state is settled before the event goes out, so a listener may start the next dialogue
    // from within it without having it undone here.
    isActive_ = false;
    boxHolder_->stopAllActions();
    holder_->setVisible(false);
    dispatchEvent(events::STORY_DIALOGS_FINISHED{});
}

void DialogPlayer::showDialog()
{
    boxHolder_->stopAllActions();
    // The line is changed while the box is invisible, so its jump from side to side is not seen.
    // index_ is read when the call runs; a touch during the fade stops it and starts over with the
    // following line.
    boxHolder_->runAction(act::sequence(
        {act::fadeOut(kFadeSeconds), act::call([this] { showLine(lines_[index_]); }), act::fadeIn(kFadeSeconds)}));
}

void DialogPlayer::showLine(const data::StoryQuestDialog& line)
{
    const bool onLeft = speakerOf(line) == speakerOf(lines_.front());
    // The sign that turns every horizontal offset towards the middle of the screen: 1 from the
    // left edge, -1 from the right.
    const float inward = onLeft ? 1 : -1;

    if (line.character.empty())
        portrait_->setPicture(nullptr);
    else
        portrait_->setFile("files/sprites/characters/" + line.character + ".png");
    portrait_->setScaleX(line.flip ? -inward : inward);

    // On a narrow screen the portrait and the box shrink together, so that the box ends a margin from the other edge.
    const Size box = box_->size();
    const float reach = kPortraitWidth - kPortraitOverlap + box.width;
    // For a box 800 wide, reach is 230 - 50 + 800 = 980. A screen 540 wide gives 490 / 980 = 0.5,
    // and a wide one is capped at 1. On the left the holder then sits at 25 + 0.5 * 115 = 82.5,
    // and the box ends at 82.5 + 0.5 * 865 = 515, which is 25 short of the edge.
    const float scale = std::min(1.f, (kit::screenWidth() - 2 * kScreenMargin) / reach);
    boxHolder_->setScale(scale);
    boxHolder_->setPositionX((onLeft ? 0 : kit::screenWidth()) + inward * (kScreenMargin + scale * kPortraitWidth / 2));

    // Mirrors the box picture for a speaker on the right. The text hangs beside the box in
    // boxHolder_, not inside it, so it stays readable.
    box_->setScaleX(inward);
    box_->setPosition({inward * (kPortraitWidth / 2 - kPortraitOverlap + box.width / 2), kBoxY});
    text_->setText(kit::withoutLeadingBreak(kit::wrapped(line.text, kLineBytes)));
    text_->setPosition(box_->position());
    kit::fitInto(*text_, {box.width - kTextMargins.width, box.height - kTextMargins.height});
}

} // namespace verdalune::display::ui
