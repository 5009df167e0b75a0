/*
 * Connects the rules object puzzle_ with cloned tile objects. A press selects a tile, a drag
 * passes the cell under the finger to the rules, and the tiles are then placed again from the
 * rules' state, which is the one source of truth for positions. Solving and skipping both go
 * through beginCompletion, which sets isCompleting_ and so shuts out presses, restarts and a
 * second skip, and both end in makeCompletedEffect, which calls onLevelCompleted. An empty puzzle_
 * marks a board that cannot be played. init or disable has to run before the board is used.
 */
#include "locations/code_items/festival/CI_GameFest.h"

#include "core/hub/GameManager.h"
#include "interaction/gestures/PointerWorld.h"
#include "locations/code_items/festival/CI_SnakeTile.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>

namespace game {

void CI_GameFest::init(int id, const CI_LevelDescriptorFest& ld, CI_SnakeTile* tileSample,
                       BoardCallback completed) {
    onLevelCompleted = std::move(completed);
    id_ = id;
    m_ = ld.M();
    n_ = ld.N();
    if (GameManager* gm = GameManager::shared()) {
        cam_ = gm->mainCamera;
    }
    col_ = gameObject().getComponent<plat::Collider2D>();
    enableCol(true);
    if (const plat::SpriteRenderer* area = playableArea.get()) {
        areaSize_ = glm::vec2(area->bounds().size());
    }
    // Tiles are square and sized from the width alone: an area 6 units wide with 4 columns gives
    // 1.5. The sizes and m_ must be set before cells are marked or snakes placed, since both work
    // out positions from them.
    tileSize_ = m_ > 0 ? areaSize_.x / static_cast<float>(m_) : 0.0f;
    puzzle_.emplace(ld);
    isCompleting_ = false;
    std::vector<int> walls;
    for (int r = 0; r < m_; ++r) {
        for (int c = 0; c < n_; ++c) {
            if (ld.initialBoard()[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] == 1) {
                // A cell is one number, row * m_ + column, and is split again with / and %. With
                // m_ = 4, row 1 and column 2 give 6, and 6 / 4 = 1, 6 % 4 = 2.
                walls.push_back(r * m_ + c);
            }
        }
    }
    markCells(wallSample.get(), walls, "Wall ");
    markCells(targetSample.get(), ld.targetSnakePos(), "Target ");
    if (tileSample) {
        initSnakes(*tileSample);
    }
}

// Also serves after an init that failed halfway, so it drops the puzzle and looks the collider up
// again instead of relying on what init got done. Without puzzle_ the pointer handlers and
// restartGame return early, while skipGame still reports completion.
void CI_GameFest::disable(int id) {
    id_ = id;
    puzzle_.reset();
    col_ = gameObject().getComponent<plat::Collider2D>();
    enableCol(false);
}

void CI_GameFest::enableCol(bool on) {
    if (plat::Collider2D* c = col_.get()) {
        c->setEnabled(on);
    }
}

// Needs puzzle_ to be set. A tile's place in tiles_[s] is its id from now on, and tile() looks it
// up by that id.
void CI_GameFest::initSnakes(CI_SnakeTile& tileSample) {
    const auto& info = puzzle_->level().snakesInfo();
    tiles_.assign(info.size(), {});
    for (std::size_t s = 0; s < info.size(); ++s) {
        // A snake without an entry in tileSprites keeps the sprite of the sample.
        const GameFestSnakeSprites* sprites = s < tileSprites.size() ? &tileSprites[s] : nullptr;
        for (std::size_t k = 0; k < info[s].size(); ++k) {
            plat::GameObject& go = engine().clone(tileSample.gameObject(), &gameObject());
            go.setName("Tile " + std::to_string(k));
            go.setActive(true);
            auto* t = go.getComponent<CI_SnakeTile>();
            t->init(static_cast<int>(s), info[s][k]);
            t->resize(tileSize_);
            const bool end = k == 0 || k + 1 == info[s].size();
            if (plat::SpriteRenderer* sr = t->tileSr.get(); sr && sprites) {
                sr->setSprite(end ? sprites->LastTileSprite : sprites->TileSprite);
            }
            t->EnableArrows(end);
            tiles_[s].emplace_back(t);
        }
        placeSnake(static_cast<int>(s), false);
    }
}

void CI_GameFest::markCells(const plat::SpriteRenderer* sample, const std::vector<int>& cells,
                            const char* name) {
    if (!sample) {
        return;
    }
    for (int cell : cells) {
        plat::GameObject& go = engine().clone(sample->gameObject(), &gameObject());
        go.setName(name + std::to_string(cell));
        go.setActive(true);
        go.transform().setPosition(calculateTilePosition(cell / m_, cell % m_));
    }
}

CI_SnakeTile* CI_GameFest::tile(int s, int id) const {
    const auto& list = tiles_[static_cast<std::size_t>(s)];
    return id >= 0 && id < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(id)].get() : nullptr;
}

