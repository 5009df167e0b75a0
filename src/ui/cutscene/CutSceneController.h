#pragma once

#include "platform/scene/Component.h"

namespace game {

// The intro cut scene. Stand-in until the intro cut scene step: it goes on to "MainScene" at once.
class CutSceneController : public plat::Component {
public:
    static constexpr const char* kMainScene = "MainScene";
    void onStarted() override;
};

} // namespace game
