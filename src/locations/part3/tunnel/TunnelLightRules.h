#pragma once

#include "locations/part3/tunnel/ElementState.h"

#include <optional>
#include <string>
#include <vector>

namespace plat {
class Random;
}

namespace game {

// The rules of the tunnel's light puzzle: a chain of elements, each stepped one state back per
// click through four states. The light runs from the first element as far as the elements stand
// in one of their right states; the chain is won once every element stands right. The win is
// latched: one move reports it, and the board takes no move after it, so a skip or a click
// during the end show cannot start a second one.
class TunnelLightRules {
public:
    static constexpr int TOTAL_STATE_COUNT = 4;
    static constexpr int MAX_ELEMENTS = 30; // one bit each in an int mask

    struct Element {
        std::vector<ElementState> correctStates; // the states that pass the light on
    };

    // One element's change of state, as the scene turns and lights it.
    struct Move {
        int element = 0;
        ElementState state = ElementState::State_1;
        bool standsRight = false;
        bool won = false; // this change filled the mask: the end show starts here
    };

    explicit TunnelLightRules(std::vector<Element> elements);

    // What is wrong with the board, one line per fault; a board with a fault never starts.
    const std::vector<std::string>& faults() const { return faults_; }

    // The state before this one, State_1 wrapping to State_4.
    static ElementState previous(ElementState state);
    static bool isRight(const Element& element, ElementState state);
    // A wrong state for the element's start: its wrong states in state order, shuffled as the game
    // always shuffled (a cyclic permutation, so with two or more the first never comes first), and
    // the first taken. State_1 when the element has no wrong state.
    static ElementState randomWrongState(const Element& element, plat::Random& random);

    // A new run with every element on a random wrong state; false (nothing started) on a faulty board.
    bool start(plat::Random& random);
    // A new run from given states, for replays and tests; false when the board is faulty, the count
    // differs, or every element already stands right (a run starts unsolved).
    bool startAt(const std::vector<ElementState>& states);

    int size() const { return static_cast<int>(elements_.size()); }
    bool isPlaying() const { return started_ && !won_; }
    bool isWon() const { return won_; }
    ElementState state(int element) const;
    bool standsRight(int element) const;
    // Lit elements are always a run from the start of the chain.
    bool isLit(int element) const { return element >= 0 && element < litCount(); }
    int litCount() const;
    // Bit i set while element i stands right; lit or not.
    int gameState() const { return gameState_; }
    int winStateMask() const { return winStateMask_; }

    // A click steps the element one state back; nothing while not playing or off the chain.
    std::optional<Move> click(int element);
    // Every element in order to its first right state; the change that fills the mask reports the
    // win and the elements after it still turn. Nothing while not playing.
    std::vector<Move> skip();

private:
    Move setState(int element, ElementState state);

    std::vector<Element> elements_;
    std::vector<std::string> faults_;
    std::vector<ElementState> states_;
    int gameState_ = 0;
    int winStateMask_ = 0;
    bool started_ = false;
    bool won_ = false;
};

} // namespace game
