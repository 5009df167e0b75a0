/*
 * Runs a plank-filling board on two parallel records: the scene objects the player drags, and a
 * logic object that decides what fits and when the board is full. Events from each plank lift it
 * out of the logic, shade the cells it would cover, then place it or send it home. Cells are
 * numbered row by row, and that one index is shared by the masks, the tile list and the solution.
 * A win and a skip both end in EnableCollectableItem. Opening resets the round, so placements do
 * not survive closing and reopening.
 */
#include "locations/code_items/forest/CI_MiniGame.h"

#include "interaction/codeitems/CI_Collectable.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "locations/code_items/forest/CI_BearControl.h"
#include "locations/code_items/forest/CI_GamePlank.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
constexpr int kBoard = CI_GameLogic::BOARD_SIZE;
// Passed to raiseOrder on touch and passed negated on release, so the two calls must stay paired.
constexpr int kHeldOrder = 100;
constexpr float kSpringDuration = 0.7f;
constexpr float kFlyDuration = 1.0f;
constexpr float kSpringScale = 1.3f;
constexpr float kMaxFlyDelay = 0.05f;
constexpr float kCodeItemAlpha = 0.6f;
constexpr float kCodeItemFade = 2.0f;

// A missing object counts as the world origin, so callers need no null check of their own.
glm::vec3 worldOf(const plat::Handle<plat::GameObject>& go) {
    return go ? go->transform().position() : glm::vec3(0.0f);
}

// Inverse of row * kBoard + column: index 7 is row 1, column 2.
CI_GameLogic::Cell cellOf(int index) {
    return {index / kBoard, index % kBoard};
}
} // namespace

void CI_MiniGame::openGame() {
    gameObject().setActive(true);
    if (CI_Collectable* ci = codeItem.get()) {
        ci->gameObject().setActive(false);
    }
    // Setup clones tiles and adds listeners, so a second run would double both; it has to come
    // before the reset, which needs the logic to exist.
    if (!isInited_) {
        init();
    }
    resetGame();
    if (CI_BearControl* bears = bearControl.get()) {
        bears->isPaused = true;
    }
}

void CI_MiniGame::closeGame() {
    gameObject().setActive(false);
    if (CI_BearControl* bears = bearControl.get()) {
        bears->isPaused = false;
    }
}

void CI_MiniGame::init() {
    isInited_ = true;
    std::vector<std::vector<CI_GameLogic::Cell>> cells;
    plat::Handle<CI_MiniGame> self(this);
    for (std::size_t k = 0; k < planks.size(); ++k) {
        CI_GamePlank* p = planks[k].get();
        if (!p) {
            // An empty entry keeps the logic's plank numbers in step with planks and solution,
            // which are read by the same index.
            cells.emplace_back();
            continue;
        }
        p->init(static_cast<int>(k));
        // The listeners hold a handle rather than a bare pointer, so an event that arrives after
        // the board is gone does nothing.
        p->onPlankTouched.add([self](CI_GamePlank* pl) {
            if (self) {
                self->plankTouched(pl);
            }
        });
        p->onPlankDragged.add([self](CI_GamePlank* pl) {
            if (self) {
                self->plankDragged(pl);
            }
        });
        p->onPlankReleased.add([self](CI_GamePlank* pl) {
            if (self) {
                self->plankReleased(pl);
            }
        });
        cells.push_back(p->tilesPos);
    }
    logic_ = std::make_unique<CI_GameLogic>(cells);

    if (bgTileStart && bgTileEnd) {
        const glm::vec3 start = bgTileStart->transform().localPosition();
        const glm::vec3 end = bgTileEnd->transform().localPosition();
        // The grid a player fills, its filled cells plainly filled rather than left as holes.
        for (int i = 0; boardCell && boardBlock && i < kBoard * kBoard; ++i) {
            // Bit i of the mask stands for cell i, the same numbering the plank masks use.
            const bool blocked = (logic_->initState & (1 << i)) != 0;
            plat::GameObject& cell = engine().clone(blocked ? *boardBlock : *boardCell, &gameObject());
            cell.setName((blocked ? "BoardBlock_" : "BoardCell_") + std::to_string(i));
            // Five cells leave four gaps between the start and end markers, hence the 0.25: column
            // 4 lands exactly on end.x, column 2 halfway.
            cell.transform().setLocalPosition(
                {start.x + (end.x - start.x) * static_cast<float>(i % kBoard) * 0.25f,
                 start.y + (end.y - start.y) * static_cast<float>(i / kBoard) * 0.25f, 0.0f});
        }
        if (boardCell) {
            boardCell->setActive(false);
        }
        if (boardBlock) {
            boardBlock->setActive(false);
        }
        // One hidden tile per cell, pushed in index order so that bgTiles[i] is cell i. They serve
        // as the drag highlight and, even while hidden, as the positions planks snap and fly to.
        for (int i = 0; i < kBoard * kBoard; ++i) {
            plat::GameObject& tile = engine().clone(*bgTileStart, &gameObject());
            tile.setName("PlankTile_" + std::to_string(i));
            tile.transform().setLocalPosition(
                {start.x + (end.x - start.x) * static_cast<float>(i % kBoard) * 0.25f,
                 start.y + (end.y - start.y) * static_cast<float>(i / kBoard) * 0.25f, 0.0f});
            tile.setActive(false);
            bgTiles.emplace_back(&tile);
        }
        bgTileStart->setActive(false);
        bgTileEnd->setActive(false);
    }
    if (MiniGameUI* ui = miniGameUI.get()) {
        ui->onSkipClicked.add([self] {
            if (self) {
                self->SkipGame();
            }
        });
        ui->onRestartClicked.add([self] {
            if (self) {
                self->restartClicked();
            }
        });
    }
}

