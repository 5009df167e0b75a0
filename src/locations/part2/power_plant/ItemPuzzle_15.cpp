/*
 * Keeps the tile objects on screen in step with the board held by Puzzle_15_Logic. Initialize
 * records the cell positions and lays the tiles out by the logic's numbers. A swipe changes the
 * logic first, then slots_, and then slides the tile, with isMoving_ holding off further swipes
 * until the slide ends. A solved board or a skip leads to gameFinished, which fades the tiles out
 * and the map in before closing the game.
 */
#include "locations/part2/power_plant/ItemPuzzle_15.h"

#include "interaction/anim/Fade.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "locations/kit/SceneRefs.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"

#include <fmt/format.h>

namespace game {

void ItemPuzzle_15::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    logic_ = std::make_unique<Puzzle_15_Logic>(engine().random());
    isGameFinished_ = false;
    setShown(map, false);
    enableInteraction(false);
    setShown(gameUI, false);
    // Cells 0 to 7 are where the scene put the tiles; the last one closes the grid.
    const std::size_t placed = std::min<std::size_t>(tiles.size(), Puzzle_15_Logic::B_SIZE - 1);
    // The positions must be read before placeTiles moves the tiles, because they define the cells
    // for the rest of the game.
    for (std::size_t i = 0; i < placed; ++i) {
        if (tiles[i]) {
            tilePosInCell_[i] = glm::vec2(tiles[i]->transform().localPosition());
        }
    }
    // The last cell has no tile to measure, so it takes its column from cell 5 and its row from
    // cell 7: with those at (1, 0) and (0, -1) it lands at (1, -1).
    tilePosInCell_[8] = {tilePosInCell_[5].x, tilePosInCell_[7].y};
    rememberedImmutableTiles_ = tiles;
    placeTiles();
    MiniGameUI* ui = gameUI.get();
    if (ui && !subscribed_) {
        subscribed_ = true;
        plat::Handle<ItemPuzzle_15> self(this);
        ui->onSkipClicked.add([self] {
            if (self) {
                self->onSkipped();
            }
        });
        ui->onRestartClicked.add([self] {
            if (self) {
                self->OnRestarted();
            }
        });
    }
}

glm::vec3 ItemPuzzle_15::getPos(int cell) const {
    return {tilePosInCell_[cell], 0.0f};
}

// Each tile goes at once to the cell that holds its number.
void ItemPuzzle_15::placeTiles() {
    // Clearing first leaves the blank's slot null, as no tile is written to it below.
    slots_ = {};
    for (std::size_t i = 0; i < rememberedImmutableTiles_.size(); ++i) {
        plat::GameObject* tile = rememberedImmutableTiles_[i].get();
        // Tile index 0 carries number 1: if the logic holds 1 in cell 4, tiles[0] moves to cell 4
        // and slots_[4] points to it.
        const int cell = logic_->getIndexByValue(static_cast<int>(i) + 1);
        if (!tile || cell < 0) {
            continue;
        }
        tile->transform().setLocalPosition(getPos(cell));
        slots_[cell] = tile;
    }
}

void ItemPuzzle_15::openGame() {
    enableInteraction(true);
    isOpened_ = true;
    setShown(gameUI, true);
}

void ItemPuzzle_15::closeGame() {
    isOpened_ = false;
    enableInteraction(false);
    setShown(gameUI, false);
}

