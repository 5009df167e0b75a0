/*
 * Holds the table that ties each location's name to the function that builds its scene and to the
 * path of its layout file, and hands that table to the engine's asset store. locationCatalogue
 * creates the list on its first call and returns the same one from then on.
 * registerLocationCatalogue walks it and registers each builder under the text form of its
 * LocName, so a scene can later be built by name. The layout paths take no part in registration;
 * they are there for code that reads the catalogue directly. A new location needs its scene header
 * included here and an entry in the list.
 */
#include "locations/LocationCatalogue.h"

#include "locations/code_items/backyard/BackyardCodeItemScene.h"
#include "locations/code_items/festival/FestivalCodeItemScene.h"
#include "locations/code_items/forest/ForestCodeItemScene.h"
#include "locations/code_items/garage/GarageCodeItemScene.h"
#include "locations/code_items/school/SchoolCodeItemScene.h"
#include "locations/new_year/kitchen/KitchenScene.h"
#include "locations/new_year/living_room/LivingroomScene.h"
#include "locations/new_year/store/StoreScene.h"
#include "locations/part1/arcade/ArcadeScene.h"
#include "locations/part1/backyard/BackyardScene.h"
#include "locations/part1/bedroom/BedRoomScene.h"
#include "locations/part1/fest_city/FestCityScene.h"
#include "locations/part1/forest/ForestScene.h"
#include "locations/part1/garage/GarageScene.h"
#include "locations/part1/living_room/LivingRoomScene.h"
#include "locations/part1/old_man_yard/OldManYardScene.h"
#include "locations/part1/policeroom/PoliceRoomScene.h"
#include "locations/part1/school/SchoolScene.h"
#include "locations/part2/bunker/BunkerScene.h"
// The FBI storage.
#include "locations/part2/fbi_storage/FBIStorageScene.h"
#include "locations/part2/interrogation/InterrogationScene.h"
#include "locations/part2/library/LibraryScene.h"
#include "locations/part2/power_plant/PowerPlantScene.h"
#include "locations/part2/velmira_house/VelmiraHouseScene.h"
#include "locations/part3/cellar/CellarScene.h"
#include "locations/part3/clock_tower/ClockTowerScene.h"
#include "locations/part3/death_square/DeathSquareScene.h"
#include "locations/part3/dungeon/DungeonScene.h"
#include "locations/part3/forest_edge/ForestEdgeScene.h"
// The way home by the waterfall.
#include "locations/part3/going_home/GoingHomeScene.h"
#include "locations/part3/mercado/MercadoScene.h"
#include "locations/part3/radad/RadadScene.h"
#include "locations/part3/secret_stairs/SecretStairsScene.h"
// The battle.
#include "locations/part3/battle/BattleScene.h"
#include "locations/part3/stone_house/StoneHouseScene.h"
#include "locations/part3/tunnel/TunnelScene.h"
// The New Year store outside.
#include "locations/new_year/store_outside/StoreOutsideScene.h"
// The reunion, where the story ends.
#include "locations/part3/reunion/ReunionScene.h"
// The prequel.
#include "locations/prequel/arcade/ArcadePreqScene.h"
#include "locations/prequel/bedroom/BedRoomPreqScene.h"
#include "locations/prequel/bunker/BunkerPreqScene.h"
#include "locations/prequel/laboratory/LaboratoryPreqScene.h"
#include "locations/prequel/library/LibraryPreqScene.h"
// The mental hospital.
#include "locations/part2/mental_hospital/MentalHospitalScene.h"
// Story part 2's laboratory.
#include "locations/part2/laboratory/LaboratoryScene.h"
#include "platform/scene/Engine.h"

#include <string>

