#pragma once

#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <optional>
#include <vector>

namespace game {

class ItemDefClick;
class MiniGameUI;
class Symbol;

// The tiles of the stone symbol: opened from the stone, checked after every turn; solved, the
// symbol appears on the stone and the tiles fly into it.
class SymbolsController : public plat::Component {
public:
    static constexpr float FADE = 0.6f;
    static constexpr float FLY = 1.0f;
    static constexpr float FLY_DELAY = 0.2f;
    static constexpr float FLY_SCALE = 0.19f;

    plat::Handle<ItemDefClick> _stoneSymbol;
    std::optional<plat::Sprite> _solvedSymbol;
    std::vector<plat::Handle<Symbol>> _symbols;
    plat::Handle<plat::SpriteRenderer> _blackBacground;
    plat::Handle<plat::GameObject> _symbolsParent;
    plat::Handle<ItemDefClick> _symbolStone;
    plat::Handle<MiniGameUI> _miniGameUi;

    bool won() const { return _won; }

    void onStarted() override;
    // Bound to the symbol stone.
    void OpenMiniGame();
    void RegisterSymbolClick();
    void SolveMiniGame();
    void Win();

private:
    bool _won = false;
};

} // namespace game
