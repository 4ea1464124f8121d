/*
 * Subtracts two resource snapshots field by field and lets a market slot's cool-down expire when
 * its state is read.
 */
#include "gameplay/CommonDataTypes.h"

#include "utils/commonutils.h"

namespace verdalune::gameplay::CommonDataTypes {

PlayerCoreResourcesRecord PlayerCoreResourcesRecord::operator-(const PlayerCoreResourcesRecord& other) const
{
    // The fields stand for unsigned counts, so their differences wrap instead of overflowing.
    const auto difference = [&](int PlayerCoreResourcesRecord::*field) {
        // For 3 minus 5 the unsigned result wraps, and the cast back to int gives -2.
        return static_cast<int>(static_cast<unsigned>(this->*field) - static_cast<unsigned>(other.*field));
    };
    using Record = PlayerCoreResourcesRecord;
    // The initialisers are positional, so they must keep the order in which the record declares
    // its fields.
    return {difference(&Record::xp),         difference(&Record::coin),     difference(&Record::rainbow),
            difference(&Record::gold),       difference(&Record::iron),     difference(&Record::stone),
            difference(&Record::reputation), difference(&Record::goldenEgg)};
}

MarketSlotState OwnMarketSlot::getState() const
{
    // The expiry is written back from a const method, which works because `state` is mutable.
    if (state == MarketSlotState::COOLING_DOWN && utils::commonutils::getTimeStamp() >= readyForPutTime)
        state = MarketSlotState::EMPTY;
    return state;
}

} // namespace verdalune::gameplay::CommonDataTypes
