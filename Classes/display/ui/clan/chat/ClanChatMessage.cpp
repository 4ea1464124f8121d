/*
 * Lays out one chat row from top to bottom: first the header, then the body that the entry's type
 * calls for. Each body builder hands back the y where it ended, and the height follows from that.
 * y grows upward from the top-right corner, so the row's content lies at negative y. The answer to
 * a join request goes to the server, and its outcome is announced as an event that no longer needs
 * the row. A donation request fills its places from the world state first and from gift events
 * afterwards, while each place handles its own claim or discard.
 */
#include "display/ui/clan/chat/ClanChatMessage.h"

#include "display/ui/clan/ClanRoles.h"
#include "display/ui/clan/chat/DonationSlot.h"
#include "display/ui/kit/Names.h"
#include "gameplay/Gameplay.h"
#include "gameplay/WorldState.h"
#include "gameplay/events/ClanChatMessages.h"
#include "net/ServerBridge.h"

namespace verdalune::display::ui {
namespace {

constexpr float kHeaderY = -20;
constexpr float kBadgeRight = -8; ///< clear of the name, which ends 45 from the edge
constexpr float kNameRight = -45;
constexpr float kNameWidth = 175;
// White names would vanish on the pale rows.
constexpr kit::TextStyle kNameText = kit::plain(16, {12, 110, 120});
constexpr float kTimeLeft = -295;

constexpr float kMessageGap = 2; ///< below the name
constexpr float kNoticeGap = 12; ///< below the name
constexpr float kRequestGap = 0; ///< below the name
// With the width below, text runs from 30 to 265 left of the right edge, which leaves 35 free at
// the left of a row of 300.
constexpr float kTextRight = -30;
constexpr float kTextWidth = 235;
constexpr float kBottomMargin = 10;
constexpr kit::TextStyle kBodyText = kit::plain(16, {88, 78, 48}).alignedRight();

constexpr float kAnswerGap = 10;
constexpr float kAcceptRight = -50;
constexpr float kRejectRight = -150;

constexpr Size kDonationFrameSize{275, 165};
constexpr Vec2 kDonationFrameCorner{-10, -50};
constexpr Size kPleaBoxSize{260, 44};
constexpr float kPleaBoxY = 137;
constexpr Size kPleaRoom{244, 36};
// Twice the room's width would be 488; the 58 less allow for the space that a break between words
// leaves at the end of a line.
constexpr float kLongestPlea = 430; ///< What two lines hold when they break between words.
constexpr Vec2 kFirstSlot{10, 22};
// 16 higher than on other members' requests, because an accept button hangs below each place on
// the player's own.
constexpr Vec2 kFirstSlotAboveButton{10, 38};
// Three places thus start at x 10, 100 and 190 in a frame 275 wide.
constexpr float kSlotPitch = 90;

} // namespace

bool ClanChatMessage::init()
{
    // The body hangs from the sender's name, so the header has to exist first.
    addHeader();
    // addBody() gives a y below zero. A donation frame starts at -50 and is 165 high, so it ends
    // at -215 and makes a row of 225.
    height_ = kBottomMargin - addBody();
    if (entry_.type != Kind::DONATION_REQUEST) {
        // The shade covers the whole row and so has to wait until the height is known.
        shade_ = kit::plate(*this, "ui/black_pixel.png", {kWidth, height_}, {}, kit::kTopRight);
        shade_->setName("back");
        shade_->setOpacity(10);
        shade_->setVisible(false);
    }
    return true;
}

bool ClanChatMessage::repeats(const records::clanChatEntry& entry) const
{
    // The role is not compared, so a line still counts as the same after its sender's role has
    // changed.
    return entry.type == entry_.type && entry.playerId == entry_.playerId && entry.time == entry_.time &&
           entry.name == entry_.name && entry.text == entry_.text;
}

void ClanChatMessage::setBackShade(bool shaded)
{
    if (shade_)
        shade_->setVisible(shaded);
}

void ClanChatMessage::addHeader()
{
    const std::string badge = rolePicture(entry_.role);
    if (!badge.empty() && entry_.type != Kind::JOIN_REQUEST)
        kit::sprite(*this, badge, {kBadgeRight, kHeaderY}, kit::kRight)->setName("role_badge");

    const std::string name = entry_.name.empty() ? "------" : entry_.name;
    sender_ = kit::nameLabel(*this, name, kNameText, {kNameRight, kHeaderY}, kNameWidth);
    sender_->setName("sender");

    kit::label(*this, utils::StringUtils::convertTime(entry_.time), kit::plain(14, {174, 160, 134}),
               {kTimeLeft, kHeaderY}, kit::kLeft);
}

float ClanChatMessage::below(float gap) const
{
    // Measured from the bottom edge of the name as it was really laid out, so sender_ must be set
    // by now.
    return sender_->boundingBox().y - gap;
}

float ClanChatMessage::addBody()
{
    switch (entry_.type) {
    case Kind::NOTIFICATION: return addNotice(entry_.text, below(kNoticeGap));
    case Kind::MESSAGE: return addMessage();
    case Kind::JOIN_REQUEST: return addJoinRequest();
    case Kind::DONATION_REQUEST: return addDonationRequest();
    }
    // An entry of a type outside these four becomes a row with a header alone.
    return below(0);
}

float ClanChatMessage::addNotice(const std::string& text, float top)
{
    Label* label = kit::label(*this, kit::shaped(text), kBodyText, {kTextRight, top}, kit::kTopRight);
    label->setName("text");
    kit::fitWidth(*label, kTextWidth);
    return label->boundingBox().y;
}

float ClanChatMessage::addMessage()
{
    SystemLabel* label =
        kit::playerLabel(*this, entry_.text, kBodyText, {kTextRight, below(kMessageGap)}, kit::kTopRight);
    label->setName("text");
    label->setWrapWidth(kTextWidth);
    return label->boundingBox().y;
}

float ClanChatMessage::addJoinRequest()
{
    // Both answers share this top edge, 10 below the notice.
    const float top = addNotice(kit::rawText("clan_chat_menu_request_membership"), below(kRequestGap)) - kAnswerGap;
    const auto addAnswer = [this, top](bool accept, const char* picture, float right) {
        Button* button = kit::button(*this, picture, {right, top}, {}, kit::kTopRight);
        button->onClick([this, accept, button] { answerJoinRequest(accept, *button); });
        return button;
    };

    Button* accept = addAnswer(true, "ui/chat_menu_accept_btn.png", kAcceptRight);
    accept->setName("applicant_accept_button");
    kit::caption(*accept, kit::text("clan_chat_menu_request_yes_button"), kit::plain(14, {20, 101, 6}));

    Button* reject = addAnswer(false, "ui/chat_menu_dismiss_btn.png", kRejectRight);
    reject->setName("applicant_reject_button");
    kit::caption(*reject, kit::text("clan_chat_menu_request_no_button"), kit::plain(14));
    return accept->boundingBox().y;
}

float ClanChatMessage::addDonationRequest()
{
    Node* frame =
        kit::plate(*this, "ui/chat_menu_donate_back.png", kDonationFrameSize, kDonationFrameCorner, kit::kTopRight);
    Node* box = kit::plate(*frame, "ui/chat_menu_donate_top_text_box_back.png", kPleaBoxSize,
                           {kDonationFrameSize.width / 2, kPleaBoxY});
    SystemLabel* plea = kit::playerLabel(*box, "", kit::plain(14, {89, 70, 27}).alignedRight(),
                                         kit::middleOf(*box) + Vec2(kPleaRoom.width / 2, 0), kit::kRight);
    plea->setName("text");
    kit::showName(*plea, entry_.text, kLongestPlea);
    // Two lines of 18 fill the room's height of 36 exactly.
    plea->setLineHeight(kPleaRoom.height / 2);
    plea->setWrapWidth(kPleaRoom.width);
    kit::fitInto(*plea, kPleaRoom);

    const bool isOwn = entry_.playerId == net::ServerBridge::getInstance().getPlayerId();
    const Vec2 first = isOwn ? kFirstSlotAboveButton : kFirstSlot;
    // The places must stand before the first gift is shown, since onProductDonated() searches them
    // for an empty one.
    for (int place = 0; place < records::kDonationSlots; ++place) {
        slots_.push_back(frame->add<DonationSlot>(isOwn, entry_.playerId));
        slots_.back()->setPosition(first + Vec2(kSlotPitch * static_cast<float>(place), 0));
    }

    const auto request = gameplay::WorldState::getInstance().findDonationRequestWithPlayerID(entry_.playerId);
    // Gifts made before this row was built come from the world state, later ones through the event
    // below.
    for (const records::ClanDonationSlot& unit : request.slots)
        onProductDonated(unit);
    addListener<messages::SocketProductDonated>([this](const auto& gift) {
        // The event tells of gifts to other members too, so a row picks out those for its own
        // requester.
        if (gift.requesterPlayerId == entry_.playerId)
            onProductDonated({gift.productKey, gift.level, gift.donationSlotId});
    });
    return frame->boundingBox().y;
}

void ClanChatMessage::answerJoinRequest(bool accept, const Node& button) const
{
    // The row may be gone by the time the server answers.
    const auto settle = [id = entry_.playerId] {
        dispatchEvent(messages::SomeoneAcceptedOrRejectedSomeoneEleseJoinReuqestOrPlayerCanceledJoinRequest{id});
    };
    // The point is worked out now and captured as a copy, because the button goes away together
    // with the row.
    const auto refused = [accept, settle, point = kit::centreOf(button)](int reason) {
        if (accept || reason == net::kApplicantNotFound)
            kit::flash(kit::rawText("clan_cap_reached"), point);
        // An applicant who is not found leaves nothing to answer, so the request is settled just
        // as after a success. Other refusals send no event.
        if (reason == net::kApplicantNotFound)
            settle();
    };

    if (accept) {
        kit::playClick();
        gameplay::Gameplay::getInstance().confirmClanRequest(entry_.playerId, true, settle, refused);
    } else {
        kit::playCancel();
        net::ServerBridge::getInstance().confirmClanReguest(entry_.playerId, false, settle, refused);
    }
}

void ClanChatMessage::onProductDonated(const records::ClanDonationSlot& unit)
{
    // A gift takes the first empty place, whatever its slot id. If the second of three was
    // discarded, the next gift lands there. With no place empty, the row ignores it.
    const auto empty = std::ranges::find(slots_, DonationSlot::State::EMPTY, &DonationSlot::state);
    if (empty != slots_.end())
        (*empty)->setSlot(unit);
}

} // namespace verdalune::display::ui
