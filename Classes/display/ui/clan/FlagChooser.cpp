/*
 * Builds a page with a preview flag, a page of patterns and a page of colours, of which showPage
 * leaves one visible. Taps on rings and slots change the preview flag alone, and OK hands that
 * flag's parts to the callback. A colour goes to the part held in painted_, which the two halves
 * of the strip switch through paint. The constructor needs its order: the tabs take their pages as
 * arguments, while showPage and paint write to the tabs, the highlight and the titles.
 */
#include "display/ui/clan/FlagChooser.h"

#include "data/GameData.h"
#include "display/ui/clan/EditButtons.h"
#include "display/ui/kit/Lists.h"
#include "display/ui/kit/Text.h"
#include "display/ui/kit/Touches.h"

namespace verdalune::display::ui {
namespace {

using data::GameData;
using enum CLAN_MENU_EDIT_FLAG_COLOR;

constexpr Vec2 kFlagPosition{555, 238};
constexpr Vec2 kButtonsCorner{630, 20};
constexpr float kButtonPitch = 80;

constexpr const char* kSelectedTab = "ui/clan_flag_edit_inner_tab_selected.png";
constexpr const char* kOtherTab = "ui/clan_flag_edit_inner_tab_unselected.png";
constexpr Size kTabSize{150, 40};
constexpr float kTabRight = 630;
constexpr float kPatternTabY = 145;
constexpr float kColorTabY = 100;

constexpr Rect kPlate{15, 15, 445, 315};
constexpr Rect kPatternArea{15, 18, 445, 310};
constexpr kit::Grid kPatternGrid{.first = {65, 65}, .pitch = {105, 105}, .columns = 4, .minimumHeight = 1000};
constexpr float kRingScale = 0.7f;
constexpr Color kPatternTint{132, 130, 107};

constexpr Size kStripHalf{222.5f, 65};
constexpr Vec2 kPatternColorHalf{kPlate.x + kStripHalf.width / 2, kPlate.maxY() - kStripHalf.height / 2};
constexpr Vec2 kBackColorHalf = kPatternColorHalf + Vec2(kStripHalf.width, 0);
constexpr Color kSelectedInk{86, 81, 65};
constexpr Color kOtherInk{130, 127, 107};

constexpr Rect kColorArea{25, 21, 440, 245};
constexpr kit::Grid kColorGrid{.first = {30, 30}, .pitch = {52, 52}, .columns = 8, .minimumHeight = 530};

/// The palette is two blocks, one above the other, of eight columns with five shades each.
int paletteIndexOfCell(int cell)
{
    // Has to equal the columns of kColorGrid, because the cell's row and column are worked out
    // from it.
    constexpr int kColumns = 8;
    constexpr int kShades = 5;
    const int row = cell / kColumns;
    // Shades of one column are neighbours in the palette, though they stand below each other on
    // the page. Cell 1 gives 5, cell 8 gives 1, cell 9 gives 5 + 1 = 6, and cell 40, the first of
    // the second block, gives 40.
    return row / kShades * kColumns * kShades + cell % kColumns * kShades + row % kShades;
}

} // namespace

FlagChooser::FlagChooser(std::function<void(records::FlagParts)> onChosen, std::function<void()> onCancelled)
    : flag_(kit::place(*this, create<ClanFlag>(), kFlagPosition))
{
    flag_->setName("chooser_flag");
    kit::plate(*this, "ui/clan_flag_edit_inner.png", kPlate.size(), kPlate.centre());
    patterns_ = kit::group(*this);
    colors_ = kit::group(*this);
    buildPatternGrid();
    buildColorGrid();
    buildColorStrip();

    patternTab_ = addTab("clan_menu_edit_flag_pattern", kPatternTabY, *patterns_);
    colorTab_ = addTab("clan_menu_edit_flag_color", kColorTabY, *colors_);
    // The parts are read when OK is tapped, so the callback gets the flag as it stands then.
    const auto choose = [this, onChosen = std::move(onChosen)] { onChosen(flag_->parts()); };
    add<EditButtons>("flag_chooser", kButtonPitch, choose, std::move(onCancelled))->setPosition(kButtonsCorner);

    // Sets the files of both tabs, so it has to follow the two addTab calls.
    showPage(*patterns_);
    paint(BACK_COLOR);
}

void FlagChooser::buildPatternGrid()
{
    ScrollView* view = kit::scrollArea(*patterns_, kPatternArea);
    view->setShowsBar(true);
    // Pattern ids run from 1 up to and including the count, unlike the colour cells, which start
    // at 0.
    for (int id = 1; id <= ClanFlag::kPatternCount; ++id) {
        Sprite* ring = kit::sprite(view->content(), "ui/clan_flag_pattern_ring.png");
        ring->setName("flag_pattern_" + std::to_string(id));
        ring->setScale(kRingScale);
        ring->setColor(kPatternTint);
        // Lets the ring's tint reach the pattern sprite that is added to it as a child.
        ring->setCascadeColor(true);
        kit::sprite(*ring, GameData::getInstance().getClanFlagPatternPath(id), kit::middleOf(*ring));
        kit::onTap(*ring, [this, id] { flag_->updateClanFlagPattern(id); });
    }
    kit::layOut(*view, kPatternGrid);
}

void FlagChooser::buildColorGrid()
{
    ScrollView* view = kit::scrollArea(*colors_, kColorArea);
    view->setShowsBar(true);
    // Slots are created in the order of the cells, so that the grid can lay them out row by row,
    // while their names and taps use the palette index.
    for (int cell = 0; cell < GameData::kClanFlagColorCount; ++cell) {
        const int index = paletteIndexOfCell(cell);
        Sprite* slot = kit::sprite(view->content(), "ui/clan_flag_edit_color_slot.png");
        slot->setName("flag_color_" + std::to_string(index));
        slot->setColor(GameData::getInstance().getClanFlagColor(index));
        // Reads painted_ at the time of the tap, so one set of slots serves both the back and the
        // pattern.
        kit::onTap(*slot, [this, index] { flag_->updateClanFlagColor(painted_, index); }, {.greys = false});
    }
    kit::layOut(*view, kColorGrid);
}

void FlagChooser::buildColorStrip()
{
    kit::plate(*colors_, "ui/clan_flag_edit_color_tabs_back.png", {kPlate.width, kStripHalf.height},
               {kPlate.x, kPlate.maxY()}, kit::kTopLeft);
    // Gets no position here, since paint moves it to the chosen half.
    stripHighlight_ = kit::plate(*colors_, "ui/clan_flag_edit_color_tabs_selected.png", kStripHalf);

    const auto addHalf = [this](const std::string& titleId, Vec2 position, CLAN_MENU_EDIT_FLAG_COLOR which) {
        Node* half = kit::place(*colors_, create<Node>(), position);
        half->setName(titleId);
        half->setSize(kStripHalf);
        const auto select = [this, which] {
            // Compares before paint overwrites painted_, so a tap on the half already chosen makes
            // no click.
            if (painted_ != which)
                kit::playClick();
            paint(which);
        };
        kit::onTap(*half, select, kit::kQuietPress);
        return kit::caption(*half, kit::text(titleId), kit::plain(27));
    };
    backColorTitle_ = addHalf("clan_menu_edit_flag_color_back", kBackColorHalf, BACK_COLOR);
    patternColorTitle_ = addHalf("clan_menu_edit_flag_color_pattern", kPatternColorHalf, PATTERN_COLOR);
}

NineSlice* FlagChooser::addTab(const std::string& titleId, float y, Node& page)
{
    NineSlice* tab = kit::plate(*this, kOtherTab, kTabSize, {kTabRight, y}, kit::kRight);
    tab->setName(titleId);
    kit::caption(*tab, kit::text(titleId), kit::plain(23, kSelectedInk));
    // Holds the page by reference, so the page has to live as long as its tab. Here both belong to
    // this chooser.
    const auto select = [this, &page] {
        if (!page.isVisible())
            kit::playClick();
        showPage(page);
    };
    kit::onTap(*tab, select, kit::kQuietPress);
    return tab;
}

// Pages are told apart by address. The argument has to be one of the two groups, as any other node
// would hide both.
void FlagChooser::showPage(const Node& page)
{
    patterns_->setVisible(&page == patterns_);
    colors_->setVisible(&page == colors_);
    patternTab_->setFile(&page == patterns_ ? kSelectedTab : kOtherTab);
    colorTab_->setFile(&page == colors_ ? kSelectedTab : kOtherTab);
}

void FlagChooser::paint(CLAN_MENU_EDIT_FLAG_COLOR which)
{
    painted_ = which;
    const bool isBack = which == BACK_COLOR;
    stripHighlight_->setPosition(isBack ? kBackColorHalf : kPatternColorHalf);
    // One picture serves both halves and is mirrored for the right one.
    stripHighlight_->setFlippedX(isBack);
    backColorTitle_->setTextColor(isBack ? kSelectedInk : kOtherInk);
    patternColorTitle_->setTextColor(isBack ? kOtherInk : kSelectedInk);
}

} // namespace verdalune::display::ui
