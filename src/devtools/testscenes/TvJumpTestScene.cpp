/*
 * Builds the TV jump test room from its layout: first the root and its location, then the
 * television as the goal, then the game's parts, which are finally linked to the goal. The same
 * object name joins the sprite, the goal item, the hint and the game, so renaming it means
 * changing every use together with the layout.
 */
#include "devtools/testscenes/TvJumpTestScene.h"

#include "devtools/testscenes/ItemLastTvJumpTest.h"
#include "devtools/testscenes/LocTvJumpTest.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "interaction/puzzles/tvjump/ItemJoyStick.h"
#include "interaction/puzzles/tvjump/MiniGame.h"
#include "interaction/puzzles/tvjump/MiniPlayer.h"
#include "locations/kit/TvJumpBuilder.h"

namespace game {

namespace {

constexpr const char* kTable = "LocationTexts";

} // namespace

std::filesystem::path tvJumpTestLayoutPath() {
    return layoutDir() / "devtools" / "testscenes" / "tvjump_test.json";
}

// Reads the layout from disk on each call; the other overload takes one that is already loaded.
plat::GameObject& buildTvJumpTest(plat::Engine& engine) {
    const LocationLayout layout = LocationLayout::fromFile(tvJumpTestLayoutPath());
    return buildTvJumpTest(engine, layout);
}

plat::GameObject& buildTvJumpTest(plat::Engine& engine, const LocationLayout& layout) {
    LocationBuilder b(engine, layout);
    plat::GameObject& root = b.root("TvJumpTest");
    auto& loc = root.addComponent<LocTvJumpTest>();
    loc.sounds.miniGameStart = b.sound("miniGameStart");
    loc.sounds.miniGameWin = b.sound("miniGameWin");
    loc.sounds.miniGameLose = b.sound("miniGameLose");
    loc.locTextsData.sheriffSpeechAtStart = {kTable, "TvJumpTest_sheriffSpeechAtStart"};
    loc.locTextsData.sheriffSpeechAtEnd = {kTable, "TvJumpTest_sheriffSpeechAtEnd"};
    // The hint is keyed by the name of the goal's object.
    loc.locTextsData.hintsData.push_back({"TvScreen", {kTable, "TvJumpTest_hint_TvScreen"}});

    // The television is the goal: it turns on once the location has started.
    b.object("TvScreen");
    b.sprite("TvScreen");
    auto& goal = b.item<ItemLastTvJumpTest>("TvScreen");
    goal.disableInteractionAtStart = true;
    loc.lastElementToFindItem = &goal;

    // LocTvJumpTest does not override locName, so the builder receives what the bedroom location
    // reports. The goal can be linked only after this call, since the game, figure and joystick
    // come out of it.
    TvJumpParts parts = TvJumpBuilder::build(b, "TvScreen", loc.locName());
    goal.miniGame = &parts.game.gameObject();
    goal.player = &parts.figure;
    goal.joyStick = &parts.joyStick;
    return root;
}

} // namespace game
