#pragma once

#include "platform/routine/Routine.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <glm/glm.hpp>

namespace plat {
class GameObject;
class Graphic;
class Image;
class ParticleSystem;
class RectTransform;
class Text;
} // namespace plat

namespace game {

// The hint-collect effect: a hint rises in sparkles over a dark backdrop with the gain pulsing
// under it, waits for a touch anywhere, then the sparkles burst and one hint per gained hint (at
// most 13) flies to the bar's hint counter, which counts up as they arrive. GameManager holds an
// inactive template; each show plays on a copy that destroys itself at the end.
class CollectHintFX : public plat::Component {
public:
    static constexpr float TEX_FADE_DURATION = 0.7f;
    static constexpr float ICON_MOVE_UP_DURATION = 1.5f;
    static constexpr float MOVE_DURATION = 1.4f;
    static constexpr int MAX_FLYING_ICONS = 13;
    static constexpr float FLIGHT_EMISSION_RATE = 140.0f;

    plat::Handle<plat::GameObject> canvasBlocker; // keeps touches off the interface meanwhile
    plat::Handle<plat::Image> darkBg;
    plat::Handle<plat::Image> hintSR;
    plat::Handle<plat::RectTransform> hintIconMoveTarget; // the bar's counter; none without the bar
    plat::Handle<plat::Text> hintsCountText;
    plat::Handle<plat::Text> tapText;
    plat::Handle<plat::ParticleSystem> particles; // the icon's first child: its sparkles and trail
    float darkBgTransparency = 0.75f;

    std::function<void()> OnFXFinished;
    std::function<void(int, int)> OnHintAdded; // (total added, added so far)

    // Shows a gain of addedHintsCount hints, already added to the counter. With the bar shown the
    // bar counts up and onFxFinished is not called; without it, onFxFinished runs at the end.
    static void ShowFX(int addedHintsCount, std::function<void()> onFxFinished);

    void StartShowFX(int addedHintsCount, std::function<void(int, int)> onHintAdded,
                     std::function<void()> onFxFinished);
    void onFrame() override;

    bool isWaitingForTap() const { return canClick_; }

private:
    void Init();
    plat::Routine showFXCoroutine(int n);
    // Starts the icons' flight; the seconds until the last has arrived.
    float MoveHintUp(int n, float d);
    // Where the icons fly to, in this effect's canvas coordinates.
    glm::vec2 targetPosition() const;
    void fade(plat::Graphic& g, float alpha, float duration, float delay = 0.0f);
    void pulse(plat::GameObject& go, float scale);

    bool isInitialized_ = false;
    bool canClick_ = false;
    bool isClicked_ = false;
    float originIconScale_ = 1.0f;
    float originTextCountScale_ = 1.0f;
    float originTapScale_ = 1.0f;
};

} // namespace game
