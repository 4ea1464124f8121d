#pragma once

#include "engine/input/Input.h"
#include "engine/scene/NineSlice.h"

namespace engine {

class SystemLabel;

/// A field for one line of typed text on a nine-slice, anchored at its middle. A tap gives it the keyboard; it gives
/// it up at a touch elsewhere and when it is hidden, moved off the screen or removed. The end of the text is kept in
/// view, and a box that is several lines tall wraps it.
class EditBox : public NineSlice, private TextReceiver
{
public:
    EditBox(Size size, const std::string& backgroundPath);
    ~EditBox() override;

    /// Never fails: without its font the box shows no text but still takes it.
    bool init();

    const std::string& text() const { return text_; }
    /// Cut to the maximum length. The change callback is not called.
    void setText(const std::string& text);
    /// Shown, faintly, while there is no text.
    void setPlaceholder(const std::string& placeholder);
    /// In characters, not bytes.
    void setMaxLength(std::size_t characters);

    void setTextColor(Color color);
    void setFontSize(float size);
    void setSize(Size size) override;

    /// The box keeps the keyboard after the return key.
    void onReturn(std::function<void()> callback) { onReturn_ = std::move(callback); }
    void onChange(std::function<void(const std::string&)> callback) { onChange_ = std::move(callback); }

    bool hasFocus() const { return hasFocus_; }
    void focus();
    void releaseFocus();

protected:
    void onExit() override { releaseFocus(); }
    void update(float dt) override;

private:
    void insertText(const std::string& utf8) override;
    void deleteBackward() override;
    void returnPressed() override;
    void focusLost() override { releaseFocus(); }

    void listenForTouches();
    bool isHitBy(const Touch& touch) const;
    void edit(const std::string& text);
    void refresh();
    void placeCaret(bool rightToLeft);

    std::string text_;
    std::string placeholder_;
    std::size_t maxLength_ = std::string::npos;
    Color textColor_ = colors::kBlack;
    bool hasFocus_ = false;
    float blinkTime_ = 0;
    std::function<void()> onReturn_;
    std::function<void(const std::string&)> onChange_;
    Node* field_ = nullptr;
    SystemLabel* label_ = nullptr;
    Node* caret_ = nullptr;
};

} // namespace engine
