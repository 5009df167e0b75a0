#pragma once

#include "platform/render/Material.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "playroom/tetris/TetrisData.h"

#include <glm/vec2.hpp>
#include <memory>
#include <vector>

namespace plat {
class SpriteRenderer;
}

namespace game {

class TetrisItem;

// Before each gift Tetris game: a shape drops onto tiles of its colour, they blink and a gift
// lights, over and over, until the player closes the screen.
class TetrisStartScreen : public plat::Component {
public:
    static constexpr int SHAPE_STEPS = 5;

    plat::Handle<plat::GameObject> arrow;
    plat::Handle<plat::GameObject> shape;
    plat::Handle<plat::SpriteRenderer> gift;
    std::vector<plat::Handle<TetrisItem>> tiles;
    float arrowDownPos = 0.0f; // local y
    float shapeDownPos = 0.0f; // local y
    plat::Material giftLightMaterial;

    void Init(std::shared_ptr<const TetrisData> data);
    void ShowStartScreen();
    void ResetState();
    // Bound to the screen's button.
    void Close();

    plat::Routine StartTutorial();
    plat::Routine AnimateArrow();
    plat::Routine MoveShapeDown();
    plat::Routine BlinkTilesAndGift();

private:
    void showTiles(bool shown);

    plat::Material giftOriginMaterial;
    glm::vec2 arrowOriginLocPos{0.0f};
    glm::vec2 shapeOriginLocPos{0.0f};
};

} // namespace game
