#pragma once

#include "data/ProgressionRecords.h"
#include "display/Shorthands.h"

namespace verdalune::display::ui {

/// A tile of the avatar editor, about its origin: a sticker, a colour or a pattern, under a lock or a price for as long
/// as the player may not wear it. It is named "avatar_part_" and the part's id.
class AvatarPartButton : public Node
{
public:
    explicit AvatarPartButton(const data::AvatarPart& part);

    const data::AvatarPart& part() const { return part_; }
    int getAvatarPartId() const { return part_.id; }
    bool isUnlocked() const;

    /// Shows or hides the lock or the price, as the part is locked now.
    void setParams();

private:
    void addPicture();
    void addPattern();

    data::AvatarPart part_;
    Node* barrier_;
};

} // namespace verdalune::display::ui
