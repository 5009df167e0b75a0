/*
 * Holds the puzzle as plain data: the constructor checks the chain, start or startAt begins a run,
 * and click or skip return the moves to draw. The board is kept in two forms, a state per element
 * and a bit mask of those standing right; within a run only setState writes them, both at once, so
 * they stay in step. A chain with a fault keeps a win mask of 0 and refuses to start.
 */
#include "locations/part3/tunnel/TunnelLightRules.h"

#include "core/util/Extensions.h"
#include "platform/time/Random.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {

namespace {

bool validState(ElementState state) {
    const int value = static_cast<int>(state);
    return value >= 0 && value < TunnelLightRules::TOTAL_STATE_COUNT;
}

} // namespace

TunnelLightRules::TunnelLightRules(std::vector<Element> elements) : elements_(std::move(elements)) {
    if (elements_.empty()) {
        faults_.push_back("the chain has no element");
    }
    if (size() > MAX_ELEMENTS) {
        faults_.push_back(fmt::format("the chain has {} elements, more than {}", size(), MAX_ELEMENTS));
    }
    for (int i = 0; i < size(); ++i) {
        const Element& e = elements_[static_cast<std::size_t>(i)];
        if (!std::all_of(e.correctStates.begin(), e.correctStates.end(), validState)) {
            faults_.push_back(fmt::format("element {} has a right state outside the four", i));
            // One fault is enough here; the count below would judge a list already known to be
            // bad.
            continue;
        }
        int right = 0;
        for (int s = 0; s < TOTAL_STATE_COUNT; ++s) {
            right += isRight(e, static_cast<ElementState>(s)) ? 1 : 0;
        }
        if (right == 0) {
            faults_.push_back(fmt::format("element {} has no right state", i));
        } else if (right == TOTAL_STATE_COUNT) {
            faults_.push_back(fmt::format("element {} has no wrong state", i));
        }
    }
    if (faults_.empty()) {
        // One bit per element: three elements give (1 << 3) - 1 = 7. At 30 elements the result
        // still fits an int.
        winStateMask_ = static_cast<int>((1u << static_cast<unsigned>(size())) - 1u);
    }
}

ElementState TunnelLightRules::previous(ElementState state) {
    const int value = static_cast<int>(state);
    // 2 goes to 1, and 0 wraps to 3.
    return static_cast<ElementState>(value <= 0 ? TOTAL_STATE_COUNT - 1 : value - 1);
}

bool TunnelLightRules::isRight(const Element& element, ElementState state) {
    return std::find(element.correctStates.begin(), element.correctStates.end(), state) !=
           element.correctStates.end();
}

ElementState TunnelLightRules::randomWrongState(const Element& element, plat::Random& random) {
    std::vector<ElementState> candidates;
    for (int s = 0; s < TOTAL_STATE_COUNT; ++s) {
        if (!isRight(element, static_cast<ElementState>(s))) {
            candidates.push_back(static_cast<ElementState>(s));
        }
    }
    if (candidates.empty()) {
        return ElementState::State_1;
    }
    Extensions::Shuffle(candidates, random);
    return candidates.front();
}

bool TunnelLightRules::start(plat::Random& random) {
    if (!faults_.empty()) {
        return false;
    }
    std::vector<ElementState> states;
    states.reserve(elements_.size());
    for (const Element& e : elements_) {
        states.push_back(randomWrongState(e, random));
    }
    // All states are wrong, so the mask comes out 0 and startAt cannot refuse the board as already
    // solved.
    return startAt(states);
}

bool TunnelLightRules::startAt(const std::vector<ElementState>& states) {
    if (!faults_.empty() || states.size() != elements_.size() ||
        !std::all_of(states.begin(), states.end(), validState)) {
        return false;
    }
    int mask = 0;
    for (int i = 0; i < size(); ++i) {
        if (isRight(elements_[static_cast<std::size_t>(i)], states[static_cast<std::size_t>(i)])) {
            // With elements 0 and 2 right out of three, the mask is 1 + 4 = 5, short of the win
            // mask 7.
            mask |= 1 << i;
        }
    }
    if (mask == winStateMask_) {
        return false;
    }
    // Written only after the checks, so a refused start leaves a running board as it was.
    states_ = states;
    gameState_ = mask;
    started_ = true;
    won_ = false;
    return true;
}

ElementState TunnelLightRules::state(int element) const {
    return element >= 0 && element < static_cast<int>(states_.size())
               ? states_[static_cast<std::size_t>(element)]
               : ElementState::State_1;
}

bool TunnelLightRules::standsRight(int element) const {
    return element >= 0 && element < size() && (gameState_ & (1 << element)) != 0;
}

int TunnelLightRules::litCount() const {
    int lit = 0;
    // Stops at the first gap: mask 5 lights one element, since bit 1 is clear though bit 2 is set.
    while (lit < size() && standsRight(lit)) {
        ++lit;
    }
    return lit;
}

std::optional<TunnelLightRules::Move> TunnelLightRules::click(int element) {
    if (!isPlaying() || element < 0 || element >= size()) {
        return std::nullopt;
    }
    return setState(element, previous(state(element)));
}

std::vector<TunnelLightRules::Move> TunnelLightRules::skip() {
    std::vector<Move> moves;
    if (!isPlaying()) {
        return moves;
    }
    for (int i = 0; i < size(); ++i) {
        // Goes through setState because click would refuse once the win is latched partway.
        // front() has something to return: an element without a right state is a fault, and such a
        // board never starts.
        moves.push_back(setState(i, elements_[static_cast<std::size_t>(i)].correctStates.front()));
    }
    return moves;
}

TunnelLightRules::Move TunnelLightRules::setState(int element, ElementState state) {
    states_[static_cast<std::size_t>(element)] = state;
    Move move{element, state, isRight(elements_[static_cast<std::size_t>(element)], state), false};
    if (move.standsRight) {
        gameState_ |= 1 << element;
    } else {
        gameState_ &= ~(1 << element);
    }
    // The mask can still be full while skip turns the remaining elements, so won_ keeps the win to
    // a single move.
    if (!won_ && gameState_ == winStateMask_) {
        won_ = true;
        move.won = true;
    }
    return move;
}

} // namespace game