namespace game {

// The list is a function-local static: it is built when first asked for, not at program start, and
// the language guarantees that this happens once even if several threads call at the same time.
// Callers get a const reference to that single list, so they can keep the reference or pointers to
// its entries while the program runs, and cannot add a location from outside.
const std::vector<LocationEntry>& locationCatalogue() {
    // Each entry gives its values in the field order of LocationEntry: name, builder, layout path.
    // The builders share one signature, so the compiler cannot tell when a name is paired with
    // another location's builder or path; the three have to be kept in step by hand. Every LocName
    // appears once, which keeps the registered keys distinct. The lambdas call the builder that
    // takes the engine alone. For CI_Backyard that is the overload which loads its layout file at
    // the time of the build. The path beside it is different: it is worked out once, while this
    // list is being created, and stays as it was then.
    static const std::vector<LocationEntry> entries{
        {LocName::PoliceRoom, [](plat::Engine& e) -> plat::GameObject& { return buildPoliceRoom(e); },
         policeRoomLayoutPath()},
        {LocName::Backyard, [](plat::Engine& e) -> plat::GameObject& { return buildBackyard(e); },
         backyardLayoutPath()},
        {LocName::CI_Backyard, [](plat::Engine& e) -> plat::GameObject& { return buildBackyardCodeItem(e); },
         backyardCodeItemLayoutPath()},
        {LocName::CI_School, [](plat::Engine& e) -> plat::GameObject& { return buildSchoolCodeItem(e); },
         schoolCodeItemLayoutPath()},
        {LocName::Bunker, [](plat::Engine& e) -> plat::GameObject& { return buildBunker(e); },
         bunkerLayoutPath()},
        {LocName::LivingRoom, [](plat::Engine& e) -> plat::GameObject& { return buildLivingRoom(e); },
         livingRoomLayoutPath()},
        {LocName::BedRoom, [](plat::Engine& e) -> plat::GameObject& { return buildBedRoom(e); },
         bedRoomLayoutPath()},
        {LocName::School, [](plat::Engine& e) -> plat::GameObject& { return buildSchool(e); },
         schoolLayoutPath()},
        {LocName::Forest, [](plat::Engine& e) -> plat::GameObject& { return buildForest(e); },
         forestLayoutPath()},
        {LocName::Arcade, [](plat::Engine& e) -> plat::GameObject& { return buildArcade(e); },
         arcadeLayoutPath()},
        {LocName::CI_Forest, [](plat::Engine& e) -> plat::GameObject& { return buildForestCodeItem(e); },
         forestCodeItemLayoutPath()},
        // Story part 2, from the interrogation room.
        {LocName::Interrogation, [](plat::Engine& e) -> plat::GameObject& { return buildInterrogation(e); },
         interrogationLayoutPath()},
        {LocName::PowerPlant, [](plat::Engine& e) -> plat::GameObject& { return buildPowerPlant(e); },
         powerPlantLayoutPath()},
        {LocName::Library, [](plat::Engine& e) -> plat::GameObject& { return buildLibrary(e); },
         libraryLayoutPath()},
        {LocName::VelmiraHouse, [](plat::Engine& e) -> plat::GameObject& { return buildVelmiraHouse(e); },
         velmiraHouseLayoutPath()},
        // The mental hospital, after Velmira's house.
        {LocName::MentalHospital, [](plat::Engine& e) -> plat::GameObject& { return buildMentalHospital(e); },
         mentalHospitalLayoutPath()},
        // The FBI storage.
        {LocName::FBIStorage, [](plat::Engine& e) -> plat::GameObject& { return buildFBIStorage(e); },
         fbiStorageLayoutPath()},
        // The third part's opening.
        {LocName::ForestEdge, [](plat::Engine& e) -> plat::GameObject& { return buildForestEdge(e); },
         forestEdgeLayoutPath()},
        {LocName::StoneHouse, [](plat::Engine& e) -> plat::GameObject& { return buildStoneHouse(e); },
         stoneHouseLayoutPath()},
        {LocName::Radad, [](plat::Engine& e) -> plat::GameObject& { return buildRadad(e); },
         radadLayoutPath()},
        {LocName::Cellar, [](plat::Engine& e) -> plat::GameObject& { return buildCellar(e); },
         cellarLayoutPath()},
        // The third part's middle.
        {LocName::Mercado, [](plat::Engine& e) -> plat::GameObject& { return buildMercado(e); },
         mercadoLayoutPath()},
        // The clock tower.
        {LocName::ClockTower, [](plat::Engine& e) -> plat::GameObject& { return buildClockTower(e); },
         clockTowerLayoutPath()},
        // The dungeon under the town.
        {LocName::Dungeon, [](plat::Engine& e) -> plat::GameObject& { return buildDungeon(e); },
         dungeonLayoutPath()},
        // The death square.
        {LocName::DeathSquare, [](plat::Engine& e) -> plat::GameObject& { return buildDeathSquare(e); },
         deathSquareLayoutPath()},
        // The secret stairs down from the dungeon.
        {LocName::SecretStairs, [](plat::Engine& e) -> plat::GameObject& { return buildSecretStairs(e); },
         secretStairsLayoutPath()},
        // The battle, with its fist fight.
        {LocName::Battle, [](plat::Engine& e) -> plat::GameObject& { return buildBattle(e); },
         battleLayoutPath()},
        // The tunnel, after the battle.
        {LocName::Tunnel, [](plat::Engine& e) -> plat::GameObject& { return buildTunnel(e); },
         tunnelLayoutPath()},
        // The way home by the waterfall.
        {LocName::GoingHome, [](plat::Engine& e) -> plat::GameObject& { return buildGoingHome(e); },
         goingHomeLayoutPath()},
        // The reunion, where the story ends.
        {LocName::Reunion, [](plat::Engine& e) -> plat::GameObject& { return buildReunion(e); },
         reunionLayoutPath()},
        // The festival town and its code-item scene.
        {LocName::FestCity, [](plat::Engine& e) -> plat::GameObject& { return buildFestCity(e); },
         festCityLayoutPath()},
        {LocName::CI_Festival, [](plat::Engine& e) -> plat::GameObject& { return buildFestivalCodeItem(e); },
         festivalCodeItemLayoutPath()},
        // The old man's yard, his garage and its code-item scene.
        {LocName::OldManYard, [](plat::Engine& e) -> plat::GameObject& { return buildOldManYard(e); },
         oldManYardLayoutPath()},
        {LocName::Garage, [](plat::Engine& e) -> plat::GameObject& { return buildGarage(e); },
         garageLayoutPath()},
        {LocName::CI_Garage, [](plat::Engine& e) -> plat::GameObject& { return buildGarageCodeItem(e); },
         garageCodeItemLayoutPath()},
        // The prequel.
        {LocName::Preq_Library, [](plat::Engine& e) -> plat::GameObject& { return buildLibraryPreq(e); },
         libraryPreqLayoutPath()},
        {LocName::Preq_BedRoom, [](plat::Engine& e) -> plat::GameObject& { return buildBedRoomPreq(e); },
         bedRoomPreqLayoutPath()},
        {LocName::Preq_Arcade, [](plat::Engine& e) -> plat::GameObject& { return buildArcadePreq(e); },
         arcadePreqLayoutPath()},
        {LocName::Preq_Laboratory,
         [](plat::Engine& e) -> plat::GameObject& { return buildLaboratoryPreq(e); },
         laboratoryPreqLayoutPath()},
        {LocName::Preq_Bunker, [](plat::Engine& e) -> plat::GameObject& { return buildBunkerPreq(e); },
         bunkerPreqLayoutPath()},
        // Story part 2's laboratory, over the bunker's hatch.
        {LocName::Laboratory, [](plat::Engine& e) -> plat::GameObject& { return buildLaboratory(e); },
         laboratoryLayoutPath()},
        // The New Year chapter.
        {LocName::NY_Kitchen, [](plat::Engine& e) -> plat::GameObject& { return buildNYKitchen(e); },
         nyKitchenLayoutPath()},
        {LocName::NY_StoreInside, [](plat::Engine& e) -> plat::GameObject& { return buildNYStoreInside(e); },
         nyStoreInsideLayoutPath()},
        // The New Year store outside.
        {LocName::NY_StoreOutside,
         [](plat::Engine& e) -> plat::GameObject& { return buildNYStoreOutside(e); },
         nyStoreOutsideLayoutPath()},
        // The New Year living room.
        {LocName::NY_Livingroom, [](plat::Engine& e) -> plat::GameObject& { return buildNYLivingroom(e); },
         nyLivingroomLayoutPath()},
    };
    // Creating the list has called the path functions but no builder, so reading the catalogue
    // creates no scene objects.
    return entries;
}

// Has to run before anything asks the store for a location by name. It can be called on more than
// one engine, since the catalogue is shared and is only read here, while the registrations go to
// the store of the engine passed in.
void registerLocationCatalogue(plat::Engine& engine) {
    auto* store = engine.findSystem<plat::AssetStore>();
    // An engine without an asset store is accepted and left as it is. The return comes before the
    // catalogue is touched, so this call does not create the list either.
    if (!store) {
        return;
    }
    // Entries are registered in list order, by reference, so the paths and builders are not copied
    // by the loop itself.
    for (const auto& entry : locationCatalogue()) {
        // The key is the text that toString gives for the LocName, so whoever loads a location
        // must use that same text; changing what toString returns for a name changes its key too.
        // The builder is passed on without being called: a scene is created when the builder is
        // run with an engine, not while the catalogue is being registered.
        store->registerPrefab(std::string(toString(entry.name)), entry.build);
    }
}

} // namespace game
