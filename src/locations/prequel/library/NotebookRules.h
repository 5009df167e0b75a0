#pragma once

#include <optional>
#include <vector>

namespace game {

// The notebook's rules on ids alone: each slot holds one piece or none; the page is whole when
// every slot holds the piece of its own id. A hint names the first slot that is empty or wrong,
// the first piece of that slot's id, and the wrong piece it sends home.
class NotebookRules {
public:
    static constexpr int NONE = -1;

    struct HintMove {
        int slot = NONE;       // the slot the right piece goes to
        int piece = NONE;      // the right piece, by its index among the pieces
        int wrongPiece = NONE; // the piece that lay in that slot, sent home (NONE: it was empty)
    };

    // The pieces' ids and the slots' ids, in their scene order.
    NotebookRules(std::vector<int> pieceIds, std::vector<int> slotIds);

    int pieces() const { return static_cast<int>(pieceIds_.size()); }
    int slots() const { return static_cast<int>(slotIds_.size()); }
    // The piece lying in the slot (by piece index), or NONE.
    int pieceIn(int slot) const;
    // Puts the piece into the slot, taking it out of any slot it lay in; a held slot refuses it.
    bool place(int piece, int slot);
    // Takes the piece out of its slot, if it lies in one.
    void lift(int piece);
    bool isSolved() const;
    std::optional<HintMove> hint() const;

private:
    bool valid(int index, int count) const { return index >= 0 && index < count; }

    std::vector<int> pieceIds_;
    std::vector<int> slotIds_;
    std::vector<int> held_; // per slot, the piece index or NONE
};

} // namespace game
