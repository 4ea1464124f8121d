/*
 * Builds a search window and sends the typed phrase to the server. The search bar calls doSearch,
 * whose reply fills results_, and a tap on a result opens a popup with the choices for that
 * player. Closing only hides the menu, so a reply that comes after closing still updates the list.
 */
#include "display/ui/social/PlayerSearchMenu.h"

#include "core/zqpersian.h"
#include "display/ui/kit/Fields.h"
#include "display/ui/kit/Frame.h"
#include "display/ui/kit/Modal.h"
#include "display/ui/kit/PlayerEntries.h"
#include "display/ui/kit/Touches.h"
#include "display/ui/social/PlayerList.h"
#include "net/ServerBridge.h"

namespace verdalune::display::ui {
namespace {

constexpr std::size_t kShortestPhrase = 4; // in letters
constexpr int kFirstPage = 1;

constexpr PlayerList::Layout kList{.area = {45, -557, 620, 404}, .minimumHeight = 405};
constexpr float kSearchLineY = -110;
constexpr float kFieldWidth = 370;

} // namespace

bool PlayerSearchMenu::init()
{
    setName("player_search_menu");
    auto* frame = add<kit::Frame>(Size(710, 600));
    frame->addBody({680, 570}, -15);
    frame->addPanel({630, 410}, -150);
    frame->addHighlight({694, 330}, 25);
    frame->addTitle("search_menu_title", -25);
    kit::centreOnScreen(*this);

    Sprite* back = kit::sprite(*frame, "ui/market_back_btn.png", {25, -25}, kit::kTopLeft);
    // Anchors the button at its middle without moving it; the box has to be read while the old
    // anchor still applies.
    back->setPosition(back->boundingBox().centre());
    back->setAnchor(kit::kCentre);
    back->setName("player_search_close_button");
    kit::onTap(*back, [this] {
        kit::playClick();
        closeMenu();
    });

    kit::label(*frame, kit::text("search_input_title"), kit::plain(24), {615, kSearchLineY});
    kit::place(*frame, create<kit::SearchBar>(kFieldWidth, [this](const std::string& phrase) { doSearch(phrase); }),
               {185, kSearchLineY + 15});

    // Created before the list, because the list's tap handler captures this pointer. Both are
    // nodes of this menu.
    auto* popup = add<kit::RowPopup>();
    results_ = frame->add<PlayerList>(kList, [popup](const Node& row, std::int64_t playerId) {
        popup->open(row, kit::visitOrAddFriend(playerId, kit::centreOf(row)), kit::kPlayerPopupWidth,
                    kit::RowPopup::Arrow::LEFT);
    });
    kit::takeTouchesWhileShown(*this, *frame, [this] { closeMenu(); });
    return true;
}

void PlayerSearchMenu::doSearch(const std::string& phrase)
{
    // Letters are counted rather than bytes: three Persian letters take six bytes in UTF-8 but are
    // still too short. A short phrase sends no request and leaves the earlier results standing.
    if (core::zqpersian::strToCodeSeq(phrase).size() < kShortestPhrase)
        return;
    // The reply can arrive after the menu has been destroyed, so the callback holds the list
    // weakly and drops the result if it is gone.
    const auto show = [list = WeakRef<PlayerList>(results_)](const std::vector<records::SearchListEntry>& found) {
        if (list)
            list->show(found);
    };
    net::ServerBridge::getInstance().searchPlayers(phrase, kFirstPage, show);
}

} // namespace verdalune::display::ui
