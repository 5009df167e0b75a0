#pragma once

#include "locations/new_year/store/HanoiTowerRules.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <array>
#include <glm/vec3.hpp>
#include <vector>

namespace plat {
class SpriteRenderer;
}

namespace game {

class HanoiWeight;
class ClickCatcher;
class ItemDefClick;

// The weights tower overlay: only the top weight of a stick can be lifted and dropped on a larger
// one or an empty stick; five weights in order on one stick win, and the tower to find shows at
// that stick's place.
class HanoiMiniGameControl : public plat::Component {
public:
    static constexpr int _weightDefaultLayer = 1;
    static constexpr int _layerDefaultLayer = 7;
    static constexpr float _weightDefaultZPos = -3.0f;

    std::vector<plat::Handle<HanoiWeight>> _weights;
    plat::Handle<ClickCatcher> _blackBg; // the dark background, its click closes the overlay
    plat::Handle<ItemDefClick> _gameStarter;
    plat::Handle<plat::GameObject> _stickBottomPos;
    plat::Handle<plat::SpriteRenderer> _game;
    plat::Handle<plat::GameObject> _rectangle;
    glm::vec3 _targetPos{0.0f};
    glm::vec3 _targetScale{1.0f};
    std::array<plat::Handle<plat::GameObject>, HanoiTowerRules::STICKS> FF_Positions;
    plat::Handle<ItemDefClick> FF_Tower;
    plat::Handle<plat::SpriteRenderer> _smallWoodGameFF;

    void onStarted() override;

    void SetWeightCordinates(HanoiWeight& weight);
    void RegisterOnWeightTouchedDown(HanoiWeight& weight);
    void RegisterWeightPlacement(HanoiWeight& weight, int stick);
    void CalculateEnableInteraction();
    void EnableInteraction(bool enable);
    void CheckForWin(int stick);
    void Win(int stick);
    // Bound to the overlay's skip.
    void OnSkipButtonClicked();

    const HanoiTowerRules& rules() const { return _currentState; }
    bool isWon() const { return won_; }

private:
    void weightBack(HanoiWeight& weight);
    HanoiWeight* weightOf(int number) const;

    HanoiTowerRules _currentState;
    bool won_ = false;
};

} // namespace game
