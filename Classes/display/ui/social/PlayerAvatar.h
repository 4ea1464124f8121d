#pragma once

#include "display/Shorthands.h"
#include "gameplay/SocialRecords.h"

namespace verdalune::display::ui {

/// The one picture of a player: a framed banner about the origin, in the player's colour and pattern, with their
/// sticker, name and level, and whatever else its type adds. A setter for something that the type lacks does nothing,
/// and a part that the catalogue does not know is drawn as the default part.
class PlayerAvatar : public Node, private EventListener
{
public:
    enum TYPE
    {
        LIST_ROW,          ///< 600 by 90, with reputation, specialty, rank and a centre text
        MARKET_SELLER_ROW, ///< 330 by 81
        EDITOR_PREVIEW,    ///< 685 by 90, with a centre text
        PROFILE_HEADER,    ///< 752 by 90; follows the own level, reputation and ores by itself
    };

    explicit PlayerAvatar(TYPE type);

    /// The picture of a sticker, or of the default one.
    static std::string stickerPicture(int id);

    /// Fills a `LIST_ROW`.
    void setParams(int patternId, int colorId, int stickerId, const std::string& name, int level, int credit,
                   const std::string& specialty, const std::string& centreText);

    /// Pattern, colour and sticker at once.
    void setAvatar(const records::Avatar& avatar);
    void setPattern(int id);
    void setColor(int id);
    void setSticker(int id);
    /// The parts that are drawn.
    const records::Avatar& avatar() const { return avatar_; }

    void setPlayerName(const std::string& name);
    void setLevel(int level);
    void setCredit(int credit);
    void setSpecialty(const std::string& productId);
    /// The text is unshaped.
    void setCenterLabelText(const std::string& text);
    /// `change` is 1 for an arrow up, -1 for an arrow down and 0 for none.
    void setRank(int rank, int change);

    /// Resizes the banner; what is written on it stays in place.
    void setContentSize(Size size);

private:
    /// The count stands on the line of the level, left of its icon.
    Label* addCount(const std::string& icon, Vec2 topRight);
    void addListParts();
    void addOwnCounts();
    void applyColor();

    records::Avatar avatar_;
    float nameWidth_;
    float countLine_ = 0; ///< the y of the counts' middles

    NineSlice* background_;
    Node* patternHolder_;
    NineSlice* frame_;
    Sprite* sticker_;
    SystemLabel* name_;
    Label* level_;

    // Null in the types that lack them.
    Label* credit_ = nullptr;
    Label* centreText_ = nullptr;
    Sprite* specialty_ = nullptr;
    Label* rank_ = nullptr;
    Sprite* rankUp_ = nullptr;
    Sprite* rankDown_ = nullptr;
};

} // namespace verdalune::display::ui
