#pragma once

#include "data/LocName.h"

#include <string>
#include <string_view>

namespace game {

class Findable;
class Location;
struct HintData;

// The hint events, written as the analytics stand-in writes its events ("ANALYTICS <event>
// <values>"), and the item names they carry.
namespace HintAnalytics {

void logHintUsed(LocName loc, std::string_view itemName);
void logHintMarketOpened(LocName loc, std::string_view itemName);
void logHintMarketAction(LocName loc, std::string_view itemName, std::string_view action);

// The location's hint entry for a bar icon (the goal's is at the number of findables), or null
// when the location's texts have none.
const HintData* hintDataFor(const Location* loc, int itemIndex);
// The findable's analytics name; "CLUE" for the goal (no findable).
std::string itemNameFor(const Location* loc, const Findable* findable);

} // namespace HintAnalytics

} // namespace game
