#pragma once

#include <string>

namespace game {

class Findable;
class Location;
struct HintData;

// What the hint panels look up for an icon: its hint entry, and the item name their analytics
// events carry (AnalyticsHelper sends them).
namespace HintAnalytics {

// The location's hint entry for a bar icon (the goal's is at the number of findables), or null
// when the location's texts have none.
const HintData* hintDataFor(const Location* loc, int itemIndex);
// The findable's analytics name; "CLUE" for the goal (no findable).
std::string itemNameFor(const Location* loc, const Findable* findable);

} // namespace HintAnalytics

} // namespace game
