/*
 * Turns swipes on the plate and on the symbol tiles into moves of a DungeonSymbolBoard, then
 * tweens the objects to match. The board is asked first: a refused move leaves the scene as it
 * was, an accepted one is played out by tweens. _canSwipe locks input while the plate or a tile
 * going down is moving, and _won and _closed latch the ending. A win does not close the puzzle by
 * itself; a click on the background or the skip does, and both report completion through close.
 */
#include "locations/part3/dungeon/DungeonMiniGameCntrol.h"

#include "interaction/anim/Fade.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/swipe/ItemDefSwipe_2.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

#include <fmt/format.h>

namespace game {

void DungeonMiniGameCntrol::onStarted() {
    plat::Handle<DungeonMiniGameCntrol> self(this);
    if (ItemDefSwipe_2* plate = _symbolsMovablePlate.get()) {
        plate->OnSwiped.add([self](SwipeDirection dir) {
            if (self) {
                self->RegisterSymbolsMovebleSwiped(dir);
            }
        });
    }
    if (plat::SpriteRenderer* bg = _blackBackground.get()) {
        if (auto* click = bg->gameObject().getComponent<ClickCatcher>()) {
            click->OnClicked.addListener([self] {
                if (self) {
                    self->RegisterOnBackgroundClicked();
                }
            });
        }
    }
    // Ties each tile's swipe to its own record and reads its starting column from the board's top
    // row. If top cell 2 holds 3, the symbol with Index 3 gets X_Cordinate 2; an index not found
    // there keeps the values it had.
    for (DungeonMiniGameSymbol& symbol : _symbols) {
        if (ItemDefSwipe_2* swipe = symbol.SymbolSwipe.get()) {
            // A deque: each symbol stays where its handler points.
            swipe->OnSwiped.add([self, s = &symbol](SwipeDirection dir) {
                if (self) {
                    self->RegisterSymbolSwipe(dir, *s);
                }
            });
        }
        for (int c = 0; c < DungeonSymbolBoard::COLS; ++c) {
            if (_board.cell(DungeonSymbolBoard::TOP, c) == symbol.Index) {
                symbol.X_Cordinate = c;
                symbol.Y_Cordinate = DungeonSymbolBoard::TOP;
                break;
            }
        }
        plat::Log::line(
            fmt::format("Index__ {}: X {} Y {}", symbol.Index, symbol.X_Cordinate, symbol.Y_Cordinate));
    }
}

void DungeonMiniGameCntrol::OpenMiniGame() {
    if (plat::SpriteRenderer* bg = _blackBackground.get()) {
        bg->setColor(plat::Color{0.0f, 0.0f, 0.0f, 0.0f});
        fade(*bg, DIM_ALPHA, DIM_TIME);
    }
    gameObject().setActive(true);
}

// Looks a tile up by Index, the number the board uses for it. Returns null when no tile has that
// number, so callers must check.
DungeonMiniGameSymbol* DungeonMiniGameCntrol::symbolOf(int index) {
    for (DungeonMiniGameSymbol& s : _symbols) {
        if (s.Index == index) {
            return &s;
        }
    }
    return nullptr;
}

void DungeonMiniGameCntrol::RegisterSymbolsMovebleSwiped(SwipeDirection dir) {
    ItemDefSwipe_2* plate = _symbolsMovablePlate.get();
    if (!_canSwipe || !plate) {
        return;
    }
    const DungeonSymbolBoard::PlateMove move = _board.movePlate(dir);
    if (move.refused) {
        return;
    }
    // move.offset counts columns: -1 gives -0.84 on the local x axis. The plate and the tiles it
    // carries get the same offset and the same time, so they slide as one.
    const float offset = COLUMN_STEP * static_cast<float>(move.offset);
    auto& tweens = engine().tweens();
    for (int carried : move.carried) {
        DungeonMiniGameSymbol* s = symbolOf(carried);
        ItemDefSwipe_2* tile = s ? s->SymbolSwipe.get() : nullptr;
        if (!tile) {
            continue;
        }
        plat::GameObject& go = tile->gameObject();
        // The target is measured from where the tile stands now, so the tile must be at rest. The
        // _canSwipe lock sees to that; a second slide begun midway would leave the tiles between
        // columns.
        tweens.moveLocalX(go, go.transform().localPosition().x + offset, PLATE_TIME)
            .setEase(plat::Ease::Linear);
        s->X_Cordinate += move.offset;
    }
    _canSwipe = false;
    plat::Handle<DungeonMiniGameCntrol> self(this);
    plat::GameObject& go = plate->gameObject();
    tweens.moveLocalX(go, go.transform().localPosition().x + offset, PLATE_TIME)
        .setEase(plat::Ease::Linear)
        .onComplete([self] {
            if (self) {
                self->_canSwipe = true;
            }
        });
    PrintBoardState();
}

void DungeonMiniGameCntrol::RegisterSymbolSwipe(SwipeDirection dir, DungeonMiniGameSymbol& symbol) {
    ItemDefSwipe_2* tile = symbol.SymbolSwipe.get();
    if (!_canSwipe || !tile) {
        return;
    }
    const DungeonSymbolBoard::SymbolMove move = _board.moveSymbol(symbol.Index, dir);
    if (move.refused) {
        return;
    }
    plat::GameObject& go = tile->gameObject();
    auto& tweens = engine().tweens();
    plat::Handle<DungeonMiniGameCntrol> self(this);
    // move.moves picks the height: below zero the top slots, 1 the plate, 2 the bottom slots.
    if (move.moves < 0) {
        // Back to the top: the other tiles and the plate stay free to move meanwhile.
        tile->disableInteractionAtFinish = true;
        if (plat::SpriteRenderer* light = symbol._symbolLight.get()) {
            light->gameObject().setActive(false);
        }
        // The flag raised above lets the tile's own finish switch it off for the way up. Landing
        // lowers the flag again and gives the tile its input back.
        plat::Handle<ItemDefSwipe_2> t(tile);
        tweens.moveLocalY(go, _symbolYPosInTopSlots, SYMBOL_TIME).setEase(plat::Ease::Linear).onComplete([t] {
            if (ItemDefSwipe_2* swipe = t.get()) {
                swipe->disableInteractionAtFinish = false;
                swipe->enableInteraction(true);
            }
        });
        symbol.Y_Cordinate = DungeonSymbolBoard::TOP;
    } else {
        symbol.Y_Cordinate = move.to.y;
        float y = go.transform().localPosition().y;
        if (move.moves == 1) {
            y = _symbolYPosInMovablePlate;
        } else if (move.moves == 2) {
            y = _symbolYPosInBottomSlots;
            if (plat::SpriteRenderer* light = symbol._symbolLight.get()) {
                // Lit only over the right column: if target()[2] is 3, the tile with Index 3
                // lights up in column 2 and stays dark in the others. X_Cordinate is current here
                // because plate moves update it too.
                light->gameObject().setActive(_board.target()[symbol.X_Cordinate] == symbol.Index);
            }
        }
        _canSwipe = false;
        tweens.moveLocalY(go, y, SYMBOL_TIME).setEase(plat::Ease::Linear).onComplete([self] {
            // WinCheck has already run when this tween ends, so without the _won test the finished
            // board would unlock again.
            if (self && !self->_won) {
                self->_canSwipe = true;
            }
        });
    }
    PrintBoardState();
    WinCheck();
}

// Asks the board, not the tiles, so the win is latched while the last tile is still sliding down.
// Once _won is set, a background click closes the puzzle.
void DungeonMiniGameCntrol::WinCheck() {
    if (_won || !_board.isWon()) {
        return;
    }
    plat::Log::line("Win!!!");
    _canSwipe = false;
    _won = true;
    if (plat::SpriteRenderer* bg = _blackBackground.get()) {
        plat::Transform& t = bg->gameObject().transform();
        const glm::vec3 p = t.position();
        t.setPosition({p.x, p.y, WON_BACKGROUND_Z});
    }
}

void DungeonMiniGameCntrol::RegisterOnBackgroundClicked() {
    if (_won) {
        close();
    }
}

void DungeonMiniGameCntrol::OnSkipButtonClicked() {
    stopMoves();
    // Locked after the tweens are killed, so no completion of theirs can set _canSwipe back to
    // true.
    _canSwipe = false;
    close();
}

void DungeonMiniGameCntrol::stopMoves() {
    auto& tweens = engine().tweens();
    if (ItemDefSwipe_2* plate = _symbolsMovablePlate.get()) {
        tweens.killTweensOf(plate->gameObject());
    }
    for (DungeonMiniGameSymbol& s : _symbols) {
        if (ItemDefSwipe_2* tile = s.SymbolSwipe.get()) {
            tweens.killTweensOf(tile->gameObject());
        }
    }
}

void DungeonMiniGameCntrol::close() {
    // Closed once, whatever the background and the skip are pressed after.
    if (_closed) {
        return;
    }
    // Set before the event goes out, so a listener that leads back here returns at once.
    _closed = true;
    gameObject().setActive(false);
    OnMiniGameComplete.invoke();
}

void DungeonMiniGameCntrol::PrintBoardState() const {
    for (const std::string& row : _board.rows()) {
        plat::Log::line(row);
        plat::Log::line(" ");
    }
}

} // namespace game
