// How the clan menu is put together.

#include "display/ui/clan/ClanMenu.h"

#include "display/ui/clan/ClanFlag.h"
#include "display/ui/clan/ClanForm.h"
#include "display/ui/clan/ClanHeader.h"
#include "display/ui/clan/ClanList.h"
#include "display/ui/clan/ClanMemberList.h"
#include "display/ui/clan/FlagChooser.h"
#include "display/ui/kit/Fields.h"
#include "display/ui/kit/Frame.h"
#include "display/ui/kit/RowPopup.h"
#include "display/ui/kit/TabStrip.h"
#include "display/ui/kit/Touches.h"
#include "engine/widgets/PageView.h"
#include "gameplay/Gameplay.h"

namespace verdalune::display::ui {
namespace {

// Positions in the frame are negative downwards, so the window hangs from its top edge.
constexpr Size kWindowSize{720, 610};
constexpr float kTitleY = -25;
constexpr float kHeaderTop = -60;
// The tab titles keep the strip's darker colours: a paler grey barely reads on the tan tabs.
constexpr kit::TabStrip::Layout kTabLayout{.top = -154, .bodyTop = -200};
constexpr Size kBodySize{690, 397};
constexpr Size kContentSize{645, 350};
constexpr float kContentTop = -224;
constexpr Vec2 kCornerButtonPosition{89, -31};

constexpr Vec2 kSearchBarPosition{140, 330};
constexpr float kSearchFieldWidth = 485;
// 290 of the 350 units of content height go to the results, which leaves 60 at the top for the
// search bar at y 330.
constexpr Size kSearchResultsSize{645, 290};

// Returns the caption rather than the button, and callers reach the button through parent(). All
// the corner buttons share one position, so they overlap and should be shown one at a time.
Label* addCornerButton(Node& frame, const std::string& name, const std::string& shapedText)
{
    Sprite* button = kit::sprite(frame, "ui/secondary_storage_button.png", kCornerButtonPosition);
    button->setName(name);
    Label* label = kit::caption(*button, shapedText, kit::plain(23, {19, 17, 5}));
    kit::fitWidth(*label, button->size().width - 20);
    return label;
}

} // namespace

// Builds the widgets first, then calls listen() and showOwnClanData(), which may rely on the
// member pointers set here. Keep those two calls last.
bool ClanMenu::init()
{
    auto* frame = add<kit::Frame>(kWindowSize);
    frame->addBody(kBodySize, kTabLayout.bodyTop);
    // The group starts at the panel's bottom-left corner, so positions inside the tabs count
    // rightwards and upwards from there.
    Node* content = kit::group(*frame, frame->addPanel(kContentSize, kContentTop)->boundingBox().origin());
    frame->addHighlight({706, 380}, 51);
    // Lifts the tab contents over the highlight, which was added to the frame after them.
    content->setZOrder(1);
    header_ = kit::place(*frame, create<ClanHeader>(), {kWindowSize.width / 2, kHeaderTop});

    leaderboard_ = addLeaderboard(*content);
    weeklyLeaderboard_ = addLeaderboard(*content);
    // A braced list is evaluated from left to right, so the first tab's pages are built before the
    // second tab's search.
    const std::vector<kit::TabStrip::Tab> tabs{{"clan_menu_first_tab_title_with_clan", 530, initFirstTab(*content)},
                                               {"clan_menu_second_tab_title", 375, initSecondTab(*content)},
                                               {"clan_menu_third_tab_title", 220, leaderboard_},
                                               {"clan_menu_forth_tab_tilte", 65, weeklyLeaderboard_}};
    tabs_ = frame->add<kit::TabStrip>(tabs, kTabLayout);
    // Answers false for any tab while a clan is being edited.
    tabs_->setGuard([this](std::size_t) { return !isEditing_; });

    frame->addTitle("clan_menu_title", kTitleY);
    frame->addCloseButton([this] {
        kit::playCancel();
        closeMenu();
    });
    frame->addHelpButton("clan_menu_title", "clan_menu_help");
    addCornerButtons(*frame);
    kit::centreOnScreen(*this);

    popup_ = add<kit::RowPopup>();
    setBackground(frame);
    takeAllTouches();
    listen();
    showOwnClanData();
    return true;
}

// The form and the chooser pass a flag back and forth. Changing it copies the form's parts into
// the chooser and turns to that page; accepting writes the parts back to the form, while
// cancelling only turns back and leaves the form's flag as it was.
Node* ClanMenu::initFirstTab(Node& content)
{
    pages_ = content.add<engine::PageView>(kContentSize, PAGE_COUNT);

    const auto backToForm = [this] { pages_->showPage(FORM_PAGE); };
    // Reads form_ when it is called, not now, so the chooser can be built before the form exists.
    // It holds its own copy of backToForm because the local one ends with this method.
    const auto takeFlag = [this, backToForm](records::FlagParts parts) {
        form_->flag().setParts(parts);
        backToForm();
    };
    auto* chooser = pages_->page(CHOOSER_PAGE).add<FlagChooser>(takeFlag, backToForm);

    const auto changeFlag = [this, chooser] {
        // Done before the page turns, so the chooser opens on the flag the form shows at that
        // moment.
        chooser->startFrom(form_->flag().parts());
        pages_->showPage(CHOOSER_PAGE);
    };
    form_ = pages_->page(FORM_PAGE).add<ClanForm>(changeFlag, [this] { endEdit(); });
    members_ = pages_->page(CLAN_PAGE).add<ClanMemberList>(std::bind_front(&ClanMenu::onMemberAvatarTouch, this));
    return pages_;
}

Node* ClanMenu::initSecondTab(Node& content)
{
    Node* tab = kit::group(content);
    // Rows touched here pass true to onClanRowTouch, while leaderboard rows pass false.
    searchResults_ = tab->add<ClanList>(kSearchResultsSize, ClanList::Kind::SEARCH_RESULTS,
                                        [this](const ClanListEntry& row) { onClanRowTouch(row, true); });
    tab->add<kit::SearchBar>(kSearchFieldWidth, std::bind_front(&ClanMenu::doSearch, this))
        ->setPosition(kSearchBarPosition);
    return tab;
}

ClanList* ClanMenu::addLeaderboard(Node& content)
{
    return content.add<ClanList>(kContentSize, ClanList::Kind::LEADERBOARD,
                                 [this](const ClanListEntry& row) { onClanRowTouch(row, false); });
}

void ClanMenu::addCornerButtons(kit::Frame& frame)
{
    editButton_ = addCornerButton(frame, "edit_clan_button", kit::text("clan_menu_edit_clan_button_label"))->parent();
    kit::onTap(*editButton_, [this] { goToEditClanMode(); });

    leaveButton_ =
        addCornerButton(frame, "leave_clan_button", kit::text("clan_menu_leave_clan_button_label"))->parent();
    const auto leave = [this] {
        kit::playClick();
        // Leaves only when confirmTap agrees to this tap; the click sounds either way.
        if (kit::confirmTap(*leaveButton_, kit::kGentlePulse))
            gameplay::Gameplay::getInstance().leaveClan();
    };
    kit::onTap(*leaveButton_, leave, kit::kGreyPress);

    // Starts without text, and the label is kept in joinLabel_ so that it can be filled in later.
    joinLabel_ = addCornerButton(frame, "join_clan_button", "");
    joinButton_ = joinLabel_->parent();
    // The clan is read from visited_ at the tap, so the button follows whichever clan is on view.
    // visited_ is dereferenced here, so canJoinVisitedClan must not answer true while it is unset.
    const auto join = [this] {
        sendJoinRequestButtonHanler(kit::centreOf(*joinButton_), visited_->id, visited_->name,
                                    visited_->membershipMode);
    };
    kit::onTap(*joinButton_, join, {.when = [this] { return canJoinVisitedClan(); }});
}

} // namespace verdalune::display::ui