void CI_MiniGame::enablePlanks(bool enabled) {
    for (auto& h : planks) {
        if (CI_GamePlank* p = h.get()) {
            p->enableInteraction(enabled);
        }
    }
}

void CI_MiniGame::killPlankTweens() {
    for (auto& h : planks) {
        if (CI_GamePlank* p = h.get()) {
            engine().tweens().killTweensOf(p->gameObject());
        }
    }
}

// Puts the round back to its start, for both opening and restarting. Tweens are killed first,
// since one still running would move or scale a plank after it had been put back.
void CI_MiniGame::resetGame() {
    // A restart during the skip's flight stops it where it is, then puts everything back.
    killPlankTweens();
    removeHighlights();
    prevInd = -1;
    isSolved_ = false;
    isSkipEnableCalled = false;
    if (logic_) {
        logic_->resetState();
    }
    for (auto& h : planks) {
        if (CI_GamePlank* p = h.get()) {
            // A skip cut short leaves planks enlarged, so the scale needs restoring as well as the
            // position.
            p->transform().setLocalScale(glm::vec3(p->originScale(), 1.0f));
            p->setToOriginPosition();
        }
    }
    enablePlanks(true);
    if (CI_Collectable* ci = codeItem.get()) {
        ci->gameObject().setActive(false);
    }
    if (ClickCatcher* closer = gameCloser.get()) {
        closer->gameObject().setActive(true);
    }
    if (MiniGameUI* ui = miniGameUI.get()) {
        for (ClickCatcher* b : {ui->skipBtn.get(), ui->restartHint.get()}) {
            if (b) {
                b->enableInteraction(true);
            }
        }
    }
}

void CI_MiniGame::restartClicked() {
    if (isSolved_) {
        return; // nothing to restart once the code item shows
    }
    resetGame();
}

// Works in fractions of the span between the two corner markers, so it holds whichever way the
// axes run. With columns one unit apart from x = 0, a pivot at 2.4 gives 2.9 and column 2, while
// 2.6 gives 3.1 and column 3.
int CI_MiniGame::calculatePlankPosOnBoard(const CI_GamePlank& plank) const {
    const glm::vec3 start = worldOf(bgTileStart);
    const glm::vec3 end = worldOf(bgTileEnd);
    const glm::vec3 p = plank.transform().position();
    const float spanX = end.x - start.x;
    const float spanY = end.y - start.y;
    // Markers that share an x or y, as when both are missing, would divide by zero below.
    if (spanX == 0.0f || spanY == 0.0f) {
        return -1;
    }
    // Rounded to the nearest cell; a plank outside the rows or columns is off the board (a column
    // past the edge must not wrap into the next row).
    const float fx = (p.x - start.x) * 4.0f / spanX + 0.5f;
    const float fy = (p.y - start.y) * 4.0f / spanY + 0.5f;
    // Tested before the casts, because truncation would turn -0.5 into 0 and accept it as the
    // first cell. The negated form also rejects NaN.
    if (!(fx >= 0.0f && fy >= 0.0f)) {
        return -1;
    }
    const int column = static_cast<int>(fx);
    const int row = static_cast<int>(fy);
    if (column >= kBoard || row >= kBoard) {
        return -1;
    }
    return row * kBoard + column;
}