void ItemPuzzle_15::swiped(SwipeDirection dir) {
    // A swipe during a slide is dropped, not queued.
    if (isMoving_ || isGameFinished_) {
        return;
    }
    const int oldEmpty = logic_->emptyIndex();
    bool moved = false;
    switch (dir) {
    case SwipeDirection::up:
        moved = logic_->moveToUp();
        break;
    case SwipeDirection::down:
        moved = logic_->moveToDown();
        break;
    case SwipeDirection::right:
        moved = logic_->moveToRight();
        break;
    case SwipeDirection::left:
        moved = logic_->moveToLeft();
        break;
    }
    if (!moved) {
        return;
    }
    // After the move the logic's blank is the cell the tile has just left. When the tile in cell 7
    // goes into a blank at cell 8, oldEmpty is 8 and from is 7, so slot 7 is copied to slot 8 and
    // then cleared.
    const int from = logic_->emptyIndex();
    plat::GameObject* tile = slots_[from].get();
    slots_[oldEmpty] = slots_[from];
    slots_[from] = {};
    // With no object to slide, isMoving_ must stay false, since no tween would come to lower it.
    if (!tile) {
        return;
    }
    isMoving_ = true;
    plat::Handle<ItemPuzzle_15> self(this);
    engine()
        .tweens()
        .moveLocal(*tile, getPos(oldEmpty), TILE_MODE_DUR)
        .setEase(plat::Ease::Linear)
        .onComplete([self] {
            ItemPuzzle_15* p = self.get();
            if (!p) {
                return;
            }
            // The slide is over whether or not the radar is open: the next opening takes swipes.
            p->isMoving_ = false;
            // The win is checked only when the slide has ended, so the last tile is seen arriving
            // before the fade starts.
            if (p->logic_->isSolved()) {
                p->gameFinished();
            }
        });
}

// Lowers isMoving_ itself instead of relying on the killed slide to do so. Both callers then set
// the tile positions outright, so a tile caught between cells does not stay there.
void ItemPuzzle_15::stopMove() {
    for (const auto& tile : rememberedImmutableTiles_) {
        if (tile) {
            engine().tweens().killTweensOf(*tile);
        }
    }
    isMoving_ = false;
}

void ItemPuzzle_15::gameFinished() {
    if (isGameFinished_) {
        return;
    }
    // Set before the callback runs, so a call back into here returns at once and swipes, skip and
    // restart are refused from now on.
    isGameFinished_ = true;
    gameFinishedCallback.invoke();
    if (plat::SpriteRenderer* g = grid.get()) {
        fade(*g, 0.0f, GAME_OVER_FADE_DUR);
    }
    for (const auto& tile : rememberedImmutableTiles_) {
        if (auto* sr = tile ? tile->getComponent<plat::SpriteRenderer>() : nullptr) {
            fade(*sr, 0.0f, GAME_OVER_FADE_DUR);
        }
    }
    plat::SpriteRenderer* m = map.get();
    // The game normally closes when the map's fade ends; without a map no fade would do it, so it
    // closes here.
    if (!m) {
        closeGame();
        return;
    }
    m->gameObject().setActive(true);
    // The map starts fully transparent, so activating it does not show it before the fade.
    m->setColor({1.0f, 1.0f, 1.0f, 0.0f});
    plat::Handle<ItemPuzzle_15> self(this);
    fade(*m, 1.0f, GAME_OVER_FADE_DUR).onComplete([self] {
        if (self) {
            self->closeGame();
        }
    });
}

void ItemPuzzle_15::OnRestarted() {
    if (isGameFinished_) {
        return;
    }
    stopMove();
    logic_->resetState();
    placeTiles();
    for (const auto& tile : rememberedImmutableTiles_) {
        if (!tile) {
            continue;
        }
        // The search only feeds the log: a tile found in no slot gives an index equal to the slot
        // count.
        const auto it = std::find(slots_.begin(), slots_.end(), tile);
        plat::Log::line(fmt::format("index: {}", it - slots_.begin()));
        plat::Log::line(fmt::format("tile.lenght: {}", slots_.size()));
        plat::Log::line(fmt::format("tile.lenght: {}", rememberedImmutableTiles_.size()));
    }
}

void ItemPuzzle_15::onSkipped() {
    if (isGameFinished_) {
        return;
    }
    stopMove();
    logic_->solvePuzzle();
    slots_ = {};
    for (std::size_t i = 0; i < rememberedImmutableTiles_.size(); ++i) {
        if (plat::GameObject* tile = rememberedImmutableTiles_[i].get()) {
            // On a solved board tile i belongs in cell i, so the positions are written directly
            // and the last slot stays null for the blank.
            tile->transform().setLocalPosition(getPos(static_cast<int>(i)));
            slots_[i] = tile;
        }
    }
    gameFinished();
}

void ItemPuzzle_15::printTiles() const {
    std::string line = "Tiles = ";
    for (const auto& slot : slots_) {
        line += (slot ? slot->name() : std::string("000000")) + " - ";
    }
    plat::Log::line(line);
}

} // namespace game
