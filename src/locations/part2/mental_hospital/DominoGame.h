#pragma once

#include "locations/part2/mental_hospital/DominoRules.h"
#include "locations/part2/mental_hospital/Player.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace plat {
class SpriteRenderer;
class TextMesh;
} // namespace plat

namespace game {

class MiniGameUI;
class Tile;

// The domino board over the ward: the sheriff drags his tiles to the chain's open ends and
// Velmira answers by her script (DominoRules). A loss shows its banner and deals again; a win shows
// its banner, closes the board and tells the goal. Everything a move or a banner starts belongs to
// the round it was started in: a restart kills it, and a late end of an older round is ignored.
class DominoGame : public plat::Component {
public:
    static constexpr float DARK_BG_ALPHA = 0.5f;
    static constexpr float DARK_BG_FADE = 1.0f;
    static constexpr float MOVE_DELAY = 0.4f;
    static constexpr float MOVE_DURATION = 1.5f;
    static constexpr float BANNER_DURATION = 2.2f;

    std::vector<plat::Handle<Tile>> sheriffTiles;
    std::vector<plat::Handle<Tile>> velmiraTiles;
    plat::Handle<Tile> initialTile;
    std::vector<plat::Handle<plat::SpriteRenderer>> placesForTilesLeft;
    std::vector<plat::Handle<plat::SpriteRenderer>> placesForTilesRight;
    plat::Handle<plat::GameObject> hintBg;
    plat::Handle<MiniGameUI> hintUI;
    plat::Handle<plat::SpriteRenderer> darkBg;
    plat::AudioClipRef tilePlacedSound;
    plat::Handle<plat::TextMesh> hintNameTxt;
    plat::Handle<plat::SpriteRenderer> textBg;
    plat::Handle<plat::TextMesh> winLoseText;

    plat::Action<bool> OnGameClosed; // true when the sheriff has won

    const DominoRules& rules() const { return rules_; }
    bool isGameClosed() const { return isGameClosed_; }
    bool isHintUsed() const { return isHintUsed_; }

    void onStarted() override;
    void onDestroyed() override;
    void startGame();
    void closeGame();
    void reset();
    // Bound in the scene: the overlay's restart and skip.
    void restartClicked();
    void skipClicked();
    void UpdateLocalizedText();

private:
    bool tileTouchedUp(Tile& tile);
    void tileTouched(Tile& tile);
    void playerMadeMove(const Player* player, Tile& tile);
    void velmiraPlays();
    void moveTileToPos(Tile& tile, plat::SpriteRenderer& place);
    void sheriffWins();
    void velmiraWins();
    void showText(const std::string& message, std::function<void()> onComplete);
    void place(Tile& tile, const DominoMove& move);
    plat::SpriteRenderer* marker(DominoSide side, int index) const;
    void showMarkers(bool left, bool right);
    void hideMarkers();
    void killBanner();
    void showSkip(bool shown);
    void unhook(Tile& tile);
    std::vector<Tile*> allTiles() const;

    DominoRules rules_;
    std::optional<Player> sheriff_;
    std::optional<Player> velmira_;
    std::optional<DominoMove> velmiraMove_; // her tile on its way to the chain
    bool isGameClosed_ = true;
    bool isHintUsed_ = false;
    bool subscribed_ = false;
    plat::ListenerToken localeToken_ = 0;
};

} // namespace game
