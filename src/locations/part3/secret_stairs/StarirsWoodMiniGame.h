#pragma once

#include "locations/part3/secret_stairs/WoodCutRules.h"
#include "locations/part3/secret_stairs/WoodWinShape.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <optional>
#include <vector>

namespace plat {
class Animator;
class AudioSource;
class ParticleSystem;
} // namespace plat

namespace game {

class ItemDefClick;
class WoodMetalForm;

// The wood-working table's puzzle: a metal form dropped into the cutting slot has the saw cut its
// outline out of the plank. The plank's look follows the forms used on it; a look that is a figure
// not made yet is laid on the bottom paper and a fresh plank slides in. Every figure made wins.
class StarirsWoodMiniGame : public plat::Component {
public:
    static constexpr float CUT_TIME = 2.0f;
    static constexpr int CUT_PATH_RESOLUTION = 10;
    static constexpr float LAY_TIME = 1.0f;
    static constexpr float WIN_DELAY = 0.1f;
    static constexpr float BUTTON_DOWN_Y = 9.24f;
    static constexpr float BUTTON_UP_Y = 9.45f;
    static constexpr float BUTTON_PRESS = 0.2f;
    static constexpr float THROW_OUT_TIME = 0.3f;
    static constexpr float BRING_IN_TIME = 0.5f;
    static constexpr float CARRIAGE_BACK_TIME = 0.3f;
    static constexpr float PLANK_OUT_X = 13.36f;
    static constexpr float PLANK_OUT_Y = 13.71f; // thrown out by a restart
    static constexpr float PLANK_IN_Y = 9.22f;   // a fresh plank slides in from here
    static constexpr float BOTTOM_FASTENING_POS = 7.89f;

    std::vector<plat::Handle<WoodMetalForm>> _metalForms;
    std::vector<plat::Sprite> _shapes; // the plank's looks
    plat::Handle<plat::SpriteRenderer> _woodPrefab;
    plat::Handle<ItemDefClick> _restartButton;
    plat::Handle<plat::GameObject> _arrowMechanism; // the saw carriage
    std::vector<WoodWinShape> _winShapes;
    plat::Handle<plat::ParticleSystem> _smokeParticle;
    plat::Handle<plat::SpriteRenderer> _formBlackShape;
    plat::Handle<plat::Animator> _cutSaw;
    plat::Handle<plat::AudioSource> _source;
    plat::AudioClipRef _sawCutSound;
    plat::Handle<plat::GameObject> _spring;
    plat::Handle<plat::GameObject> _fastening_midle;

    plat::Action<> OnMiniGameComplete;

    bool isWon() const { return _won; }
    bool isOver() const { return _over; }
    bool isCutting() const { return _cutting; }
    int usedShapes() const { return _rules ? _rules->mask() : 0; }
    std::size_t shapesCompleted() const { return _shapesCompleted.size(); }
    plat::SpriteRenderer* currentWood() const { return _currentWood.get(); }

    void onStarted() override;
    void onFrame() override;
    // Bound to the puzzle's skip.
    void OnSkipButtonClicked();
    // The restart button's finish.
    void OnRestartButtonClicked();

private:
    void StartCut(std::size_t form);
    void EndCut(std::size_t form);
    void LayFigure(const WoodWinShape& figure);
    void Restart();
    void BringNewPlank(std::function<void()> done);
    void SetFormsInteractive(bool interactive);
    void StopSmoke();
    void KillRoundTweens();
    plat::Routine WinRoutine();
    int lookIndexOf(const plat::Sprite& sprite) const;

    std::map<int, std::size_t> _shapesPairs; // mask -> look
    std::optional<WoodCutRules> _rules;
    std::vector<plat::Sprite> _shapesCompleted;
    std::optional<plat::Sprite> _woodInitialSprite;
    glm::vec3 _woodInitialLocalPos{0.0f};
    glm::vec3 _arrowInitialLocalPos{0.0f};
    plat::Handle<plat::SpriteRenderer> _currentWood;
    std::vector<plat::Handle<plat::GameObject>> _laidWood;
    float _topFasteningPos = 0.0f;
    bool _won = false;
    bool _over = false; // won or skipped: the end runs once
    bool _cutting = false;
};

} // namespace game