// Walks the snake in its present order and finds each tile object by id, so k is the place along
// the body and not the id. That is why the ends are judged by k: the first and last places get the
// end sprite and arrows, whichever tiles lie there.
void CI_GameFest::placeSnake(int s, bool dressEnds) {
    const auto& snake = puzzle_->snake(s);
    const GameFestSnakeSprites* sprites = static_cast<std::size_t>(s) < tileSprites.size()
                                              ? &tileSprites[static_cast<std::size_t>(s)]
                                              : nullptr;
    for (std::size_t k = 0; k < snake.size(); ++k) {
        CI_SnakeTile* t = tile(s, snake[k].id);
        if (!t) {
            continue;
        }
        t->setBoardIndex(snake[k].cell);
        t->setType(puzzle_->typeOf(s, snake[k].id));
        t->transform().setPosition(calculateTilePosition(snake[k].cell / m_, snake[k].cell % m_));
        if (dressEnds) {
            const bool end = k == 0 || k + 1 == snake.size();
            if (plat::SpriteRenderer* sr = t->tileSr.get(); sr && sprites) {
                sr->setSprite(end ? sprites->LastTileSprite : sprites->TileSprite);
            }
            t->EnableArrows(end);
        }
    }
}

glm::vec2 CI_GameFest::getMostLeftBottomPos() const {
    const plat::SpriteRenderer* area = playableArea.get();
    return area ? glm::vec2(area->bounds().center) - areaSize_ / 2.0f : glm::vec2(0.0f);
}

glm::vec2 CI_GameFest::getMostRightTopPos() const {
    const plat::SpriteRenderer* area = playableArea.get();
    return area ? glm::vec2(area->bounds().center) + areaSize_ / 2.0f : glm::vec2(0.0f);
}

// Interpolates between the centres of the outermost cells, which lie half a tile inside the area.
// For 4 columns on an area from x = -2 to 2, the tile size is 1 and the centres run from -1.5 to
// 1.5, so column 1 lands at -1.5 + 3 * 1/3 = -0.5. Row 0 is at the top, so y falls as the row
// grows. A single column or row has no span to divide and stays at the left or top.
glm::vec3 CI_GameFest::calculateTilePosition(int row, int column) const {
    const glm::vec2 lb = getMostLeftBottomPos();
    const glm::vec2 rt = getMostRightTopPos();
    const float half = tileSize_ / 2.0f;
    const float cx =
        m_ > 1 ? std::clamp(static_cast<float>(column) / static_cast<float>(m_ - 1), 0.0f, 1.0f) : 0.0f;
    const float ry =
        n_ > 1 ? std::clamp(static_cast<float>(row) / static_cast<float>(n_ - 1), 0.0f, 1.0f) : 0.0f;
    const float x = (lb.x + half) + (rt.x - half - (lb.x + half)) * cx;
    const float y = (rt.y - half) + (lb.y + half - (rt.y - half)) * ry;
    return {x, y, 0.0f};
}

Pair CI_GameFest::calculateBoardIndex(glm::vec2 pos) const {
    return CI_SnakePuzzle::calculateBoardIndex(pos, getMostLeftBottomPos(), getMostRightTopPos(), m_);
}

CI_SnakeTile* CI_GameFest::findTileByPos(glm::vec2 worldPos) const {
    if (!puzzle_) {
        return nullptr;
    }
    for (int s = 0; s < puzzle_->snakeCount(); ++s) {
        for (const auto& t : puzzle_->snake(s)) {
            CI_SnakeTile* candidate = tile(s, t.id);
            // Inactive tiles are passed over, so a hidden tile cannot be picked.
            if (candidate && candidate->gameObject().activeInHierarchy() &&
                candidate->containsPos(worldPos)) {
                return candidate;
            }
        }
    }
    return nullptr;
}

glm::vec2 CI_GameFest::pointerWorld() const {
    return glm::vec2(pointerWorldPoint(engine(), cam_.get()));
}

void CI_GameFest::onPointerDown() {
    if (!puzzle_ || isCompleting_) {
        return;
    }
    CI_SnakeTile* t = findTileByPos(pointerWorld());
    if (!t) {
        // A press beside the snakes clears the selection, and the drags that follow are then
        // ignored.
        puzzle_->select(std::nullopt);
        return;
    }
    const auto& list = tiles_[static_cast<std::size_t>(t->snakeIndex())];
    // The tile is asked only for its snake, so its id is recovered from its place in the list.
    for (std::size_t id = 0; id < list.size(); ++id) {
        if (list[id].get() == t) {
            puzzle_->select(CI_SnakePuzzle::Selected{t->snakeIndex(), static_cast<int>(id)});
        }
    }
}

