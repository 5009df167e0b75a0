#pragma once

#include <vector>

namespace game {

// The tangram's rules: each slot takes one piece at a time, its true piece or the decoy that fits
// it too; the figure is complete when every slot holds its true piece. The completion is latched:
// told once, and nothing placed or lifted afterwards changes the figure.
class TangramLogic {
public:
    explicit TangramLogic(int slots);

    int slots() const { return static_cast<int>(busy_.size()); }
    // Bit i set: slot i holds its true piece.
    int state() const { return state_; }
    int solvedState() const { return solvedState_; }
    bool isBusy(int slot) const;
    bool isFinished() const { return isFinished_; }

    // A piece dropped on a free slot goes in (a held slot sends it back).
    bool canPlace(int slot) const { return !isBusy(slot); }
    // A piece has gone into its slot; true when it completes the figure (once).
    bool place(int slot, bool truePiece);
    // A piece lying in its slot is picked up, or sent home: the slot is free again.
    void lift(int slot, bool truePiece);
    // Every slot free and nothing placed (the completion, once told, stays).
    void restart();

private:
    std::vector<bool> busy_;
    int state_ = 0;
    int solvedState_ = 0;
    bool isFinished_ = false;
};

} // namespace game
