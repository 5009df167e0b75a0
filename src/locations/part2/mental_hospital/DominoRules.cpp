/*
 * Decides the domino game without touching a scene: which tile fits, what Velmira answers, whose
 * turn it is and who has won. Her turn has two steps, beginVelmiraMove choosing a move and
 * completeVelmiraMove laying it once the caller has shown it, while playSheriff does both at once.
 * Moves are checked by planMove and put down by lay, which shifts the ends and the counts. The
 * recorded moves of both players steer scriptedIndex.
 */
#include "locations/part2/mental_hospital/DominoRules.h"

#include <initializer_list>

namespace game {

namespace {

bool isOneOf(int value, std::initializer_list<int> options) {
    for (const int option : options) {
        if (value == option) {
            return true;
        }
    }
    return false;
}

} // namespace

const DominoRules::Layout& DominoRules::standardLayout() {
    // After Velmira's opening only the sheriff's tiles 0 and 3 fit, and the hint's line (3, 1, 2, all
    // on the right) is the one way through her script to a win.
    static const Layout layout{
        {{{3, 5}, {5, 5}, {5, 4}, {6, 5}}},
        {{{2, 3}, {3, 3}, {6, 3}, {6, 2}}},
        {6, 6},
    };
    return layout;
}

DominoRules::DominoRules(const Layout& layout) : layout_(layout) {
    start();
}

void DominoRules::start() {
    // The constructor's own call makes round 1, so round 0, the default in DominoMove, is never
    // current.
    ++round_;
    for (int i = 0; i < HAND_SIZE; ++i) {
        sheriff_[i] = HandTile{layout_.sheriff[i], false};
        velmira_[i] = HandTile{layout_.velmira[i], false};
    }
    sheriffMoves_.fill(-1);
    velmiraMoves_.fill(-1);
    sheriffStep_ = 0;
    velmiraStep_ = 0;
    leftEnd_ = layout_.initial.first;
    rightEnd_ = layout_.initial.second;
    placedLeft_ = 0;
    placedRight_ = 0;
    state_ = DominoState::NotStarted;
    pending_.reset();
}

bool DominoRules::fits(DominoTile tile, DominoSide side) const {
    const int end = side == DominoSide::Left ? leftEnd_ : rightEnd_;
    return tile.first == end || tile.second == end;
}

bool DominoRules::sheriffFits(int index, DominoSide side) const {
    return index >= 0 && index < HAND_SIZE && !sheriff_[index].placed && fits(sheriff_[index].tile, side);
}

bool DominoRules::canPickSheriff(int index) const {
    return state_ == DominoState::SheriffPlaying && index >= 0 && index < HAND_SIZE &&
           !sheriff_[index].placed;
}

bool DominoRules::sheriffHasMove() const {
    for (int i = 0; i < HAND_SIZE; ++i) {
        if (sheriffFits(i, DominoSide::Left) || sheriffFits(i, DominoSide::Right)) {
            return true;
        }
    }
    return false;
}

// Chooses by the moves made so far, not by the open ends. On the hint's line s0 = 3 brings tile 0
// and s1 = 1 brings tile 3; after s2 = 2 no condition of step 3 holds, so the result is empty and
// the sheriff wins. Had he played 0 third, she would lay 1 and his last tile would fit nowhere.
std::optional<int> DominoRules::scriptedIndex() const {
    const int s0 = sheriffMoves_[0];
    const int s1 = sheriffMoves_[1];
    const int s2 = sheriffMoves_[2];
    const int m1 = velmiraMoves_[1];
    const int m2 = velmiraMoves_[2];
    switch (velmiraStep_) {
    case 0:
        // In the standard layout this is {6, 3}, which turns on the left to {3, 6} and leaves the
        // ends 3 and 6.
        return 2;
    case 1:
        if (s0 == 3) {
            return 0;
        }
        if (s0 == 0) {
            return 3;
        }
        break;
    case 2:
        if (s0 == 3 && m1 == 0 && s1 == 0) {
            return 1;
        }
        if (s0 == 3 && m1 == 0 && isOneOf(s1, {1, 2})) {
            return 3;
        }
        if (s0 == 0 && m1 == 3 && isOneOf(s1, {1, 2, 3})) {
            return 0;
        }
        break;
    case 3:
        if ((s0 == 0 && m1 == 3) || (m2 == 3 && s2 == 0)) {
            return 1;
        }
        break;
    default:
        break;
    }
    return std::nullopt;
}

// Only works the move out; the hand and the ends stay as they are until lay.
std::optional<DominoMove> DominoRules::planMove(const HandState& hand, int index, DominoSide side) const {
    if (index < 0 || index >= HAND_SIZE || hand[index].placed || !fits(hand[index].tile, side)) {
        return std::nullopt;
    }
    const DominoTile tile = hand[index].tile;
    // The half that meets the end faces it: the second half on the left, the first on the right.
    const bool turned = side == DominoSide::Left ? tile.first == leftEnd_ : tile.second == rightEnd_;
    return DominoMove{round_, index, side, placedOn(side), turned};
}

// Expects a move from planMove and checks nothing itself. The tile is stored as turned, so its
// outer half becomes the end: {3, 5} laid against a left end of 3 becomes {5, 3}, and the left end
// is then 5.
void DominoRules::lay(HandState& hand, const DominoMove& move) {
    HandTile& laid = hand[move.index];
    if (move.turned) {
        laid.tile = DominoTile{laid.tile.second, laid.tile.first};
    }
    laid.placed = true;
    if (move.side == DominoSide::Left) {
        leftEnd_ = laid.tile.first;
        ++placedLeft_;
    } else {
        rightEnd_ = laid.tile.second;
        ++placedRight_;
    }
}

std::optional<DominoMove> DominoRules::beginVelmiraMove() {
    if ((state_ != DominoState::NotStarted && state_ != DominoState::VelmiraPlaying) || pending_) {
        return std::nullopt;
    }
    state_ = DominoState::VelmiraPlaying;
    std::optional<DominoMove> move;
    if (const std::optional<int> index = scriptedIndex()) {
        // The left is tried first, so a tile that fits both ends goes there.
        move = planMove(velmira_, *index, DominoSide::Left);
        if (!move) {
            move = planMove(velmira_, *index, DominoSide::Right);
        }
    }
    if (!move) {
        state_ = DominoState::SheriffWon;
        return std::nullopt;
    }
    pending_ = move;
    return move;
}

bool DominoRules::completeVelmiraMove(const DominoMove& move) {
    // The comparison includes the round, so a move from an earlier game is refused even when its
    // tile and side match.
    if (!pending_ || *pending_ != move) {
        return false;
    }
    pending_.reset();
    lay(velmira_, move);
    velmiraMoves_[velmiraStep_++] = move.index;
    // The sheriff loses as soon as no tile in his hand fits either end, and an empty hand counts
    // as that too.
    state_ = sheriffHasMove() ? DominoState::SheriffPlaying : DominoState::VelmiraWon;
    return true;
}

std::optional<DominoMove> DominoRules::playSheriff(int index, DominoSide side) {
    if (state_ != DominoState::SheriffPlaying) {
        return std::nullopt;
    }
    const std::optional<DominoMove> move = planMove(sheriff_, index, side);
    if (!move) {
        return std::nullopt;
    }
    lay(sheriff_, *move);
    sheriffMoves_[sheriffStep_++] = index;
    // A win is not decided here; it comes when the next beginVelmiraMove finds no answer.
    state_ = DominoState::VelmiraPlaying;
    return move;
}

bool DominoRules::skip() {
    if (isOver()) {
        return false;
    }
    // With the pending move dropped, a late completeVelmiraMove returns false and cannot overwrite
    // the result.
    pending_.reset();
    state_ = DominoState::SheriffWon;
    return true;
}

} // namespace game
