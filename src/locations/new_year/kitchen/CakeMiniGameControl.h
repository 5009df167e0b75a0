#pragma once

#include "locations/new_year/kitchen/CakeControlStep.h"
#include "locations/new_year/kitchen/CakeStepsRules.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/vec3.hpp>
#include <memory>
#include <vector>

namespace plat {
class Animator;
class BoxCollider2D;
class SpriteRenderer;
} // namespace plat

namespace game {

class CakeMiniGameItem;
class ClickCatcher;
class ItemDefClick;
class ItemDefSwipe_2;
class MiniGameUI;

// The cake overlay: the recipe's steps, each dropped into the bowl and whisked; a right bowl
// shows the step's mixture, a wrong one the red mixture and a cross until the restart. After the
// last step the overlay's plate flies to the kitchen's plate.
class CakeMiniGameControl : public plat::Component {
public:
    static constexpr float _whiskAnimTime = 1.2f;
    static constexpr const char* WHISK = "Whisk";

    std::vector<CakeControlStep> _steps;
    std::vector<plat::Handle<CakeMiniGameItem>> _items;
    plat::Handle<ItemDefSwipe_2> _whisk;
    plat::Handle<plat::Animator> _animator;
    plat::AudioClipRef _whiskSound;
    plat::Handle<plat::SpriteRenderer> _wrongState;
    plat::Handle<plat::SpriteRenderer> _wrongX;
    plat::Handle<MiniGameUI> _miniGameUI;
    plat::Handle<plat::SpriteRenderer> _blackBg;
    plat::Handle<plat::BoxCollider2D> _blocker;
    plat::Handle<plat::SpriteRenderer> _receiptBook;
    plat::Handle<plat::SpriteRenderer> _plate;
    plat::Handle<ItemDefClick> _minigameOpener;
    glm::vec3 _targetPos{0.0f};
    glm::vec3 _targetScale{1.0f};
    plat::Action<> OnMiniGameComplete;

    void onStarted() override;
    void onEnabled() override;

    void RegisterItemPlacement(CakeMiniGameItem* item);
    void RegisterWhistSwipe();
    void WrongState();
    void EnableInteraction(bool enable);
    void Restart();
    void Skip();
    void Win();
    // The end of the whisk's animation.
    void OnWhiskAnimationComplete();

    int stepIndex() const { return rules_ ? rules_->stepIndex() : 0; }
    bool isWon() const { return won_; }

private:
    int indexOf(const CakeMiniGameItem* item) const;
    void rightState();
    void unlockWhisk();
    void whiskBack();

    std::unique_ptr<CakeStepsRules> rules_;
    std::vector<plat::Handle<CakeMiniGameItem>> _itemsInStep;
    plat::Handle<plat::SpriteRenderer> _currentState;
    int _lastItemOrderInLayer = 2;
    glm::vec3 whiskOrigin_{0.0f};
    bool whiskOriginTaken_ = false;
    bool won_ = false;
};

} // namespace game
