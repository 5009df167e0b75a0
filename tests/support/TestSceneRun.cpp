/*
 * Drives a single location outside the story run: one function boots to the map and opens a named
 * test scene, the other steps the game through the location's end until the map is back.
 */
#include "support/TestSceneRun.h"

#include "core/hub/GameManager.h"
#include "core/progress/ResourceManager.h"
#include "core/run/Location.h"
#include "devtools/testscenes/TestScenes.h"
#include "support/MainSceneBoot.h"
#include "support/SpeechDriver.h"
#include "ui/map/MapMenu.h"
#include "ui/narrative/CharacterNarrativeController.h"

namespace test {

game::Location* openTestScene(GameHarness& h, const std::string& name) {
    game::ResourceManager::ResetSingleton(); // counts of an earlier test's engine
    if (!bootMainSceneToMap(h)) {
        return nullptr;
    }
    plat::Engine& e = h.engine();
    auto* speech = e.findObjectOfType<game::CharacterNarrativeController>(true);
    game::TestScenes::open(e, name);
    game::Location* loc = nullptr;
    const bool shown = h.runUntil([&] {
        loc = e.findObjectOfType<game::Location>();
        return loc && speech && speech->isOpened();
    });
    return shown ? loc : nullptr;
}

bool locationEndsToTheMap(Harness& h, game::CharacterNarrativeController& speech, game::Location& location) {
    // The handle reads as null once the location is destroyed, which is how mapReady learns that
    // it is gone; the plain reference could not tell.
    const plat::Handle<game::Location> loc(&location);
    auto mapReady = [&] {
        game::GameManager* gm = game::GameManager::shared();
        game::MapMenu* menu = gm ? gm->mapMenu.get() : nullptr;
        return menu && menu->gameObject().activeInHierarchy() && !loc;
    };
    for (int i = 0; i < 600 && !mapReady(); ++i) {
        if (speech.isOpened() && !SpeechDriver(h).closeSpeech()) {
            return false;
        }
        h.step();
    }
    // Asked again because the map may come back on the very last of the 600 steps.
    return mapReady();
}

} // namespace test
