/*
 * Runs the puzzle between the scene's wires and a WiresBoard that holds the rules. init stores the
 * answer, activate builds a fresh board and hooks the wires' touch callbacks, and each release
 * then goes through touchedUp to the board. A drop that moved a wire leads to checkGameFinish,
 * which raises OnGameFinished once the board matches the answer. skip places the wires itself and
 * raises the same event. wiresState is a public copy of the board's states and has to be updated
 * alongside it.
 */
#include "interaction/puzzles/wires/WiresGame.h"

#include "core/run/DebugDataContainer.h"
#include "interaction/layout/MyGizmos.h"
#include "interaction/puzzles/wires/Wire.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"

namespace game {

void WiresGame::init(std::vector<int> winConnectIndices) {
    trueConnectPositions = std::move(winConnectIndices);
    // A new answer may log its own warning.
    answerLogged_ = false;
}

bool WiresGame::answerFits() {
    const std::string problem = WiresBoard::answerProblem(
        trueConnectPositions, static_cast<int>(wires.size()), static_cast<int>(targetWires.size()));
    if (problem.empty()) {
        return true;
    }
    // The check runs on activation, after every moving drop and on a skip, so the flag keeps one
    // bad answer from filling the log.
    if (!answerLogged_) {
        answerLogged_ = true;
        plat::Log::warn("WIRES__", "'{}': the answer cannot be met ({}); only a skip solves it",
                        gameObject().name(), problem);
    }
    return false;
}

void WiresGame::activate() {
    gameObject().setActive(true);
    const std::size_t n = targetWires.size();
    if (wires.size() != n) {
        plat::Log::warn("WIRES__", "'{}' has {} wires for {} targets", gameObject().name(), wires.size(), n);
    }
    recordTargets();
    // Sized by targets, while the board is sized by wires. With 3 wires and 4 targets it has 4
    // entries and the last stays LOOSE; with more wires than targets, the bounds checks before
    // each write skip the surplus.
    wiresState.assign(n, WiresBoard::LOOSE);
    board_ = WiresBoard(static_cast<int>(wires.size()));
    isSkipped_ = false;
    // The wires keep these callbacks, so they capture a handle and test it on each call instead of
    // holding a bare pointer to the game.
    plat::Handle<WiresGame> self(this);
    for (std::size_t i = 0; i < wires.size(); ++i) {
        Wire* w = wires[i].get();
        if (!w) {
            plat::Log::warn("WIRES__", "'{}': wire {} is missing", gameObject().name(), i);
            continue;
        }
        w->Init(static_cast<int>(i), targetWires, radius, shiftUp);
        w->wireTouchedDown = [self](Wire* wire) {
            if (WiresGame* g = self.get()) {
                g->touchedDown(wire);
            }
        };
        w->wireTouchedUp = [self](Wire* wire, int target) {
            WiresGame* g = self.get();
            return g && g->touchedUp(wire, target);
        };
    }
    // Called for its warning alone: a bad answer is reported when the puzzle opens, and play goes
    // on.
    answerFits();
    if (DebugDataContainer::IsDebugEnabled) {
        visTargetArea();
    }
}

void WiresGame::recordTargets() {
    // A missing target keeps the zero vector, so that positions and targetWires share the same
    // indices.
    targetPos.assign(targetWires.size(), glm::vec3(0.0f));
    for (std::size_t i = 0; i < targetWires.size(); ++i) {
        if (const plat::GameObject* t = targetWires[i].get()) {
            targetPos[i] = t->transform().position();
        }
    }
}

void WiresGame::visTargetArea() {
    for (const auto& h : targetWires) {
        if (plat::GameObject* t = h.get()) {
            MyGizmos::highlightPlacingArea(t->transform().position(), radius, {1, 0, 0, 1}, &t->transform(),
                                           gameObject().name());
        }
    }
}

void WiresGame::touchedDown(Wire*) {}

bool WiresGame::touchedUp(Wire* wire, int targetIndex) {
    if (!wire) {
        return false;
    }
    const WiresBoard::Drop drop = board_.drop(wire->index(), targetIndex);
    if (wire->index() >= 0 && static_cast<std::size_t>(wire->index()) < wiresState.size()) {
        wiresState[static_cast<std::size_t>(wire->index())] = board_.stateOf(wire->index());
    }
    // Only a move can complete the answer: Kept changes nothing and Refused leaves the wire loose.
    if (drop == WiresBoard::Drop::Moved) {
        checkGameFinish();
    }
    return drop != WiresBoard::Drop::Refused;
}

void WiresGame::checkGameFinish() {
    if (answerFits() && board_.matches(trueConnectPositions)) {
        OnGameFinished.invoke();
    }
}

void WiresGame::skip() {
    if (isSkipped_) {
        return; // solved already: the event went out with the first skip
    }
    isSkipped_ = true;
    // The loop below indexes targetPos by target, so there must be a position for each one.
    if (targetPos.size() < targetWires.size()) {
        recordTargets(); // skipped before it was shown
    }
    // A fitting answer has one entry per wire, each a valid target index, which the two lookups in
    // the loop rely on.
    const bool fits = answerFits();
    for (std::size_t i = 0; i < wires.size(); ++i) {
        Wire* w = wires[i].get();
        if (!w) {
            continue;
        }
        w->disable();
        if (!fits) {
            continue; // nowhere known to go: it stays where it is
        }
        const int target = trueConnectPositions[i];
        w->moveEndTo(targetPos[static_cast<std::size_t>(target)]);
        w->showCup(false);
        // drop would not do here, as it refuses a target that a later wire still holds. With wires
        // on {0, 1} and the answer {1, 0}, drop(0, 1) would loosen wire 0; placing both in turn
        // ends at {1, 0}.
        board_.place(static_cast<int>(i), target);
        if (i < wiresState.size()) {
            wiresState[i] = target;
        }
    }
    // Raised even when the answer does not fit, so a skip ends the puzzle either way.
    OnGameFinished.invoke();
}

} // namespace game
