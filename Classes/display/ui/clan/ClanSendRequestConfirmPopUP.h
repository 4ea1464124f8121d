#pragma once

#include "display/ui/kit/Text.h"
#include "display/ui/widgets/YesNoDialog.h"

namespace verdalune::display::ui {

/// A player can apply to one clan at a time. This asks before a new application replaces the pending one.
class ClanSendRequestConfirmPopUP : public YesNoDialog
{
public:
    ClanSendRequestConfirmPopUP() : YesNoDialog(kLineBytes, kWidth, kMessageColor) {}

    void ask(std::function<void()> yes, std::function<void()> no)
    {
        setParams(kit::rawText("clan_confirm_request_overwright"), std::move(yes), std::move(no));
        openMenu();
    }

private:
    static constexpr int kLineBytes = 100;
    static constexpr float kWidth = 631;
    static constexpr Color kMessageColor{47, 46, 0};
};

} // namespace verdalune::display::ui
