#pragma once

#include "interaction/items/ItemInter.h"
#include "platform/scene/Action.h"
#include "platform/scene/Handle.h"

#include <array>
#include <string>

namespace plat {
class SpriteRenderer;
}

namespace game {

class Player;

// One domino on the board: picked up it rides above the finger, let go it is either laid where
// the game accepts it or jumps back to its place in the hand.
class Tile : public ItemInter {
public:
    static constexpr int DRAG_SORT_ORDER = 100;

    int valueFirst = 0;
    int valueSecond = 0;
    plat::Handle<plat::SpriteRenderer> sr;
    std::array<plat::Handle<plat::GameObject>, 2> halves; // the pictures of the two numbers
    float verticalShift = 0.0f;

    plat::Action<Tile*> OnTouchedDown;
    plat::Predicate<Tile*> OnDragCompleted; // whether the drop was taken
    plat::Action<Player*, Tile*> onPlayerMadeStep;

    int ValueFirst() const { return valueFirst; }
    int ValueSecond() const { return valueSecond; }
    bool isUsed() const { return isUsed_; }
    Player* player() const { return player_; }
    void setPlayer(Player* p) { player_ = p; }

    void Initialize(Location* loc) override;
    using ItemInter::touchDown;
    void touchDown(glm::vec3 pos) override;
    void dragged(glm::vec3 pos) override;
    void touchUp(bool isDragged) override;

    // Back in the hand as it started: its tweens killed, its values and turn undone.
    void reset();
    // Turned end for end: its two numbers swap sides.
    void rotateOn180();
    bool isInPlaceableAreaOf(const plat::SpriteRenderer& place) const;
    // Laid on the marker: its position and scale, and its turn less the marker's.
    void setFinalPosition(const plat::SpriteRenderer& place);
    std::string ToString() const;

private:
    void setSortOrder(int order);
    void keepNumbersUpright();

    glm::vec3 originEuler_{0.0f};
    int originFirstValue_ = 0;
    int originSecondValue_ = 0;
    int originSortOrder_ = 0;
    bool isUsed_ = false;
    Player* player_ = nullptr; // owned by the game that owns this tile
};

} // namespace game
