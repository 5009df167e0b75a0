/*
 * Registers one holder of the part records, fills those records with their defaults and lists
 * three of them in story order. A duplicate gives way to the registered holder, and only a holder
 * on a root object is carried across scenes.
 */
#include "core/hub/GameInfoManager.h"

#include "core/hub/HubCopy.h"
#include "platform/scene/Engine.h"

namespace game {

namespace {
// Builds text keys and the icon name from one entry stem: "part_2" gives "part_2_over",
// "part_2_ready" and "part_2_icon".
PartData part(MapType map, LocName ready, LocName next, LocName final, const char* entry) {
    PartData p;
    p.mapType = map;
    p.partReadyLoc = ready;
    p.nextLocationToCheck = next;
    p.partFinalLoc = final;
    p.partOverText = {"PartTexts", std::string(entry) + "_over"};
    p.partReadyText = {"PartTexts", std::string(entry) + "_ready"};
    p.locationIcon = std::string(entry) + "_icon";
    return p;
}
} // namespace

void GameInfoManager::useDefaultParts() {
    dataPart_2 =
        part(MapType::MapDefault, LocName::Garage, LocName::Interrogation, LocName::Bunker, "part_2");
    dataPart_3 = part(MapType::MapPart_3, LocName::Bunker, LocName::ForestEdge, LocName::Reunion, "part_3");
    comingSoonPart = part(MapType::NextPartComing, LocName::Reunion, LocName::ComingSoon, LocName::ComingSoon,
                          "coming_soon");
    xmasPart = part(MapType::MapXmas, LocName::Garage, LocName::ComingSoon, LocName::NY_Livingroom, "xmas");
    dataPart_4_Lirri =
        part(MapType::NextPartComing, LocName::Reunion, LocName::ComingSoon, LocName::ComingSoon, "part_4");
}

void GameInfoManager::onCreated() {
    if (!shared_) {
        shared_ = this;
    } else if (shared_ != this) {
        destroyHubCopy(*this); // never kept: the first one is
        return;
    }
    if (!gameObject().transform().parent()) {
        engine().keepAcrossScenes(gameObject());
    }
}

void GameInfoManager::onStarted() {
    // The vector holds copies, so the records must be filled before this runs; later changes to
    // the fields do not reach the list.
    gamePartsInfo_ = {dataPart_2, dataPart_3, comingSoonPart};
}

void GameInfoManager::onDestroyed() {
    if (shared_ == this) {
        shared_ = nullptr;
    }
}

} // namespace game
