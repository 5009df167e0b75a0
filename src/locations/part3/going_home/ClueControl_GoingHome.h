/*
 * Declares the clue as a thin scene layer over MirrorClue: the rules object keeps the angles and
 * spots, the handles point at what shows them, and the getters report the rules' current values.
 * OnClueComplete is the way out, fired by Win.
 */
#pragma once

#include "locations/part3/going_home/MirrorClue.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace game {

class ClickCatcher;

// The moon's reflections: the placed diamond raises the moon and lights a spot on each side; the
// two mirrors, each turned by clicks, move the other side's spot, and when both spots meet the
// diamond it shines.
class ClueControl_GoingHome : public plat::Component {
public:
    static constexpr float MOON_RISE_TIME = 1.3f;
    static constexpr float SPOTS_FADE_TIME = 2.0f;
    static constexpr float MIRROR_TURN_TIME = 0.3f;
    static constexpr float SHINE_TIME = 0.4f;
    static constexpr float START_WAIT = 2.0f;

    plat::Handle<ClickCatcher> _rightMirror;
    plat::Handle<ClickCatcher> _leftMirror;
    // Order matters in both lists: a position is the spot index that _rules works with, and entry
    // 0 is the spot EnableClue fades in.
    std::vector<plat::Handle<plat::SpriteRenderer>> _leftMoonLights;
    std::vector<plat::Handle<plat::SpriteRenderer>> _rightMoonLights;
    plat::Handle<plat::GameObject> _moon;
    // A local position, relative to the moon's parent.
    glm::vec3 _moonTargetPos{0.0f};
    plat::Handle<plat::SpriteRenderer> _dimondShine;
    plat::AudioClipRef _dimondShineSound;
    plat::Action<> OnClueComplete;

    float currentRightRotation() const { return _rules ? _rules->rightAngle() : 0.0f; }
    float currentLeftRotation() const { return _rules ? _rules->leftAngle() : 0.0f; }
    // The index into _rightMoonLights, which is redrawn on clicks of the left mirror; 0 is also
    // the answer before the rules exist.
    int clickIndexRight() const { return _rules ? _rules->rightSpot() : 0; }
    int clickIndexLeft() const { return _rules ? _rules->leftSpot() : 0; }
    bool isWon() const { return _won; }

    void onStarted() override;
    void EnableClue();
    void EnableTouches(bool enable);
    void CheckForWin();
    void Win();
    void OnRightMirrorClicked();
    void OnLeftMirrorClicked();

private:
    plat::Routine SetUp();
    static void showSpot(const std::vector<plat::Handle<plat::SpriteRenderer>>& spots, int index);
    void turn(ClickCatcher* mirror, float angle);

    // Empty until onStarted, which sizes it from the two spot lists, so both must be filled by
    // then.
    std::optional<MirrorClue> _rules;
    bool _enabled = false;
    bool _won = false;
};

} // namespace game
