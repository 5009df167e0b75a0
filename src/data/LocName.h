#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

// Every location. The member name is the location's asset key and part of stored keys and
// analytics values, so names and values never change.
enum class LocName : std::int32_t {
    ComingSoon = -1,
    PoliceRoom = 0,
    Backyard = 1,
    LivingRoom = 2,
    BedRoom = 3,
    School = 4,
    Forest = 5,
    Arcade = 6,
    FestCity = 7,
    OldManYard = 8,
    Garage = 9,
    Interrogation = 10,
    PowerPlant = 11,
    Library = 12,
    VelmiraHouse = 13,
    MentalHospital = 14,
    FBIStorage = 15,
    Laboratory = 16,
    Bunker = 17,
    CI_Backyard = 18,
    CI_School = 19,
    CI_Forest = 20,
    CI_Festival = 21,
    CI_Garage = 22,
    Preq_Library = 23,
    Preq_BedRoom = 24,
    Preq_Arcade = 25,
    Preq_Laboratory = 26,
    Preq_Bunker = 27,
    ForestEdge = 28,
    StoneHouse = 29,
    Radad = 30,
    Cellar = 31,
    Mercado = 32,
    ClockTower = 33,
    Dungeon = 34,
    DeathSquare = 35,
    SecretStairs = 36,
    Battle = 37,
    Tunnel = 38,
    GoingHome = 39,
    Reunion = 40,
    NY_Kitchen = 41,
    NY_StoreInside = 42,
    NY_StoreOutside = 43,
    NY_Livingroom = 44,
};

// All members in declaration order, ComingSoon included (46).
const std::array<LocName, 46>& allLocNames();
// The member name exactly as declared ("CI_Backyard", "NY_Livingroom").
std::string_view toString(LocName loc);
std::optional<LocName> locNameFromString(std::string_view name);

} // namespace game
