#pragma once

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <glm/glm.hpp>
#include <vector>

namespace plat {
class Collider2D;
}

namespace game {

class CamFocusData;
class CamFocuser;
class ItemDefClick;
class MiniGameUI;
class StarMovement_GoingHome;

// The stars puzzle in the sky: the telescope zooms the camera onto the board, where stars dropped
// on the grid snap into free cells; when the constellation's cells all hold a star its line
// shines, the camera comes back and the stars can be taken. The skip flies the stars to their
// cells. The win runs once, by the last drop or by the skip.
class StarsControl_GoingHome : public plat::Component {
public:
    static constexpr float SEND_BACK_TIME = 0.2f;
    static constexpr float SHINE_TIME = 0.5f;
    static constexpr float SOLVE_TIME = 0.4f;

    std::vector<plat::Handle<plat::SpriteRenderer>> _grid;
    std::vector<plat::Handle<plat::SpriteRenderer>> _winGridSlots; // entry i: where the skip puts star i
    std::vector<plat::Handle<StarMovement_GoingHome>> _stars;
    plat::Handle<ItemDefClick> FF_Stars;
    plat::Handle<plat::SpriteRenderer> _shineFinalLine;
    plat::Handle<ItemDefClick> _miniGameStartCatcher;
    plat::Handle<ItemDefClick> _miniGameCloseCatcher;
    plat::Handle<MiniGameUI> _miniGameUI;
    plat::Handle<CamFocusData> _cameraTarget;
    plat::Handle<plat::Collider2D> _boardBox;

    bool canOpen() const { return _canOpen; }
    bool isWon() const { return _won; }
    int wins() const { return _wins; }

    void onStarted() override;
    void OpenMiniGame();
    void CloseMiniGame(std::function<void()> completion);
    void RegisterStarPlacement(StarMovement_GoingHome& star);
    void CheckForWin();
    void Win();
    void Solve(std::function<void()> completion);
    // Bound to the board's skip.
    void OnSkipButtonClicked();

private:
    void SetStarsInteractive(bool interactive);
    std::vector<glm::vec2> starPositions() const;

    plat::Handle<CamFocuser> _camFocuser;
    glm::vec3 _currentStarInitial{0.0f};
    bool _canOpen = true;
    bool _won = false;
    bool _solving = false;
    int _wins = 0;
};

} // namespace game
