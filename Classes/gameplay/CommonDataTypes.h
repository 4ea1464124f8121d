#pragma once

// Every record of verdalune::gameplay::CommonDataTypes. A header that needs only one topic includes that one.
#include "gameplay/ClanRecords.h"
#include "gameplay/FarmRecords.h"
#include "gameplay/MarketRecords.h"
#include "gameplay/QuestRecords.h"
#include "gameplay/SocialRecords.h"
