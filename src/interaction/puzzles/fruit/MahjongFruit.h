#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>
#include <string>

namespace game {

class ClickCatcher;

// One fruit of the matching puzzle: a tap toggles its selection (glow, select sound, on top of
// the scene); collected, it shrinks away and stays selected.
class MahjongFruit : public plat::Component {
public:
    static constexpr float COLLECT_DURATION = 0.5f;

    plat::Handle<ClickCatcher> _clickCatcher;
    plat::Handle<plat::SpriteRenderer> _fruitGlow;
    plat::Handle<plat::SpriteRenderer> _fruitSpriteRenderer;
    plat::AudioClipRef _mahjongSelectSound;
    plat::AudioClipRef _mahjongDisappearSound;
    plat::Action<> OnFruitClicked;
    plat::Action<> OnFruitCollected;

    bool Clicked() const { return clicked_; }
    bool isCollecting() const { return isCollecting_; }

    void onStarted() override;
    void RegisterOnFruitClick();
    void ResetClick();
    void Collect(float startDelay);
    void SetSounds(const plat::AudioClipRef& selectSound, const plat::AudioClipRef& disappearSound);
    void EnableInteraction(bool enable);
    // A new round: back in place, whole, not selected, touchable; any vanishing is stopped.
    void Restore();

private:
    void setLayer(const std::string& layer);
    void showGlow(bool shown);

    bool clicked_ = false;
    bool isCollecting_ = false;
    std::string _initialSortingLayerName = "Default";
    glm::vec3 originScale_{1.0f};
    bool isSetUp_ = false;
};

} // namespace game
