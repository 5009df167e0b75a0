/*
 * Runs the scene around two snake boards: a squirrel drops a coin, placing the coin opens the
 * puzzle, and finishing the second board reveals a ticket half that leads to the code item. The
 * boards share one skip and restart overlay, which acts on curGame. A board announces first that
 * it is solved, which locks the overlay, and later that it is completed, which swaps the boards or
 * shows the ticket. The overlay is unlocked again when the second board arrives. Callbacks hold
 * handles to this object and test them, since they may run after it is gone.
 */
#include "locations/code_items/festival/CI_GameFestControl.h"

#include "core/hub/GameManager.h"
#include "core/sound/SoundManager.h"
#include "interaction/codeitems/CI_Collectable.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemClickPlayAnim.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "locations/code_items/festival/CI_GameFest.h"
#include "locations/code_items/festival/CI_SnakeTile.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

#include <cmath>
#include <stdexcept>

namespace game {

namespace {

void setActive(plat::Component* c, bool on) {
    if (c) {
        c->gameObject().setActive(on);
    }
}

float halfWidth(const CI_GameFest& board) {
    const plat::SpriteRenderer* bg = board.BG.get();
    return bg ? bg->bounds().extents.x : 0.0f;
}

void moveX(plat::GameObject& go, float x) {
    glm::vec3 p = go.transform().position();
    p.x = x;
    go.transform().setPosition(p);
}

} // namespace

void CI_GameFestControl::onStarted() {
    _audio = gameObject().getComponent<plat::AudioSource>();
    if (plat::SkeletonAnimation* sq = squirrelAnim.get()) {
        squirrelInter = sq->gameObject().getComponent<ItemInter>();
    }
    GameManager* gm = GameManager::shared();
    const plat::Camera* camera = gm ? gm->mainCamera.get() : nullptr;
    const float halfScreen = camera ? camera->orthographicSize() * camera->aspect() : 0.0f;
    const float boardHalf = game1 ? halfWidth(*game1) : 0.0f;
    // Far enough left to hide a whole board: a half screen of 8 and a half board of 3 give -11,
    // less the margin. The second board waits here, and the first later leaves to the same
    // distance on the right.
    outOfScreenPos = -halfScreen - boardHalf - OUT_OF_SCREEN_MARGIN;

    if (CI_GameFest* g = game1.get()) {
        initBoard(*g, LEVEL_1_ID, level1);
        moveX(g->gameObject(), 0.0f);
    }
    if (CI_GameFest* g = game2.get()) {
        initBoard(*g, LEVEL_2_ID, level2);
        moveX(g->gameObject(), outOfScreenPos);
    }
    curGame = game1;
    setActive(coin.get(), false);

    plat::Handle<CI_GameFestControl> self(this);
    if (plat::SkeletonAnimation* sq = squirrelAnim.get()) {
        sq->setAnimation(0, IDLE_COIN, true);
        squirrelDone_.set(sq, &plat::SkeletonAnimation::onComplete, [self](plat::TrackEntry& e) {
            if (self) {
                self->squirrelAnimEnded(e);
            }
        });
        squirrelEvent_.set(sq, &plat::SkeletonAnimation::onEvent,
                           [self](plat::TrackEntry& e, const plat::SkeletonEvent& ev) {
                               if (self) {
                                   self->squirrelStateOnEvent(e, ev);
                               }
                           });
    }
    setActive(coinAnim.get(), false);
    setActive(ticketHalf.get(), false);
    if (MiniGameUI* ui = miniUI.get()) {
        ui->onSkipClicked.add([self] {
            if (self) {
                self->skipClicked();
            }
        });
        ui->onRestartClicked.add([self] {
            if (self) {
                self->restartClicked();
            }
        });
    }
}

// The listeners are added before init, so they also serve a board that turns out to be unplayable
// and can only be skipped.
void CI_GameFestControl::initBoard(CI_GameFest& board, int id, const CI_LevelDescriptorFest::Text& level) {
    plat::Handle<CI_GameFestControl> self(this);
    board.onSnakeMoved.add([self](CI_GameFest* b) {
        if (self) {
            self->OnSnakeMoved(b);
        }
    });
    board.onLevelSolved.add([self](CI_GameFest*) {
        if (self) {
            self->enableOverlayButtons(false);
        }
    });
    auto completed = [self](CI_GameFest* b) {
        if (self) {
            self->onGameLevelCompleted(b);
        }
    };
    try {
        board.init(id, CI_LevelDescriptorFest::fromText(level), tileSample.get(), completed);
    } catch (const std::invalid_argument& e) {
        // The scene goes on: the board stays empty and the overlay's skip passes it.
        plat::Log::error("LOC__", "snake level {} cannot be played: {}", id, e.what());
        // The text is parsed before init is entered, so a failure there leaves the board without
        // its callback. It is set here because skipping an unplayable board still has to report
        // completion.
        board.disable(id);
        board.onLevelCompleted = completed;
    }
}

void CI_GameFestControl::enableOverlayButtons(bool on) {
    MiniGameUI* ui = miniUI.get();
    if (!ui) {
        return;
    }
    if (ClickCatcher* skip = ui->skipBtn.get()) {
        skip->enableInteraction(on);
    }
    if (ClickCatcher* restart = ui->restartHint.get()) {
        restart->enableInteraction(on);
    }
}

void CI_GameFestControl::OnSnakeMoved(CI_GameFest*) {
    SoundManager::shared().PlaySound(_audio.get(), snakeMoveClip, false, 0.0f);
}

// Called by either board after its effect. The first board leads to the swap, the second to the
// ticket half; the wizard and the win sound answer both.
void CI_GameFestControl::onGameLevelCompleted(CI_GameFest* board) {
    if (ItemClickPlayAnim* w = wizzard.get()) {
        w->clicked();
    }
    SoundManager::PlaySound(gameWinSound, 1.0f);
    CI_GameFest* first = game1.get();
    CI_GameFest* second = game2.get();
    if (board && board == first && second) {
        curGame = second;
        // init left this collider on for a playable board. It stays off during the slide, until
        // boardArrived.
        if (plat::Collider2D* c = second->col()) {
            c->setEnabled(false);
        }
        const plat::SpriteRenderer* bg = first->BG.get();
        // One full board width left of the first board's centre: with the centre at 0 and a half
        // width of 3 the target is -6, so boards of equal width touch before they move on
        // together.
        const float besideFirst = (bg ? bg->bounds().center.x : 0.0f) - 2.0f * halfWidth(*first);
        plat::Handle<CI_GameFestControl> self(this);
        engine()
            .tweens()
            .moveX(second->gameObject(), besideFirst, SWAP_CLOSE_DURATION)
            .setEase(plat::Ease::InQuad)
            .onComplete([self] {
                // The boards are fetched again because this runs when the first slide has ended,
                // and either may be gone by then.
                CI_GameFestControl* c = self.get();
                CI_GameFest* g1 = c ? c->game1.get() : nullptr;
                CI_GameFest* g2 = c ? c->game2.get() : nullptr;
                if (!g1 || !g2) {
                    return;
                }
                auto& tw = c->engine().tweens();
                tw.moveX(g1->gameObject(), std::abs(c->outOfScreenPos), SWAP_AWAY_DURATION)
                    .setEase(plat::Ease::OutQuad);
                tw.moveX(g2->gameObject(), 0.0f, SWAP_IN_DURATION)
                    .setEase(plat::Ease::InBack)
                    .onComplete([self] {
                        if (self) {
                            self->boardArrived();
                        }
                    });
            });
        // A skip hid the overlay, so it is shown again for the second board. Its buttons stay
        // locked until that board has arrived.
        setActive(miniUI.get(), true);
        return;
    }
    if (board && board == second) {
        setActive(ticketHalf.get(), true);
        SoundManager::PlaySound(ticketSound, 1.0f);
    }
}

// The collider is turned on only for a playable board, but the buttons in either case, since
// skipping is the only way past an unplayable one.
void CI_GameFestControl::boardArrived() {
    CI_GameFest* g2 = game2.get();
    if (g2 && g2->isPlayable()) {
        if (plat::Collider2D* c = g2->col()) {
            c->setEnabled(true);
        }
    }
    enableOverlayButtons(true);
}

void CI_GameFestControl::squirrelDoubleClicked() {
    plat::SkeletonAnimation* sq = squirrelAnim.get();
    if (!sq) {
        return;
    }
    // Only the first double click plays SHAKE; later ones play CLICK.
    if (isFirstClickedOnSquirrel) {
        isFirstClickedOnSquirrel = false;
        sq->setAnimation(0, SHAKE, false);
    } else {
        sq->setAnimation(0, CLICK, false);
    }
}

// Neither the clip nor the event's name is checked: any event from the squirrel's skeleton starts
// the coin's fall.
void CI_GameFestControl::squirrelStateOnEvent(plat::TrackEntry&, const plat::SkeletonEvent&) {
    plat::SkeletonAnimation* c = coinAnim.get();
    if (!c) {
        return;
    }
    c->gameObject().setActive(true);
    c->setAnimation(0, SHAKE, false);
    plat::Handle<CI_GameFestControl> self(this);
    coinDone_.set(c, &plat::SkeletonAnimation::onComplete, [self](plat::TrackEntry& e) {
        if (self) {
            self->coinFallEnded(e);
        }
    });
    // The sound is timed as a share of the clip's length, so it keeps its place in the fall if the
    // clip is made longer or shorter.
    startRoutine(CoinsSound(c->animationDuration(SHAKE)));
}

// Replaces the animated coin with the separate coin object. The subscription is dropped first, and
// the next fall sets it anew.
void CI_GameFestControl::coinFallEnded(plat::TrackEntry&) {
    coinDone_.reset();
    if (plat::SkeletonAnimation* c = coinAnim.get()) {
        c->clearTracks();
        c->gameObject().setActive(false);
    }
    setActive(coin.get(), true);
}

plat::Routine CI_GameFestControl::CoinsSound(float duration) {
    co_await plat::WaitForSeconds{COIN_SOUND_SHARE * duration};
    SoundManager::PlaySound(coinSound, 1.0f);
}

// Both one-shot clips return to the idle without a coin. Other clips match neither name, so a
// completed idle loop changes nothing.
void CI_GameFestControl::squirrelAnimEnded(plat::TrackEntry& entry) {
    plat::SkeletonAnimation* sq = squirrelAnim.get();
    if (!sq) {
        return;
    }
    if (entry.animationName() == CLICK) {
        sq->setAnimation(0, IDLE_NO_COIN, true);
    } else if (entry.animationName() == SHAKE) {
        // After the first shake the squirrel is made clickable again and told not to switch itself
        // off at the finish, so later double clicks can reach the CLICK clip.
        if (ItemInter* item = squirrelInter.get()) {
            item->enableInteraction(true);
            item->setDisableInteractionAtFinish(false);
        }
        sq->setAnimation(0, IDLE_NO_COIN, true);
    }
}

// The overlay is hidden after skipGame returns. The completion report comes later, from a tween or
// the next frame; if it came inside this call, the overlay it shows for the second board would be
// hidden again here.
void CI_GameFestControl::skipClicked() {
    if (CI_GameFest* g = curGame.get()) {
        g->skipGame();
    }
    setActive(miniUI.get(), false);
}

void CI_GameFestControl::restartClicked() {
    if (CI_GameFest* g = curGame.get()) {
        g->restartGame();
    }
}

void CI_GameFestControl::coinPlaced() {
    if (plat::GameObject* p = snakeGameParent.get()) {
        p->setActive(true);
    }
}

void CI_GameFestControl::ticketHalfClicked() {
    setActive(ticketHalf.get(), false);
    setActive(codeItem.get(), true);
}

void CI_GameFestControl::codeItemCollected() {
    if (plat::GameObject* p = snakeGameParent.get()) {
        p->setActive(false);
    }
}

} // namespace game
