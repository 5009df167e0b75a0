#pragma once

#include "data/SceneNames.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <string>

namespace game {

class LoadingScreen;

// The start scene's sequence: settle consent, wait for the texts, decide whether the intro is due
// and go on to the intro scene or the main scene.
class GameInitialization : public plat::Component {
public:
    static constexpr const char* IS_CUT_SCENE_SHOW = "is_cut_scene_shown";
    static constexpr const char* kStartScene = SceneNames::START;
    static constexpr const char* kMainScene = SceneNames::MAIN;
    static constexpr const char* kCutScene = SceneNames::CUT;

    plat::Handle<LoadingScreen> loadingScreen;
    bool isATTCompleted = false;

    void onStarted() override;
    void Retry();
    void LoadMainScene();

    // Seconds cut (not rounded) to two decimals, as the start-up lines show them.
    static std::string twoDecimals(double seconds);

private:
    plat::Routine StartUpSequence();
    plat::Routine LoadMainSceneRoutine();
    LoadingScreen& screen() const; // throws when the scene lacks it
    double now() const;
};

} // namespace game