void CI_GameFest::onPointerDrag() {
    if (!puzzle_ || isCompleting_ || !puzzle_->selected()) {
        return;
    }
    // Nothing is placed and no move is announced unless the rules report that the drag changed
    // something.
    if (!puzzle_->drag(calculateBoardIndex(pointerWorld()))) {
        return;
    }
    const int s = puzzle_->selected()->snake;
    placeSnake(s, true);
    onSnakeMoved.invoke(this);
    if (puzzle_->isLevelCompleted()) {
        beginCompletion();
        // Completion is reported after the bounce, so the callback holds a handle and checks that
        // the board still exists by then.
        plat::Handle<CI_GameFest> self(this);
        startRoutine(makeCompletedEffect([self] {
            if (self && self->onLevelCompleted) {
                self->onLevelCompleted(self.get());
            }
        }));
    }
}

void CI_GameFest::onPointerUp() {
    if (puzzle_ && !isCompleting_) {
        puzzle_->release();
    }
}

bool CI_GameFest::isLevelCompleted() const {
    return puzzle_ && puzzle_->isLevelCompleted();
}

// Must come before the completion effect starts: the flag and the disabled collider keep input off
// the board while it animates, and the listeners of onLevelSolved can lock their own controls.
void CI_GameFest::beginCompletion() {
    isCompleting_ = true;
    enableCol(false);
    onLevelSolved.invoke(this);
}

plat::Routine CI_GameFest::makeCompletedEffect(std::function<void()> completed) {
    if (!puzzle_) {
        co_await plat::NextFrame{}; // never inside the press that skipped it
    } else {
        const int target = puzzle_->level().targetSnakeIndex();
        const auto& snake = puzzle_->snake(target);
        CI_SnakeTile* first = snake.empty() ? nullptr : tile(target, snake.front().id);
        const glm::vec3 scale = first ? first->transform().localScale() : glm::vec3(1.0f);
        auto& tweens = engine().tweens();
        plat::TweenRef last;
        for (std::size_t k = 0; k < snake.size(); ++k) {
            if (CI_SnakeTile* t = tile(target, snake[k].id)) {
                // Each tile starts a little after the one before it: the third waits 2 * 0.07 =
                // 0.14 s. The delay grows along the snake, so the tween kept in last is the one to
                // end last. An even number of Yoyo loops brings a tile back to its starting
                // height.
                last =
                    tweens
                        .moveY(t->gameObject(), t->transform().position().y + BOUNCE_HEIGHT, BOUNCE_DURATION)
                        .setDelay(static_cast<float>(k) * BOUNCE_STAGGER)
                        .setEase(plat::Ease::Linear)
                        .setLoops(BOUNCE_LOOPS, plat::LoopType::Yoyo);
            }
        }
        co_await last;
        for (const auto& t : puzzle_->snake(target)) {
            if (CI_SnakeTile* bounced = tile(target, t.id)) {
                engine().tweens().killTweensOf(bounced->gameObject());
                bounced->transform().setLocalScale(scale);
            }
        }
    }
    if (completed) {
        completed();
    }
}

// Hides the tiles, lets the rules skip, then shows only the target snake and flies it to the cells
// the rules now give. The isCompleting_ test keeps a repeated skip, or one during the winning
// bounce, from reporting twice.
void CI_GameFest::skipGame() {
    if (isCompleting_) {
        return;
    }
    beginCompletion();
    plat::Handle<CI_GameFest> self(this);
    auto reportCompleted = [self] {
        if (self && self->onLevelCompleted) {
            self->onLevelCompleted(self.get());
        }
    };
    if (!puzzle_) {
        // A level that could not be built is passed over.
        startRoutine(makeCompletedEffect(reportCompleted));
        return;
    }
    for (auto& snake : tiles_) {
        for (auto& h : snake) {
            if (CI_SnakeTile* t = h.get()) {
                t->gameObject().setActive(false);
            }
        }
    }
    puzzle_->skip();
    const int target = puzzle_->level().targetSnakeIndex();
    const auto& snake = puzzle_->snake(target);
    auto& tweens = engine().tweens();
    for (std::size_t k = 0; k < snake.size(); ++k) {
        CI_SnakeTile* t = tile(target, snake[k].id);
        if (!t) {
            continue;
        }
        t->setBoardIndex(snake[k].cell);
        t->gameObject().setActive(true);
        const int row = snake[k].cell / m_;
        // Lower rows leave later: row 3 waits 3 * 0.05 = 0.15 s.
        auto move =
            tweens.move(t->gameObject(), calculateTilePosition(row, snake[k].cell % m_), SKIP_MOVE_DURATION)
                .setDelay(static_cast<float>(row) * SKIP_ROW_DELAY);
        // Only the snake's last tile carries the follow-up, so the bounce and the report are
        // started once and not per tile.
        if (k + 1 == snake.size()) {
            move.onComplete([self, reportCompleted] {
                if (CI_GameFest* board = self.get()) {
                    board->startRoutine(board->makeCompletedEffect(reportCompleted));
                }
            });
        }
    }
}

// Puts the rules back first, as placeSnake reads the cells from them. Refused during completion,
// when the tiles are being animated.
void CI_GameFest::restartGame() {
    if (!puzzle_ || isCompleting_) {
        return;
    }
    puzzle_->restart();
    for (int s = 0; s < puzzle_->snakeCount(); ++s) {
        placeSnake(s, false);
    }
}

} // namespace game
