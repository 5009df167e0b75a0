#pragma once

#include "interaction/items/ItemInter.h"
#include "locations/part2/power_plant/Puzzle_15_Logic.h"
#include "platform/scene/Action.h"
#include "platform/scene/Handle.h"

#include <array>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace plat {
class SpriteRenderer;
}

namespace game {

class MiniGameUI;

// The sliding tiles on the radar screen: a swipe slides the tile beside the blank into it; tiles
// 1 to 8 in order fade out and leave the map. Skip and restart break off a slide under way.
class ItemPuzzle_15 : public ItemInter {
public:
    static constexpr float TILE_MODE_DUR = 0.2f;
    static constexpr float GAME_OVER_FADE_DUR = 1.2f;

    // Tile i carries number i + 1 and is placed by the scene on its solved cell.
    std::vector<plat::Handle<plat::GameObject>> tiles;
    plat::Handle<plat::SpriteRenderer> grid;
    plat::Handle<plat::SpriteRenderer> map;
    plat::Handle<MiniGameUI> gameUI;
    plat::Action<> gameFinishedCallback;

    const Puzzle_15_Logic* logic() const { return logic_.get(); }
    bool isGameFinished() const { return isGameFinished_; }
    bool isOpened() const { return isOpened_; }
    bool isMoving() const { return isMoving_; }
    // The tile in the cell, null for the blank.
    plat::GameObject* tileAt(int cell) const { return slots_[cell].get(); }

    void Initialize(Location* loc) override;
    void swiped(SwipeDirection dir) override;
    void openGame();
    void closeGame();
    glm::vec3 getPos(int cell) const;
    void gameFinished();
    // The overlay's skip and restart.
    void onSkipped();
    void OnRestarted();
    void printTiles() const;

private:
    void placeTiles();
    void stopMove();

    std::array<glm::vec2, Puzzle_15_Logic::B_SIZE> tilePosInCell_{};
    std::vector<plat::Handle<plat::GameObject>> rememberedImmutableTiles_;
    std::array<plat::Handle<plat::GameObject>, Puzzle_15_Logic::B_SIZE> slots_{};
    std::unique_ptr<Puzzle_15_Logic> logic_;
    bool isGameFinished_ = false;
    bool isOpened_ = false;
    bool isMoving_ = false;
    bool subscribed_ = false;
};

} // namespace game
