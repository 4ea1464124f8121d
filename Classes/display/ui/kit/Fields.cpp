/*
 * Builds the input controls of forms: a text box, a search bar made from it, and a cycler that
 * steps through fixed choices. The search bar's button and return key share one handler, which
 * reads the field's text at the moment of the search. The cycler's arrows and its constructor all
 * go through select, which wraps the index, shapes the choice and fits it to the box.
 */
#include "display/ui/kit/Fields.h"

#include "display/ui/widgets/BlueButton.h"

namespace verdalune::display::ui::kit {
namespace {

constexpr float kSearchFieldHeight = 30;
constexpr float kSearchButtonWidth = 116;
constexpr float kSearchButtonGap = 15;

constexpr Size kChoiceBox{123, 33};
constexpr float kArrowX = 85;

float fontSizeFor(const std::string& shapedChoice)
{
    // These are bytes of the shaped text, not letters: 30 bytes still get size 24, 31 to 45 get
    // 20, and 46 or more get 15.
    const std::size_t bytes = shapedChoice.size();
    return bytes < 31 ? 24 : bytes < 46 ? 20 : 15;
}

} // namespace

engine::EditBox* textField(Node& parent, Size size, Vec2 position, Vec2 anchor)
{
    auto* field = place(parent, create<engine::EditBox>(size, "ui/text_entry_back.png"), position, anchor);
    field->setTextColor({50, 50, 40});
    return field;
}

SearchBar::SearchBar(float fieldWidth, const std::function<void(const std::string&)>& search)
{
    engine::EditBox* field = textField(*this, {fieldWidth, kSearchFieldHeight}, {}, kTopLeft);
    // Both captures are copies, because the handler outlives the constructor's reference to
    // search.
    const auto submit = [field, search] { search(field->text()); };
    field->setName("search_field");
    field->onReturn(submit);

    auto* button = add<BlueButton>(text("search_button_label"));
    button->setName("search_button");
    button->setWidth(kSearchButtonWidth);
    // The button is placed by its middle: -15 - 116 / 2 = -73 leaves a gap of 15 between its right
    // edge and the field.
    button->setPosition({-kSearchButtonGap - kSearchButtonWidth / 2, -kSearchFieldHeight / 2});
    button->setCallback(submit);
}

ArrowCycler::ArrowCycler(const std::string& name, std::vector<std::string> choices)
    : choices_(std::move(choices)), arrows_(group(*this)),
      label_(caption(*plate(*this, "ui/rec1.png", kChoiceBox), "", TextStyle{}.withShadow(colors::kBlack, {1, -1})))
{
    const auto addArrow = [&](const char* suffix, BlueButton::ICON_TYPE icon, float x, std::size_t step) {
        auto* arrow = place(*arrows_, create<BlueButton>(icon), {x, 0});
        arrow->setName(name + suffix);
        arrow->setCallback([this, step] { select(selected_ + step); });
    };
    // The index is unsigned, so a step back is a step of size - 1 forward: with 4 choices, 0 + 3
    // selects the last. The member is read because the parameter has been moved from.
    addArrow("_previous", BlueButton::ICON_TYPE::ARROW_LEFT, -kArrowX, choices_.size() - 1);
    addArrow("_next", BlueButton::ICON_TYPE::ARROW_RIGHT, kArrowX, 1);
    setName(name);
    select(0);
}

void ArrowCycler::select(std::size_t index)
{
    // Without choices the modulo below would divide by zero; the label then stays empty.
    if (choices_.empty())
        return;
    selected_ = index % choices_.size();
    label_->setText(shaped(choices_[selected_]));
    label_->setFontSize(fontSizeFor(label_->text()));
    fitWidth(*label_, kChoiceBox.width - 12);
}

} // namespace verdalune::display::ui::kit