void CI_MiniGame::removeHighlights() {
    for (int i : shadedTilesIndices) {
        if (i >= 0 && static_cast<std::size_t>(i) < bgTiles.size()) {
            if (plat::GameObject* t = bgTiles[static_cast<std::size_t>(i)].get()) {
                t->setActive(false);
            }
        }
    }
    shadedTilesIndices.clear();
}

void CI_MiniGame::plankTouched(CI_GamePlank* plank) {
    if (!plank || !logic_) {
        return;
    }
    // A plank picked up from the board gives its cells back first; otherwise its own old place
    // would count as taken when it is moved by a cell or two.
    if (CI_LogicPlank* lp = logic_->getPlank(plank->index); lp && lp->plankPosIndexOnBoard >= 0) {
        logic_->removePlankFromBoard(cellOf(lp->plankPosIndexOnBoard), plank->index);
    }
    plank->raiseOrder(kHeldOrder);
}

void CI_MiniGame::plankDragged(CI_GamePlank* plank) {
    if (!plank || !logic_) {
        return;
    }
    const int cell = calculatePlankPosOnBoard(*plank);
    // Shading changes only when the pivot enters another cell, so drag events within one cell cost
    // nothing more.
    if (cell < 0 || cell == prevInd) {
        return;
    }
    removeHighlights();
    if (logic_->canPlacePlankOnBoard(cellOf(cell), plank->index)) {
        const int mask = logic_->getPlank(plank->index)->getBoardPos(cell);
        for (int i = 0; i < kBoard * kBoard; ++i) {
            if ((mask & (1 << i)) && static_cast<std::size_t>(i) < bgTiles.size()) {
                if (plat::GameObject* t = bgTiles[static_cast<std::size_t>(i)].get()) {
                    t->setActive(true);
                }
                shadedTilesIndices.push_back(i);
            }
        }
    }
    // Remembered even when the plank does not fit, so a refused cell is not tested again on each
    // event.
    prevInd = cell;
}

void CI_MiniGame::plankReleased(CI_GamePlank* plank) {
    if (!plank || !logic_) {
        return;
    }
    // Forgetting the last cell lets the next drag shade at once, even if it begins over the same
    // cell.
    prevInd = -1;
    removeHighlights();
    const int cell = calculatePlankPosOnBoard(*plank);
    // The size check covers a board whose tiles were not built: without a tile there is no
    // position to snap to, so the plank goes home.
    if (cell < 0 || !logic_->canPlacePlankOnBoard(cellOf(cell), plank->index) ||
        static_cast<std::size_t>(cell) >= bgTiles.size()) {
        plank->setToOriginPosition();
    } else {
        logic_->placePlankOnBoard(cellOf(cell), plank->index);
        const glm::vec3 at = worldOf(bgTiles[static_cast<std::size_t>(cell)]);
        // Only x and y snap; the plank keeps its own depth.
        plank->transform().setPosition({at.x, at.y, plank->transform().position().z});
        // Checked after the placement, so the plank just dropped is counted. A full board in
        // another arrangement does not win.
        if (logic_->isGameOver() && isOnSolution()) {
            EnableCollectableItem();
        }
    }
    plank->raiseOrder(-kHeldOrder);
}

// Compares pivots plank by plank: solution[1] == 7 needs plank 1 to start at row 1, column 2. A
// solution entry without a plank fails, while an empty solution passes and leaves the full board
// as the sole condition.
bool CI_MiniGame::isOnSolution() const {
    for (std::size_t k = 0; k < solution.size(); ++k) {
        const CI_LogicPlank* lp = k < logic_->planks.size() ? &logic_->planks[k] : nullptr;
        if (!lp || lp->plankPosIndexOnBoard != solution[k]) {
            return false;
        }
    }
    return true;
}

void CI_MiniGame::EnableCollectableItem() {
    if (isSolved_) {
        return; // a win and a skip show the code item once
    }
    // Set before anything else so that later calls return early; only resetGame clears it.
    isSolved_ = true;
    if (ClickCatcher* closer = gameCloser.get()) {
        closer->gameObject().setActive(false);
    }
    enablePlanks(false);
    if (MiniGameUI* ui = miniGameUI.get()) {
        for (ClickCatcher* b : {ui->skipBtn.get(), ui->restartHint.get()}) {
            if (b) {
                b->enableInteraction(false);
            }
        }
    }
    CI_Collectable* ci = codeItem.get();
    if (!ci) {
        return;
    }
    ci->gameObject().setActive(true);
    if (auto* sr = ci->gameObject().getComponent<plat::SpriteRenderer>()) {
        plat::Color c = sr->color();
        // Made transparent before the tween starts, so the item fades up from nothing to
        // kCodeItemAlpha instead of first showing at its old alpha.
        c.a = 0.0f;
        sr->setColor(c);
        plat::Handle<plat::SpriteRenderer> h(sr);
        engine()
            .tweens()
            .alpha(
                ci->gameObject(), [h] { return h ? h->color() : plat::Color::white(); },
                [h](const plat::Color& col) {
                    if (h) {
                        h->setColor(col);
                    }
                },
                kCodeItemAlpha, kCodeItemFade)
            .setEase(plat::Ease::Linear);
    }
}

