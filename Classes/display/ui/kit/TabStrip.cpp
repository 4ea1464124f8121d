/*
 * Builds a strip of tabs and keeps one of them selected. The constructor builds a view for each
 * tab, titles it, hooks up its tap and selects the first. Taps go through tapped(), which asks the
 * guard, then calls select() and at last the handler; calling select() directly skips the guard,
 * the click and the handler. The order of views_ gives the indices used throughout.
 */
#include "display/ui/kit/TabStrip.h"

#include "display/ui/kit/Frame.h"
#include "display/ui/kit/Touches.h"

namespace verdalune::display::ui::kit {
namespace {

constexpr float kPlateHeight = 66;
constexpr float kBarHeight = 5;
constexpr float kTitleDepth = 22;
constexpr float kTapSlop = 30;
constexpr Color kRecededTint{222, 208, 186};

} // namespace

TabStrip::TabStrip(std::vector<Tab> tabs, Layout layout) : layout_(layout)
{
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        views_.push_back(buildTab(tabs[i]));
        setTitle(i, tabs[i].titleId);
        onTap(*views_[i].node, [this, i] { tapped(i); }, {.scale = 1, .greys = false, .slop = kTapSlop});
    }
    cascadeLook(*this);
    select(0);
}

TabStrip::View TabStrip::buildTab(const Tab& tab)
{
    // The plate reaches down behind the body; that part is neither seen nor touched.
    const float height = layout_.top - layout_.bodyTop;
    // The group sits at the tab's top-left corner with y growing upwards, so what lies below the
    // top edge has a negative y. With top 100 and bodyTop 60 the height is 40: the bars lie at
    // -40, and the clipping window cuts 26 off the 66 high plate.
    Node* node = group(*this, {tab.left, layout_.top});
    node->setName(tab.titleId);
    Node* window = place(*node, create<Node>(), {}, kTopLeft);
    window->setSize({layout_.width, height});
    window->setClipsChildren(true);

    const auto bar = [&](const char* path) {
        return plate(*node, path, {layout_.width - 4, kBarHeight}, {2, -height}, kTopLeft);
    };
    return {node,
            plate(*window, pictures::kBody, {layout_.width, kPlateHeight}, {0, height}, kTopLeft),
            label(*node, "", plain(layout_.fontSize), {layout_.width / 2, -std::min(kTitleDepth, height / 2 + 2)}),
            bar("ui/quest_menu_selected_tab.png"),
            bar("ui/quest_menu_unselected_tab.png"),
            tab.page};
}

void TabStrip::select(std::size_t index)
{
    selected_ = index;
    for (std::size_t i = 0; i < views_.size(); ++i) {
        const View& view = views_[i];
        view.plate->setColor(i == index ? colors::kWhite : kRecededTint);
        view.title->setTextColor(i == index ? layout_.selectedColor : layout_.otherColor);
        view.selectedBar->setVisible(i == index);
        view.otherBar->setVisible(i != index);
        if (view.page)
            view.page->setVisible(i == index);
    }
}

void TabStrip::setTitle(std::size_t index, const std::string& titleId)
{
    Label& title = *views_.at(index).title;
    title.setText(text(titleId));
    fitWidth(title, layout_.width - 16);
}

void TabStrip::tapped(std::size_t index)
{
    if (guard_ && !guard_(index))
        return;
    playClick();
    select(index);
    // The handler runs last, so selected() already gives the new index; a tap on the selected tab
    // comes here too.
    if (selectedHandler_)
        selectedHandler_(index);
}

} // namespace verdalune::display::ui::kit
