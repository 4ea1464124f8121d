/*
 * Edits a text at its end and shows it in a clipped field with a blinking caret. Typed input goes
 * through `edit` to `setText`, which filters, cuts and stores it; `refresh` then derives the
 * label, its position and the caret from the stored state. `init` must come before the setters,
 * since it creates the nodes that `refresh` uses. Updates are scheduled by `focus` and stopped by
 * `releaseFocus`.
 */
#include "engine/widgets/EditBox.h"

#include "engine/scene/Director.h"
#include "engine/text/SystemLabel.h"
#include "engine/text/TextLines.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr float kDefaultFontSize = 20;
constexpr Vec2 kPadding{8, 2};
constexpr float kCaretWidth = 1.5f;
constexpr float kBlinkPeriod = 1;
constexpr float kLinesToWrap = 3;
constexpr std::uint8_t kPlaceholderAlpha = 110;

class Caret : public Node
{
protected:
    void draw(Renderer& renderer, const DrawState& state) override
    {
        renderer.fillRect(state.toWorld, contentBox(), state.color);
    }
};

} // namespace

EditBox::EditBox(Size size, const std::string& backgroundPath) : NineSlice(pictures::get(backgroundPath))
{
    // The override would call `refresh`, whose nodes do not exist until `init`.
    NineSlice::setSize(size);
}

EditBox::~EditBox()
{
    Director::instance().input().releaseFocus(*this);
}

bool EditBox::init()
{
    field_ = add<Node>();
    field_->setClipsChildren(true);
    // Without its font the label stays blank, and the box still takes text; the font's absence is logged once.
    label_ = field_->addChild(new SystemLabel("", kDefaultFontSize));
    label_->setAnchor({0, 0});
    caret_ = field_->add<Caret>();
    caret_->setVisible(false);
    setCascadeOpacity(true);
    field_->setCascadeOpacity(true);

    listenForTouches();
    refresh();
    return true;
}

void EditBox::setText(const std::string& text)
{
    std::u32string characters = decodeUtf8(text);
    // Line breaks and tabs are dropped too, so "a", a line break and "b" become "ab".
    std::erase_if(characters, [](char32_t character) { return character < U' '; });
    text_ = encodeUtf8(characters.substr(0, maxLength_));
    refresh();
}

void EditBox::setPlaceholder(const std::string& placeholder)
{
    placeholder_ = placeholder;
    refresh();
}

void EditBox::setMaxLength(std::size_t characters)
{
    maxLength_ = characters;
    setText(text_);
}

void EditBox::setTextColor(Color color)
{
    textColor_ = color;
    refresh();
}

void EditBox::setFontSize(float size)
{
    label_->setFontSize(size);
    refresh();
}

void EditBox::setSize(Size size)
{
    NineSlice::setSize(size);
    refresh();
}

void EditBox::focus()
{
    Director::instance().input().focus(*this);
    hasFocus_ = true;
    blinkTime_ = 0;
    scheduleUpdate();
}

void EditBox::releaseFocus()
{
    Director::instance().input().releaseFocus(*this);
    hasFocus_ = false;
    caret_->setVisible(false);
    unscheduleUpdate();
}

void EditBox::update(float dt)
{
    if (!isShown() || !cascadeBox().intersects({Vec2(), Director::instance().designSize()}))
        return releaseFocus();
    blinkTime_ = std::fmod(blinkTime_ + dt, kBlinkPeriod);
    caret_->setVisible(blinkTime_ < kBlinkPeriod / 2);
}

void EditBox::insertText(const std::string& utf8)
{
    edit(text_ + utf8);
}

void EditBox::deleteBackward()
{
    // Decoded first so that a whole code point goes, not one byte of it.
    const std::u32string characters = decodeUtf8(text_);
    if (!characters.empty())
        edit(encodeUtf8(characters.substr(0, characters.size() - 1)));
}

void EditBox::returnPressed()
{
    if (const auto callback = onReturn_)
        callback();
}

void EditBox::listenForTouches()
{
    TouchListener listener;
    listener.began = [this](const Touch& touch) {
        if (isHitBy(touch))
            return true;
        // A touch elsewhere ends the typing but is not claimed.
        releaseFocus();
        return false;
    };
    listener.ended = [this](const Touch& touch) {
        // Focus waits for the release, so a touch that slides off the box does not bring it.
        if (isHitBy(touch))
            focus();
    };
    addTouchListener(std::move(listener));
}

bool EditBox::isHitBy(const Touch& touch) const
{
    return isShown() && isUnclippedAt(touch.location()) && contentBox().contains(toLocal(touch.location()));
}

void EditBox::edit(const std::string& text)
{
    const std::string before = text_;
    setText(text);
    blinkTime_ = 0;
    // Typing into a full box is cut back to the same text and so reports nothing.
    if (const auto callback = onChange_; callback && text_ != before)
        callback(text_);
}

void EditBox::refresh()
{
    const Size room{size().width - 2 * kPadding.x, size().height - 2 * kPadding.y};
    // The field is a caret's width larger on both sides, or a caret at the edge of the text would
    // be clipped: a box 200 wide has room for 184 and a field of 187 from 6.5.
    field_->setPosition(kPadding - Vec2(kCaretWidth, 0));
    field_->setSize({room.width + 2 * kCaretWidth, room.height});

    // An empty field waits for Persian.
    const std::string& shown = text_.empty() ? placeholder_ : text_;
    const bool rightToLeft = shown.empty() || directionOf(decodeUtf8(shown)) == TextDirection::RIGHT_TO_LEFT;
    // At a line height of 24 the room must be 72 high, so the box 76.
    const bool wraps = room.height >= kLinesToWrap * label_->lineHeight();
    label_->setText(shown);
    label_->setWrapWidth(wraps ? room.width : 0);
    label_->setAlignment(rightToLeft ? TextAlign::RIGHT : TextAlign::LEFT);
    label_->setTextColor(text_.empty() ? textColor_.withAlpha(kPlaceholderAlpha) : textColor_);

    // A text that is too long slides its beginning out of view.
    const Vec2 spare{room.width - label_->size().width,
                     room.height - std::max(label_->size().height, label_->lineHeight())};
    // With room for 184 and a label 250 wide, left-to-right text moves to 1.5 - 66 = -64.5 and
    // shows its end; right-to-left text stays at 1.5, where its end already is. Wrapped text
    // starts at the top until it is too tall, then keeps its last lines in view.
    label_->setPosition({kCaretWidth + (rightToLeft ? std::max(spare.x, 0.f) : std::min(spare.x, 0.f)),
                         wraps ? std::max(spare.y, 0.f) : spare.y / 2});
    placeCaret(rightToLeft);
}

void EditBox::placeCaret(bool rightToLeft)
{
    // Over a placeholder the caret stands where typing will start.
    Vec2 end{rightToLeft ? label_->size().width : 0, 0};
    if (label_->lineCount() > 0 && !text_.empty()) {
        const Rect& lastLine = label_->lineBox(label_->lineCount() - 1);
        end = {rightToLeft ? lastLine.x : lastLine.maxX(), lastLine.y};
    }
    caret_->setPosition(label_->position() + end - Vec2(rightToLeft ? kCaretWidth : 0, 0));
    caret_->setSize({kCaretWidth, label_->lineHeight()});
    caret_->setColor(textColor_);
}

} // namespace engine
