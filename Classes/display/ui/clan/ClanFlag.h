#pragma once

#include "display/Shorthands.h"
#include "gameplay/SocialRecords.h"

namespace verdalune::display::ui {

enum class CLAN_MENU_EDIT_FLAG_COLOR
{
    BACK_COLOR,
    PATTERN_COLOR,
};

/// A clan's emblem, drawn about its origin from three numbers: a pattern, a back colour and a pattern colour. The
/// numbers may come from anybody; one that names nothing gives the default part.
class ClanFlag : public Node
{
public:
    /// Patterns are numbered from 1.
    static constexpr int kPatternCount = 33;
    static constexpr records::FlagParts kDefaultParts{10, 11, 23};

    explicit ClanFlag(records::FlagParts parts = kDefaultParts);

    records::FlagParts parts() const { return parts_; }
    void setParts(records::FlagParts parts);

    void updateClanFlagPattern(int patternId);
    void updateClanFlagColor(CLAN_MENU_EDIT_FLAG_COLOR which, int paletteIndex);

    int getPatternId() const { return parts_.first; }
    int getBackColor() const { return parts_.second; }
    int getPatternColor() const { return parts_.third; }

private:
    Sprite* plate_;
    Sprite* pattern_;
    records::FlagParts parts_;
};

} // namespace verdalune::display::ui
