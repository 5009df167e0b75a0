#pragma once

#include "locations/part3/mercado/MarketScaleBalance.h"
#include "locations/part3/mercado/MarketScaleFruit.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <optional>
#include <vector>

namespace game {

class ClickCatcher;
class ItemDefClick;

// The market stall's balance scale: the small one on the table rocks until it is clicked, then a
// large one opens over a dark background. Fruits dropped on its pans tilt the beam by their
// weights; every fruit on a pan with both pans equal wins, and a click on the background closes it.
class MarketScaleControl : public plat::Component {
public:
    static constexpr float BEAM_TURN = 0.2f;
    static constexpr float ROCK_ANGLE = 15.0f;
    static constexpr float ROCK_IN = 0.45f;
    static constexpr float ROCK_SWING = 0.9f;
    static constexpr float DIM_ALPHA = 0.6f;
    static constexpr float DIM_TIME = 0.5f;
    static constexpr float GLOW_TIME = 1.0f;

    plat::Handle<plat::GameObject> _rightScale, _leftScale;
    plat::Handle<plat::GameObject> _rightScaleTarget, _leftScaleTarget;
    plat::Handle<plat::GameObject> _centerScale;
    std::vector<MarketScaleFruit> _fruits;
    plat::Handle<plat::GameObject> _basket;
    std::vector<plat::Handle<plat::SpriteRenderer>> _scalesGlow;
    plat::Handle<ItemDefClick> _tableScale;
    plat::Handle<plat::GameObject> _animScale;
    plat::Handle<plat::GameObject> _scaleMiniGame;
    plat::Handle<ClickCatcher> _miniGamebackground;
    plat::AudioClipRef _scaleSound;
    plat::Action<> OnMiniGameComplete;

    float currentZAngle() const { return _currentZAngle; }
    bool isWon() const { return _won; }
    std::size_t fruitsInScale() const { return _fruitsInScale.size(); }

    void onStarted() override;
    void onFrame() override;
    void EnableMiniGame();
    // Bound to the overlay's skip.
    void OnSkipButtonKlicked();

private:
    void OpenMiniGame();
    void RegisterFruitPlacement(std::size_t fruit);
    void RegisterFruitRemoval(std::size_t fruit);
    void RegisterOnBackgroundClicked();
    void Win();
    void turnBeam(float angle);
    void close();
    bool isRightSlot(std::size_t fruit) const;

    std::optional<MarketScaleBalance> _balance;
    std::vector<std::size_t> _fruitsInScale;
    float _currentZAngle = 0.0f;
    bool _canTouch = true;
    bool _won = false;
    bool _closed = false;
};

} // namespace game
