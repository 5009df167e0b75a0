/*
 * Draws the rules' state onto a grid of cells cloned from a template, and plays out the removal of
 * runs over time. Initialize must come before drawing, since until then there are no cells.
 * UpdateBoard copies the settled tiles and the falling shape into the cells. RemoveMatches
 * alternates between changing the rules and animating the view, repeating for as long as dropped
 * tiles form new runs.
 */
#include "playroom/tetris/TetrisBoard.h"

#include "core/sound/SoundManager.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "playroom/tetris/TetrisItem.h"
#include "playroom/tetris/TetrisLogic.h"

#include <fmt/format.h>

namespace game {

void TetrisBoard::Initialize(std::shared_ptr<const TetrisData> data) {
    // Stored first, because CreateTiles passes the data on to each cell.
    tetrisData = std::move(data);
    CreateTiles();
}

void TetrisBoard::CreateTiles() {
    TetrisItem* sample = sampleItem.get();
    if (!sample) {
        throw std::logic_error("the Tetris board has no template cell");
    }
    const auto* sampleSr = sample->gameObject().getComponent<plat::SpriteRenderer>();
    if (!sampleSr || !sampleSr->sprite()) {
        throw std::logic_error("the Tetris board's template cell has no sprite");
    }
    // The template's scale is included, so a sprite 0.5 wide at scale 2 gives a pitch of 1. The
    // same pitch spaces the rows, so cells are taken to be square.
    const float pitch = sampleSr->sprite()->worldSize().x * sample->transform().lossyScale().x;
    const glm::vec3 origin = sample->transform().position();
    plat::Transform* parent = sample->transform().parent();
    board.assign(H, std::vector<plat::Handle<TetrisItem>>(W));
    for (int i = 0; i < H; ++i) {
        for (int j = 0; j < W; ++j) {
            plat::GameObject& copy =
                engine().clone(sample->gameObject(), parent ? &parent->gameObject() : nullptr);
            // Rows go down and columns go right: cell (2;3) sits three pitches right of the
            // template and two below it.
            copy.transform().setPosition({origin.x + pitch * j, origin.y - pitch * i, 0.0f});
            copy.setName(fmt::format("({0};{1})", i, j));
            auto* item = copy.getComponent<TetrisItem>();
            item->Initialize(i, j, tetrisData);
            copy.setActive(true);
            board[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = item;
        }
    }
}

TetrisItem* TetrisBoard::GetBoardItem(Pair pos) const {
    // The row check uses the real size, which is zero before the cells exist, so an early call
    // gives null instead of reading an empty grid.
    if (pos.i < 0 || pos.j < 0 || pos.i >= static_cast<int>(board.size()) || pos.j >= W) {
        return nullptr;
    }
    return board[static_cast<std::size_t>(pos.i)][static_cast<std::size_t>(pos.j)].get();
}

void TetrisBoard::UpdateBoard() {
    const TetrisLogic* rules = logic.get();
    if (!rules) {
        return;
    }
    for (int i = 0; i < H; ++i) {
        for (int j = 0; j < W; ++j) {
            if (TetrisItem* item = GetBoardItem({i, j})) {
                item->UpdateView(rules->GetTile(i, j).get());
            }
        }
    }
    // The falling shape is drawn second, over the settled tiles; the other way round, the first
    // pass would wipe it out. Tiles outside the board are skipped: a vertical line anchored on row
    // 0 has tiles on rows -1 and -2.
    if (const TetrisShape* shape = rules->CurrentShape()) {
        for (const TetrisTile& tile : shape->tiles()) {
            const Pair p = shape->GetTileBoardPos(tile);
            if (rules->IsTilePosInsideBoard(p)) {
                if (TetrisItem* item = GetBoardItem(p)) {
                    item->UpdateView(&tile);
                }
            }
        }
    }
}

void TetrisBoard::StopBlinking() {
    for (const auto& row : board) {
        for (const auto& cell : row) {
            if (TetrisItem* item = cell.get()) {
                item->StopBlink();
            }
        }
    }
}

plat::Routine TetrisBoard::RemoveMatches() {
    // The board may be destroyed while this routine is suspended, so the handle is checked after
    // each wait before any member is touched.
    plat::Handle<TetrisBoard> self(this);
    // The rules of this removal, even if a new game binds others meanwhile.
    const std::shared_ptr<TetrisLogic> rules = logic;
    if (!rules) {
        co_return;
    }
    TetrisAreas areas = rules->FindAreasToDelete();
    while (!areas.empty()) {
        // The rules change at once; the view shows the old board until the cells have blinked.
        rules->RemoveAreas(areas);
        co_await RemoveItems(areas);
        if (!self) {
            co_return;
        }
        rules->DropShapeParts();
        UpdateBoard();
        // Dropped tiles can line up into new runs, so the search is repeated; an empty result ends
        // the loop after one last pause.
        areas = rules->FindAreasToDelete();
        co_await plat::WaitForSeconds{BETWEEN_REMOVALS_WAIT};
        if (!self) {
            co_return;
        }
    }
}

// The areas are taken by value, so the coroutine keeps its own copy across its waits.
plat::Routine TetrisBoard::RemoveItems(TetrisAreas areas) {
    plat::Handle<TetrisBoard> self(this);
    SoundManager::PlaySound(destroySound, 1.0f);
    if (OnTilesDestroyed) {
        co_await OnTilesDestroyed(areas);
    } else {
        co_await plat::NextFrame{};
    }
    if (!self) {
        co_return;
    }
    for (const auto& [type, set] : areas) {
        for (const TetrisTileRef& tile : set) {
            // The tiles have already left the rules, but the areas still share ownership of them,
            // so their positions can be read here.
            if (TetrisItem* item = GetBoardItem(tile->Pos())) {
                item->BlinkItem(BLINK_DURATION);
            }
        }
    }
    // As long as the blink itself, so the cells finish blinking before the caller redraws the
    // board.
    co_await plat::WaitForSeconds{AFTER_BLINK_WAIT};
}

} // namespace game
