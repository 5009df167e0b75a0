#pragma once

#include "data/Pair.h"
#include "locations/code_items/festival/CI_LevelDescriptorFest.h"
#include "locations/code_items/festival/CI_SnakePuzzle.h"
#include "locations/code_items/festival/GameFestSnakeSprites.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace game {

class CI_SnakeTile;

// One board of the snake puzzle in the scene: it lays out the level's snakes as tiles, turns a
// finger on its collider into moves of the rules (CI_SnakePuzzle) and, once the target snake lies
// on its cells or the board is skipped, bounces the target snake and reports the level completed,
// once. A level that cannot be played leaves the board inert.
class CI_GameFest : public plat::Component {
public:
    using BoardCallback = std::function<void(CI_GameFest*)>;

    static constexpr float BOUNCE_HEIGHT = 0.2f;
    static constexpr float BOUNCE_DURATION = 0.3f;
    static constexpr float BOUNCE_STAGGER = 0.07f;
    static constexpr int BOUNCE_LOOPS = 4;
    static constexpr float SKIP_MOVE_DURATION = 0.5f;
    static constexpr float SKIP_ROW_DELAY = 0.05f;

    plat::Handle<plat::SpriteRenderer> playableArea;
    plat::Handle<plat::SpriteRenderer> BG;
    std::vector<GameFestSnakeSprites> tileSprites;
    // What the level's walls and the target snake's cells look like on the board.
    plat::Handle<plat::SpriteRenderer> wallSample;
    plat::Handle<plat::SpriteRenderer> targetSample;

    plat::Action<CI_GameFest*> onSnakeMoved;
    BoardCallback onLevelCompleted;
    // The board is solved or skipped: its completion has begun and nothing on it counts any more.
    plat::Action<CI_GameFest*> onLevelSolved;

    int ID() const { return id_; }
    int M() const { return m_; }
    int N() const { return n_; }
    float tileSize() const { return tileSize_; }
    plat::Collider2D* col() const { return col_.get(); }
    const CI_SnakePuzzle* puzzle() const { return puzzle_ ? &*puzzle_ : nullptr; }
    bool isPlayable() const { return puzzle_.has_value(); }
    bool isCompleting() const { return isCompleting_; }
    // The tile objects of snake s, by tile id.
    const std::vector<plat::Handle<CI_SnakeTile>>& tilesOf(int s) const {
        return tiles_[static_cast<std::size_t>(s)];
    }

    void init(int id, const CI_LevelDescriptorFest& ld, CI_SnakeTile* tileSample, BoardCallback completed);
    // A level that cannot be played: the board shows nothing and takes no touch.
    void disable(int id);
    void skipGame();
    void restartGame();
    bool isLevelCompleted() const;

    plat::Routine makeCompletedEffect(std::function<void()> completed);
    glm::vec3 calculateTilePosition(int row, int column) const;
    Pair calculateBoardIndex(glm::vec2 pos) const;
    glm::vec2 getMostLeftBottomPos() const;
    glm::vec2 getMostRightTopPos() const;
    CI_SnakeTile* findTileByPos(glm::vec2 worldPos) const;

    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;

private:
    void initSnakes(CI_SnakeTile& tileSample);
    // A copy of sample on each cell, under the tiles.
    void markCells(const plat::SpriteRenderer* sample, const std::vector<int>& cells, const char* name);
    // Puts the snake's tiles on their cells and gives its ends their sprite and arrows.
    void placeSnake(int s, bool dressEnds);
    CI_SnakeTile* tile(int s, int id) const;
    glm::vec2 pointerWorld() const;
    void beginCompletion();
    void enableCol(bool on);

    int id_ = 0;
    int m_ = 0;
    int n_ = 0;
    glm::vec2 areaSize_{0.0f};
    float tileSize_ = 0.0f;
    std::optional<CI_SnakePuzzle> puzzle_;
    std::vector<std::vector<plat::Handle<CI_SnakeTile>>> tiles_;
    plat::Handle<plat::Camera> cam_;
    plat::Handle<plat::Collider2D> col_;
    bool isCompleting_ = false;
};

} // namespace game
