#pragma once

namespace plat {
class Random;
}

namespace game {

// The rules of the mole lawn, apart from any scene: one mole up at a time, each next one at
// another hole than the last, and the game over at the third hit in all.
class MoleGameRules {
public:
    static constexpr int HIT_COUNT = 3;

    // holes below two leave no other hole to pick: the lawn needs at least two.
    explicit MoleGameRules(int holes) : holes_(holes) {}

    int holes() const { return holes_; }
    int current() const { return current_; }
    int hits() const { return hits_; }
    bool isOver() const { return hits_ >= HIT_COUNT; }

    // The first mole: any hole.
    int firstPick(plat::Random& random);
    // The next mole: any hole but the current one; -1 once the game is over or with a single hole.
    int nextPick(plat::Random& random);
    // A hit on the mole up: true when it is the last hit.
    bool hit();

private:
    int holes_;
    int current_ = -1;
    int hits_ = 0;
};

} // namespace game
