#pragma once

#include "locations/part3/going_home/PanPipesOrder.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneEvent.h"

#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace game {

class MiniGameUI;
class PanPipeDrag;

// The pan flute's puzzle over the location: a pipe dropped on another swaps the two; when every
// place holds its pipe the flute shrinks into the scene and the findable flute fades in there. The
// skip shows the solved flute at once. The end runs once, by a win or by the skip.
class PanPipesMiniGame : public plat::Component {
public:
    static constexpr float SWAP_TIME = 0.4f;
    static constexpr float SHRINK_TIME = 1.0f;
    static constexpr float FADE_TIME = 0.4f;

    std::vector<plat::Handle<PanPipeDrag>> _pipes;
    std::vector<plat::Handle<PanPipeDrag>> _currentPipeOrder; // left to right
    plat::Handle<plat::GameObject> _winState;
    plat::Handle<plat::SpriteRenderer> _blackBg;
    plat::Handle<plat::GameObject> _pipesParent;
    plat::Handle<plat::SpriteRenderer> FF_Pipes_SpriteRenderer;
    plat::Handle<MiniGameUI> _miniGameUi;
    std::vector<plat::Handle<plat::SpriteRenderer>> _winstatePipes;
    glm::vec2 _targetScale{1.0f};
    glm::vec2 _targetPos{0.0f};
    plat::SceneEvent<> OnMiniGameComplete;

    bool isWon() const { return _won; }
    bool isSwapping() const { return _swapping; }
    const PanPipesOrder* order() const { return _order ? &*_order : nullptr; }

    void onStarted() override;
    void RegisterPipePlacement(PanPipeDrag& pipe);
    void CheckForWin();
    void Win(bool skipped);
    // Bound to the overlay's skip.
    void OnSkipButtonClicked();

private:
    void SetPipesInteractive(bool interactive);
    int placeOf(const PanPipeDrag* pipe) const;
    void logOrder() const;

    std::optional<PanPipesOrder> _order;
    bool _won = false;
    bool _swapping = false;
};

} // namespace game
