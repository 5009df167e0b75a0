/*
 * Converts between LocName values and their names through one table sorted by value. That order
 * lets toString index the table directly, while locNameFromString searches it and allLocNames
 * copies its values.
 */
#include "data/LocName.h"

namespace game {

namespace {
struct Entry {
    LocName value;
    std::string_view name;
};

// Entry k must hold the member with value k - 1: ComingSoon (-1) is at 0 and NY_Livingroom (44) at
// 45. A row out of place would still compile but make toString return another location's name. A
// new member needs its row here and a larger array size, here and in allLocNames.
constexpr std::array<Entry, 46> kEntries{{
    {LocName::ComingSoon, "ComingSoon"},
    {LocName::PoliceRoom, "PoliceRoom"},
    {LocName::Backyard, "Backyard"},
    {LocName::LivingRoom, "LivingRoom"},
    {LocName::BedRoom, "BedRoom"},
    {LocName::School, "School"},
    {LocName::Forest, "Forest"},
    {LocName::Arcade, "Arcade"},
    {LocName::FestCity, "FestCity"},
    {LocName::OldManYard, "OldManYard"},
    {LocName::Garage, "Garage"},
    {LocName::Interrogation, "Interrogation"},
    {LocName::PowerPlant, "PowerPlant"},
    {LocName::Library, "Library"},
    {LocName::VelmiraHouse, "VelmiraHouse"},
    {LocName::MentalHospital, "MentalHospital"},
    {LocName::FBIStorage, "FBIStorage"},
    {LocName::Laboratory, "Laboratory"},
    {LocName::Bunker, "Bunker"},
    {LocName::CI_Backyard, "CI_Backyard"},
    {LocName::CI_School, "CI_School"},
    {LocName::CI_Forest, "CI_Forest"},
    {LocName::CI_Festival, "CI_Festival"},
    {LocName::CI_Garage, "CI_Garage"},
    {LocName::Preq_Library, "Preq_Library"},
    {LocName::Preq_BedRoom, "Preq_BedRoom"},
    {LocName::Preq_Arcade, "Preq_Arcade"},
    {LocName::Preq_Laboratory, "Preq_Laboratory"},
    {LocName::Preq_Bunker, "Preq_Bunker"},
    {LocName::ForestEdge, "ForestEdge"},
    {LocName::StoneHouse, "StoneHouse"},
    {LocName::Radad, "Radad"},
    {LocName::Cellar, "Cellar"},
    {LocName::Mercado, "Mercado"},
    {LocName::ClockTower, "ClockTower"},
    {LocName::Dungeon, "Dungeon"},
    {LocName::DeathSquare, "DeathSquare"},
    {LocName::SecretStairs, "SecretStairs"},
    {LocName::Battle, "Battle"},
    {LocName::Tunnel, "Tunnel"},
    {LocName::GoingHome, "GoingHome"},
    {LocName::Reunion, "Reunion"},
    {LocName::NY_Kitchen, "NY_Kitchen"},
    {LocName::NY_StoreInside, "NY_StoreInside"},
    {LocName::NY_StoreOutside, "NY_StoreOutside"},
    {LocName::NY_Livingroom, "NY_Livingroom"},
}};
} // namespace

const std::array<LocName, 46>& allLocNames() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::array<LocName, 46> all = [] {
        std::array<LocName, 46> a{};
        for (std::size_t i = 0; i < kEntries.size(); ++i) {
            a[i] = kEntries[i].value;
        }
        return a;
    }();
    return all;
}

std::string_view toString(LocName loc) {
    // The shift by one makes room for ComingSoon: Bunker (17) reads entry 18. A value below -1
    // becomes a huge unsigned index, so the single bound check covers both ends and gives an empty
    // view.
    const auto i = static_cast<std::size_t>(static_cast<int>(loc) + 1);
    return i < kEntries.size() ? kEntries[i].name : std::string_view{};
}

// The match is exact, including case. An unknown name gives nullopt, which stays distinct from
// ComingSoon, a valid result.
std::optional<LocName> locNameFromString(std::string_view name) {
    for (const auto& e : kEntries) {
        if (e.name == name) {
            return e.value;
        }
    }
    return std::nullopt;
}

} // namespace game
