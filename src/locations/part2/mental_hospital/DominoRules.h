#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace game {

// One domino as it lies: the number on its first and on its second half.
struct DominoTile {
    int first = 0;
    int second = 0;

    bool operator==(const DominoTile&) const = default;
};

enum class DominoSide { Left, Right };

// Who is to move, or how the game ended.
enum class DominoState { NotStarted, VelmiraPlaying, SheriffPlaying, VelmiraWon, SheriffWon };

// A tile laid (or about to be laid) on the chain. `round` ties it to the game it was made in, so a
// move finished after a restart can be told apart from the new game's.
struct DominoMove {
    int round = 0;
    int index = -1; // in the mover's hand
    DominoSide side = DominoSide::Left;
    int place = 0;       // marker index on that side of the chain
    bool turned = false; // the tile turns by 180 degrees to meet the end with its matching half

    bool operator==(const DominoMove&) const = default;
};

// The domino game against Velmira, apart from any scene: the chain's two open ends, both hands, her
// script, the turns and the result. The left end is the first half of the leftmost tile, the right end
// the second half of the rightmost one; a tile laid on the left meets the end with its second half,
// on the right with its first half.
class DominoRules {
public:
    static constexpr int HAND_SIZE = 4;
    using Hand = std::array<DominoTile, HAND_SIZE>;

    struct Layout {
        Hand sheriff;
        Hand velmira;
        DominoTile initial;
    };

    // The tiles of the hospital's board; Velmira's script and the hint are written for them.
    static const Layout& standardLayout();
    // The hint panel's tile pairs, one a line, after the hint's own text: the sheriff's winning line.
    static constexpr std::string_view HINT_PAIRS = "\n6:5\n5:5\n5:4";

    explicit DominoRules(const Layout& layout = standardLayout());

    // A new game in a new round: full hands, only the initial tile on the table, Velmira to open.
    void start();

    int round() const { return round_; }
    // False for anything started in an earlier round (a banner or a move still running at a restart).
    bool isCurrent(int round) const { return round == round_; }
    DominoState state() const { return state_; }
    bool isOver() const { return state_ == DominoState::VelmiraWon || state_ == DominoState::SheriffWon; }

    int leftEnd() const { return leftEnd_; }
    int rightEnd() const { return rightEnd_; }
    // The index of the next marker on that side: how many tiles lie there.
    int placedOn(DominoSide side) const { return side == DominoSide::Left ? placedLeft_ : placedRight_; }

    // The tiles as they lie now: a laid tile may have turned.
    DominoTile sheriffTile(int index) const { return sheriff_.at(index).tile; }
    DominoTile velmiraTile(int index) const { return velmira_.at(index).tile; }
    bool isSheriffPlaced(int index) const { return sheriff_.at(index).placed; }
    bool isVelmiraPlaced(int index) const { return velmira_.at(index).placed; }

    // The moves so far in order, -1 for a move not made.
    const std::array<int, HAND_SIZE>& sheriffMoves() const { return sheriffMoves_; }
    const std::array<int, HAND_SIZE>& velmiraMoves() const { return velmiraMoves_; }

    bool fits(DominoTile tile, DominoSide side) const;
    // A sheriff's tile still in hand that fits that end (the markers shown while it is held).
    bool sheriffFits(int index, DominoSide side) const;
    // Only the sheriff's tiles still in hand, and only on his turn, take a touch.
    bool canPickSheriff(int index) const;
    bool sheriffHasMove() const;

    // Velmira's answer by her script, to be laid by `completeVelmiraMove` when its animation ends.
    // Nothing when it is not her turn or a move of hers is already under way; with no answer (the
    // script has none, or its tile is gone or fits neither end) the sheriff has won.
    std::optional<DominoMove> beginVelmiraMove();
    // Lays the move begun; false, changing nothing, for a stale or unknown move.
    bool completeVelmiraMove(const DominoMove& move);
    // The sheriff's drop on an end; nothing (the tile goes back to the hand) when it is not his turn,
    // the tile is already laid or does not fit there.
    std::optional<DominoMove> playSheriff(int index, DominoSide side);
    // The overlay's skip: the game counts as won by the sheriff, once; false when it is over already.
    bool skip();

private:
    struct HandTile {
        DominoTile tile;
        bool placed = false;
    };
    using HandState = std::array<HandTile, HAND_SIZE>;

    std::optional<int> scriptedIndex() const;
    std::optional<DominoMove> planMove(const HandState& hand, int index, DominoSide side) const;
    void lay(HandState& hand, const DominoMove& move);

    Layout layout_;
    HandState sheriff_{};
    HandState velmira_{};
    std::array<int, HAND_SIZE> sheriffMoves_{};
    std::array<int, HAND_SIZE> velmiraMoves_{};
    int sheriffStep_ = 0;
    int velmiraStep_ = 0;
    int leftEnd_ = 0;
    int rightEnd_ = 0;
    int placedLeft_ = 0;
    int placedRight_ = 0;
    int round_ = 0;
    DominoState state_ = DominoState::NotStarted;
    std::optional<DominoMove> pending_;
};

} // namespace game