void CI_MiniGame::SkipGame() {
    if (isSolved_ || !logic_) {
        return;
    }
    // Whatever was on the board, every plank flies to its own cell: the logic starts empty so it
    // agrees with the pictures when they land, and no earlier move tween pulls a plank elsewhere.
    killPlankTweens();
    removeHighlights();
    prevInd = -1;
    logic_->resetState();
    enablePlanks(false);
    const glm::vec3 centre = worldOf(planksCenter);
    // The shorter length bounds both loops, so a plank without a solution entry stays where it is.
    const std::size_t n = std::min(solution.size(), planks.size());
    float maxD = 0.0f;
    for (std::size_t k = 0; k < n; ++k) {
        if (CI_GamePlank* p = planks[k].get()) {
            // The farthest plank's distance from the centre is the scale for the delays in
            // flyToSolution.
            const glm::vec3 v = p->originPos() - centre;
            maxD = std::max(maxD, std::hypot(v.x, v.y));
        }
    }
    for (std::size_t k = 0; k < n; ++k) {
        if (CI_GamePlank* p = planks[k].get()) {
            flyToSolution(*p, solution[k], maxD);
        }
    }
}

// Flies one plank in two legs: outward from the centre while growing, then to its cell while
// shrinking back. With length 0.4, a plank at (3, 4) from the centre has b = 5 and direction (0.6,
// 0.8), so it first moves by (0.24, 0.32).
void CI_MiniGame::flyToSolution(CI_GamePlank& plank, int cell, float maxD) {
    plank.setToOriginPosition();
    const glm::vec3 pos = plank.transform().position();
    const glm::vec2 v = glm::vec2(pos - worldOf(planksCenter));
    const float b = std::hypot(v.x, v.y);
    // A plank sitting on the centre has no direction; zero avoids the division and it only grows.
    const glm::vec2 dir = b <= 0.00001f ? glm::vec2(0.0f) : v / b;
    // Farther planks leave sooner: at maxD the delay is 0, at half of it 0.025 seconds.
    const float delay = maxD > 0.0f ? (1.0f - b / maxD) * kMaxFlyDelay : 0.0f;
    const float originX = plank.originScale().x;
    const glm::vec3 target = cell >= 0 && static_cast<std::size_t>(cell) < bgTiles.size()
                                 ? worldOf(bgTiles[static_cast<std::size_t>(cell)])
                                 : pos;
    auto& tw = engine().tweens();
    plat::GameObject& go = plank.gameObject();
    tw.scale(go, kSpringScale * originX, kSpringDuration).setEase(plat::Ease::Linear);
    plat::Handle<CI_MiniGame> self(this);
    plat::Handle<CI_GamePlank> ph(&plank);
    tw.move(go, {pos.x + dir.x * length, pos.y + dir.y * length, pos.z}, kSpringDuration)
        .setEase(planksMove1)
        .onComplete([self, ph, target, delay, originX, cell] {
            CI_MiniGame* g = self.get();
            CI_GamePlank* p = ph.get();
            if (!g || !p) {
                return;
            }
            auto& t = g->engine().tweens();
            const float z = p->transform().position().z;
            t.move(p->gameObject(), {target.x, target.y, z}, kFlyDuration)
                .setDelay(delay)
                .setEase(g->planksMove2)
                .onComplete([self, ph, cell] {
                    CI_MiniGame* g2 = self.get();
                    CI_GamePlank* p2 = ph.get();
                    // The logic learns of the plank only on landing, and the check refuses a cell
                    // that is out of range or already covered.
                    if (g2 && p2 && g2->logic_ && g2->logic_->canPlacePlankOnBoard(cellOf(cell), p2->index)) {
                        g2->logic_->placePlankOnBoard(cellOf(cell), p2->index);
                    }
                });
            t.scale(p->gameObject(), originX, kFlyDuration).setEase(plat::Ease::Linear);
            // Each plank gets here, but the first to finish its outward leg shows the code item,
            // while the others are still in flight.
            if (!g->isSkipEnableCalled) {
                g->isSkipEnableCalled = true;
                g->EnableCollectableItem();
            }
        });
}

} // namespace game
