#pragma once

#include "gameplay/MechanicCheckResult.h"

#include <functional>
#include <string>

namespace verdalune::core::events::gameplay_messages {

/// Offers to end a wait, or to make up for something missing, for rainbow or for watching an advert.
struct OPEN_SKIP_POPUP
{
    int price = 0;
    std::string text; ///< Looked up, but not yet shaped.
    std::string adPlacement;
    std::function<void(bool paidByAdvert)> onSkip;
    std::function<void()> onDone; ///< Called right after `onSkip`.
    /// The raiser's check of paying with rainbow.
    gameplay::MECHANIC_CHECK_RESULT checkResult = gameplay::MECHANIC_CHECK_RESULT::VALID;
};

} // namespace verdalune::core::events::gameplay_messages
