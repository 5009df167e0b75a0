/*
 * Runs the domino board on screen and leaves the legality of moves and the result to rules_.
 * startGame opens a round and hooks the tiles; then the turns go in a ring: velmiraPlays asks for
 * her move and animates it, tile events arrive in tileTouched, tileTouchedUp and playerMadeMove,
 * and the last of these hands the turn over. Her tile gets the same touch and release calls as a
 * dragged one, so both hands are placed by one path. Delayed callbacks hold a Handle to the board,
 * and those of moves and banners compare the round number as well.
 */
#include "locations/part2/mental_hospital/DominoGame.h"

#include "core/hub/GameManager.h"
#include "core/sound/SoundManager.h"
#include "core/texts/LocalExtension.h"
#include "core/texts/LocationSpecificText.h"
#include "interaction/anim/Fade.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "locations/kit/SceneRefs.h"
#include "locations/part2/mental_hospital/Tile.h"
#include "platform/locale/Localization.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/TextMesh.h"

#include <fmt/format.h>
#include <string_view>

namespace game {

namespace {

const LocationSpecificText* texts() {
    GameManager* gm = GameManager::shared();
    return gm ? &gm->locSpecTexts : nullptr;
}

} // namespace

void DominoGame::onStarted() {
    plat::Handle<DominoGame> self(this);
    if (MiniGameUI* ui = hintUI.get()) {
        ui->onHintClicked.add([self] {
            if (DominoGame* g = self.get()) {
                // No restart clears this flag, so IsHintUsed goes on answering true for as long as
                // the board exists.
                g->isHintUsed_ = true;
                setShown(g->hintBg, true);
            }
        });
        ui->IsHintUsed.add([self] { return self && self->isHintUsed_; });
        ui->onRestartClicked.add([self] {
            if (self) {
                self->restartClicked();
            }
        });
    }
    UpdateLocalizedText();
    if (auto* loc = engine().findSystem<plat::Localization>()) {
        localeToken_ = loc->localeChanged.add([self](const plat::LocaleInfo&) {
            if (self) {
                self->UpdateLocalizedText();
            }
        });
        subscribed_ = true;
    }
}

void DominoGame::onDestroyed() {
    // The token starts at 0, so subscribed_ is what tells a real subscription from none.
    if (subscribed_) {
        if (auto* loc = engine().findSystem<plat::Localization>()) {
            loc->localeChanged.remove(localeToken_);
        }
    }
}

void DominoGame::UpdateLocalizedText() {
    const LocationSpecificText* t = texts();
    if (plat::TextMesh* txt = hintNameTxt.get(); txt && t) {
        // The pairs are appended outside the translated text, so they read the same in each
        // language.
        txt->setText(LocalExtension::value(t->dominoHint) + std::string(DominoRules::HINT_PAIRS));
    }
}

// Empty handles are skipped, so a position in this list is not an index into a hand. initialTile
// is left out, and reset treats it on its own.
std::vector<Tile*> DominoGame::allTiles() const {
    std::vector<Tile*> tiles;
    for (const auto* hand : {&sheriffTiles, &velmiraTiles}) {
        for (const plat::Handle<Tile>& t : *hand) {
            if (Tile* tile = t.get()) {
                tiles.push_back(tile);
            }
        }
    }
    return tiles;
}

// Null when the index is outside the side's places or the handle there is empty, so callers test
// the result.
plat::SpriteRenderer* DominoGame::marker(DominoSide side, int index) const {
    const auto& places = side == DominoSide::Left ? placesForTilesLeft : placesForTilesRight;
    return index >= 0 && index < static_cast<int>(places.size()) ? places[index].get() : nullptr;
}

void DominoGame::hideMarkers() {
    for (const auto* places : {&placesForTilesLeft, &placesForTilesRight}) {
        for (const auto& p : *places) {
            setShown(p, false);
        }
    }
}

// Lights the next free place: with two tiles on the left, placedOn is 2 and the third left marker
// is shown. It only switches markers on; hideMarkers puts them out.
void DominoGame::showMarkers(bool left, bool right) {
    if (plat::SpriteRenderer* m = marker(DominoSide::Left, rules_.placedOn(DominoSide::Left)); m && left) {
        m->gameObject().setActive(true);
    }
    if (plat::SpriteRenderer* m = marker(DominoSide::Right, rules_.placedOn(DominoSide::Right)); m && right) {
        m->gameObject().setActive(true);
    }
}

// Called before startGame adds its handlers and again in reset, so that a tile carries one set of
// them and one drop is not handled twice.
void DominoGame::unhook(Tile& tile) {
    tile.OnTouchedDown.clear();
    tile.OnDragCompleted.clear();
    tile.onPlayerMadeStep.clear();
}

void DominoGame::showSkip(bool shown) {
    if (MiniGameUI* ui = hintUI.get()) {
        setShown(ui->skipBtn, shown);
    }
}

void DominoGame::startGame() {
    // This raises the round number, so it has to come before round is read for the fade below.
    rules_.start();
    showSkip(true);
    velmiraMove_.reset();
    sheriff_.emplace(sheriffTiles, "sheriff");
    velmira_.emplace(velmiraTiles, "Velmira");
    gameObject().setActive(true);
    // Both hands stay locked through the fade and her opening; playerMadeMove unlocks the
    // sheriff's once her tile lies.
    sheriff_->enableTiles(false);
    velmira_->enableTiles(false);
    plat::Handle<DominoGame> self(this);
    for (Tile* tile : allTiles()) {
        unhook(*tile);
        tile->OnTouchedDown.add([self](Tile* t) {
            if (self && t) {
                self->tileTouched(*t);
            }
        });
        tile->OnDragCompleted.add([self](Tile* t) { return self && t && self->tileTouchedUp(*t); });
        tile->onPlayerMadeStep.add([self](Player* p, Tile* t) {
            if (self && t) {
                self->playerMadeMove(p, *t);
            }
        });
    }
    hideMarkers();
    setShown(textBg, false);
    isGameClosed_ = false;
    const int round = rules_.round();
    if (plat::SpriteRenderer* bg = darkBg.get()) {
        bg->setColor({0.0f, 0.0f, 0.0f, 0.0f});
        // Velmira opens only when the background has darkened; a restart or skip before that kills
        // this fade in reset.
        fade(*bg, DARK_BG_ALPHA, DARK_BG_FADE).onComplete([self, round] {
            if (self && self->rules_.isCurrent(round)) {
                self->velmiraPlays();
            }
        });
    } else {
        velmiraPlays();
    }
}

// An empty answer has two meanings: the sheriff has won because she has no move, or it is not her
// turn or a move is still pending, and then nothing happens.
void DominoGame::velmiraPlays() {
    const std::optional<DominoMove> move = rules_.beginVelmiraMove();
    if (!move) {
        if (rules_.state() == DominoState::SheriffWon) {
            sheriffWins();
        }
        return;
    }
    Tile* tile = velmiraTiles.at(move->index).get();
    plat::SpriteRenderer* place = marker(move->side, move->place);
    if (!tile || !place) {
        plat::Log::error("DD__", "no tile or place for Velmira's move {}", move->index);
        return;
    }
    // Set before the tile is touched, because tileTouched reads it to pick the marker and
    // tileTouchedUp to complete the move.
    velmiraMove_ = move;
    moveTileToPos(*tile, *place);
}

void DominoGame::moveTileToPos(Tile& tile, plat::SpriteRenderer& place) {
    tile.touchDown(tile.transform().position());
    plat::Handle<DominoGame> self(this);
    plat::Handle<Tile> moving(&tile);
    const int round = rules_.round();
    engine()
        .tweens()
        .move(tile.gameObject(), place.transform().position(), MOVE_DURATION)
        .setDelay(MOVE_DELAY)
        .setEase(plat::Ease::OutSine)
        .onComplete([self, moving, round] {
            // After a restart during the slide the captured round is an old one, and the tile must
            // not be released into the new game.
            if (!self || !moving || !self->rules_.isCurrent(round)) {
                return;
            }
            moving->touchUp(true);
            SoundManager::PlaySound(self->tilePlacedSound, 1.0f);
        });
}

void DominoGame::tileTouched(Tile& tile) {
    if (velmira_ && velmira_->indexOf(tile) >= 0) {
        if (velmiraMove_) {
            showMarkers(velmiraMove_->side == DominoSide::Left, velmiraMove_->side == DominoSide::Right);
        }
        return;
    }
    // A tile found in neither hand gives -1, which fits no end, so no marker lights up.
    const int index = sheriff_ ? sheriff_->indexOf(tile) : -1;
    showMarkers(rules_.sheriffFits(index, DominoSide::Left), rules_.sheriffFits(index, DominoSide::Right));
}

bool DominoGame::tileTouchedUp(Tile& tile) {
    // Looked up before the move is played: laying a tile raises placedOn, and the same call would
    // then give the marker after it.
    const plat::SpriteRenderer* left = marker(DominoSide::Left, rules_.placedOn(DominoSide::Left));
    const plat::SpriteRenderer* right = marker(DominoSide::Right, rules_.placedOn(DominoSide::Right));
    hideMarkers();
    std::optional<DominoMove> move;
    // Where her tile is released does not matter, since velmiraPlays has already fixed the side;
    // the rules refuse the move if it is no longer the pending one.
    if (velmira_ && velmira_->indexOf(tile) >= 0) {
        if (velmiraMove_ && rules_.completeVelmiraMove(*velmiraMove_)) {
            move = velmiraMove_;
        }
        velmiraMove_.reset();
    } else if (const int index = sheriff_ ? sheriff_->indexOf(tile) : -1; index >= 0) {
        // A drop in the left marker's area is tried there only, never on the right as well.
        if (left && tile.isInPlaceableAreaOf(*left)) {
            move = rules_.playSheriff(index, DominoSide::Left);
        } else if (right && tile.isInPlaceableAreaOf(*right)) {
            move = rules_.playSheriff(index, DominoSide::Right);
        }
    }
    if (!move) {
        return false;
    }
    place(tile, *move);
    return true;
}

// The rules have laid the tile by now, so the marker comes from move.place and not from placedOn:
// for the first tile on the left, place is 0 while placedOn is already 1.
void DominoGame::place(Tile& tile, const DominoMove& move) {
    if (const plat::SpriteRenderer* m = marker(move.side, move.place)) {
        tile.setFinalPosition(*m);
    }
    if (move.turned) {
        tile.rotateOn180();
    }
    SoundManager::PlaySound(tilePlacedSound, 1.0f);
}

// The mover is recognised by the address of the Player inside sheriff_. After his tile Velmira
// answers at once; after hers the state tells whether his hand is unlocked or he has lost.
void DominoGame::playerMadeMove(const Player* player, Tile& tile) {
    (void)tile;
    if (player && sheriff_ && player == &*sheriff_) {
        sheriff_->enableTiles(false);
        velmiraPlays();
        return;
    }
    if (rules_.state() == DominoState::SheriffPlaying && sheriff_) {
        sheriff_->enableTiles(true);
    } else if (rules_.state() == DominoState::VelmiraWon) {
        velmiraWins();
    }
}

void DominoGame::sheriffWins() {
    plat::Log::line("DD__ SHERIFF WINS");
    showSkip(false); // a skip now would be spent on a game already over
    if (sheriff_) {
        sheriff_->enableTiles(false);
    }
    const LocationSpecificText* t = texts();
    plat::Handle<DominoGame> self(this);
    showText(t ? LocalExtension::value(t->dominoWinText) : std::string(), [self] {
        if (self) {
            plat::Log::line(fmt::format("isGameClosed: {}", self->isGameClosed_ ? "True" : "False"));
            self->closeGame();
        }
    });
}

void DominoGame::velmiraWins() {
    plat::Log::line("DD__ VELMIRA WINS");
    showSkip(false);
    const LocationSpecificText* t = texts();
    plat::Handle<DominoGame> self(this);
    showText(t ? LocalExtension::value(t->dominoLoseText) : std::string(), [self] {
        if (self) {
            // reset unhooks the tiles and clears the table before startGame deals, which also
            // brings the skip button back.
            self->reset();
            self->startGame();
        }
    });
}

// Slides the banner up while it fades in and out, then calls onComplete if the round is still the
// same. Without a banner onComplete runs at once, so a win still closes the board and a loss still
// deals again.
void DominoGame::showText(const std::string& message, std::function<void()> onComplete) {
    plat::SpriteRenderer* banner = textBg.get();
    if (!banner) {
        onComplete();
        return;
    }
    // Of the 2.2 s, 0.66 go to fading in, 1.1 to holding and 0.44 to fading out, so the fades end
    // about when the slide does.
    const float fadeOut = 0.2f * BANNER_DURATION;
    const float fadeIn = 0.3f * BANNER_DURATION;
    banner->gameObject().setActive(true);
    const float h = banner->bounds().size().y;
    banner->transform().setLocalPosition({0.0f, -h / 2.0f, 0.0f});
    auto& tweens = engine().tweens();
    plat::Handle<DominoGame> self(this);
    const int round = rules_.round();
    // The banner's end belongs to its round: after a restart it is not the game's end any more.
    tweens.moveY(banner->gameObject(), h, BANNER_DURATION)
        .setEase(plat::Ease::OutSine)
        .onComplete([self, round, done = std::move(onComplete)] {
            if (!self || !self->rules_.isCurrent(round)) {
                return;
            }
            setShown(self->textBg, false);
            done();
        });
    banner->setColor({0.0f, 0.0f, 0.0f, 0.0f});
    fade(*banner, 1.0f, fadeIn).setEase(plat::Ease::InOutSine);
    plat::TextMesh* text = winLoseText.get();
    // The fade-out of both banner and text is started from the text's fade-in; without a text the
    // banner stays visible until the end of the slide hides it.
    if (!text) {
        return;
    }
    text->setText(message);
    text->setColor({1.0f, 1.0f, 1.0f, 0.0f});
    plat::Handle<plat::TextMesh> txt(text);
    plat::Handle<plat::SpriteRenderer> bannerRef(banner);
    const auto textAlpha = [txt](float a, float duration) {
        return txt->gameObject().engine().tweens().alpha(
            *txt, [txt] { return txt ? txt->color() : plat::Color{}; },
            [txt](const plat::Color& c) {
                if (txt) {
                    txt->setColor(c);
                }
            },
            a, duration);
    };
    textAlpha(1.0f, fadeIn).onComplete([txt, bannerRef, textAlpha, fadeOut, fadeIn] {
        if (!txt) {
            return;
        }
        const float hold = BANNER_DURATION - fadeOut - fadeIn;
        textAlpha(0.0f, fadeOut).setDelay(hold).setEase(plat::Ease::Linear);
        if (plat::SpriteRenderer* b = bannerRef.get()) {
            fade(*b, 0.0f, fadeOut).setDelay(hold).setEase(plat::Ease::Linear);
        }
    });
}

// The slide runs on the banner's game object, the fades on its renderer and on the text, so each
// of these targets is killed separately.
void DominoGame::killBanner() {
    auto& tweens = engine().tweens();
    if (plat::SpriteRenderer* banner = textBg.get()) {
        tweens.killTweensOf(banner->gameObject());
        tweens.killTweensOf(*banner);
        banner->gameObject().setActive(false);
    }
    if (plat::TextMesh* text = winLoseText.get()) {
        tweens.killTweensOf(*text);
    }
}

// Clears the scene side only. rules_ keeps its result, which closeGame reads afterwards, and its
// pending move, which start or skip drops.
void DominoGame::reset() {
    for (Tile* tile : allTiles()) {
        tile->reset();
        unhook(*tile);
    }
    if (Tile* first = initialTile.get()) {
        first->reset();
    }
    if (plat::SpriteRenderer* bg = darkBg.get()) {
        engine().tweens().killTweensOf(*bg);
    }
    killBanner();
    hideMarkers();
    velmiraMove_.reset();
}

void DominoGame::closeGame() {
    isGameClosed_ = true;
    reset();
    gameObject().setActive(false);
    // The result is still there because reset leaves rules_ alone; the board is already inactive
    // when the listeners run.
    OnGameClosed.invoke(rules_.state() == DominoState::SheriffWon);
}

// Unlike skip, this is accepted while a banner is up: reset kills the banner, and the new round
// bars its completion from closing or dealing.
void DominoGame::restartClicked() {
    reset();
    startGame();
}

void DominoGame::skipClicked() {
    if (isGameClosed_ || rules_.isOver()) {
        return; // a banner is up: its end closes or deals
    }
    // Has to come before sheriffWins, or killBanner would take down the winning banner. It also
    // unhooks the tiles, so one of Velmira's still sliding plays no move.
    reset();
    if (rules_.skip()) {
        sheriffWins();
    }
}

} // namespace game
