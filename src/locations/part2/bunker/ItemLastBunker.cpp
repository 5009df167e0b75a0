/*
 * Drives the device through one of two sequences, chosen by whether the code items are all
 * collected. Before that, activate raises the cassette; placing it leads through a narrative and a
 * monologue, whose closing saves the in-progress flag and reports false. Once they are collected,
 * the location's start opens the key game instead, and its completion leads through camera, speech
 * and cutscene to a report of true. Clip ends in animEnded and close callbacks carry the sequence
 * from step to step.
 */
#include "locations/part2/bunker/ItemLastBunker.h"

#include "core/camera/CamFocuser.h"
#include "core/hub/GameManager.h"
#include "core/progress/DataManager.h"
#include "core/run/Location.h"
#include "core/sound/SoundManager.h"
#include "core/texts/LocalExtension.h"
#include "core/texts/LocationSpecificText.h"
#include "interaction/drag/ItemDraggedFromAnim.h"
#include "locations/part2/bunker/GameKeysBunker.h"
#include "locations/part2/bunker/LocBunker.h"
#include "locations/part2/bunker/SherifAnimationController.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "ui/narrative/NarrativeCloud.h"

namespace game {

void ItemLastBunker::Initialize(Location* loc) {
    ItemLastElementToFind::Initialize(loc);
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
    if (GameManager* gm = GameManager::shared(); gm && gm->mainCamera) {
        camFocuser_ = gm->mainCamera->gameObject().getComponent<CamFocuser>();
    }
    if (plat::SkeletonAnimation* sk = anim.get()) {
        sk->setAnimation(0, CLOSED, true);
        clips_.onEvery(*sk, [this](const plat::TrackEntry& e) { animEnded(e); });
    }
    // What follows adds listeners, so a repeated Initialize must stop here or touches and location
    // events would be handled twice.
    if (isWired_) {
        return;
    }
    isWired_ = true;
    plat::Handle<ItemLastBunker> self(this);
    // Cassette and stone stay hidden until the clip that presents them ends and animEnded switches
    // them on.
    if (ItemDraggedFromAnim* c = cassette.get()) {
        c->gameObject().setActive(false);
        c->OnTouchDown.add([self] {
            if (self) {
                self->OnCassetteTouchedDown();
            }
        });
        c->OnTouchUp.add([self](bool placed) {
            if (self) {
                self->OnCassetteTouchedUp(placed);
            }
        });
    }
    if (ItemDraggedFromAnim* s = stone.get()) {
        s->gameObject().setActive(false);
        s->OnTouchDown.add([self] {
            if (self) {
                self->OnStoneTouchedDown();
            }
        });
        s->OnTouchUp.add([self](bool placed) {
            if (self) {
                self->OnStoneTouchedUp(placed);
            }
        });
    }
    if (loc) {
        loc->locStartedCallback.add([self] {
            if (self) {
                self->locStartedCallback();
            }
        });
        loc->locEndedCallback.add([self](Location* l, bool clue) {
            if (self) {
                self->locEnded(l, clue);
            }
        });
    }
    // startGame switches this object on again once the code items are collected.
    if (GameKeysBunker* keys = keysGame.get()) {
        keys->gameObject().setActive(false);
    }
}

void ItemLastBunker::loop(const char* clip) {
    if (plat::SkeletonAnimation* sk = anim.get()) {
        sk->setAnimation(0, clip, true);
    }
}

void ItemLastBunker::once(const char* clip) {
    if (plat::SkeletonAnimation* sk = anim.get()) {
        sk->setAnimation(0, clip, false);
    }
}

// With items still missing this does nothing and leaves the device to activate. Otherwise it skips
// the cassette part: the device starts with the stone already placed and the camera moves in on
// the key game.
void ItemLastBunker::locStartedCallback() {
    if (!DataManager::areAllCodeItemsForBunkerCollected()) {
        return;
    }
    loop(STONE_PLACED_IDLE);
    GameKeysBunker* keys = keysGame.get();
    if (keys) {
        keys->startGame();
        // A repeated start without an end in between would otherwise add a second listener and
        // play the ending twice; the token lets locEnded remove this one.
        if (!gameOverSubscribed_) {
            gameOverSubscribed_ = true;
            plat::Handle<ItemLastBunker> self(this);
            gameOverToken_ = keys->onGameCompleted.add([self] {
                if (self) {
                    self->onGameOver();
                }
            });
        }
    }
    if (CamFocuser* f = camFocuser_.get()) {
        f->focusOnLocalPosition({camScalePos, 0.0f}, camScaleSize, CAM_FOCUS_DURATION, nullptr);
    }
}

void ItemLastBunker::locEnded(Location*, bool) {
    if (gameOverSubscribed_) {
        if (GameKeysBunker* keys = keysGame.get()) {
            keys->onGameCompleted.remove(gameOverToken_);
        }
        gameOverSubscribed_ = false;
    }
}

// The counterpart of locStartedCallback, which acts when this returns early. CASSETTE_UP is
// started looped, but its first end makes animEnded replace it with CASSETTE_IDLE.
void ItemLastBunker::activate() {
    if (DataManager::areAllCodeItemsForBunkerCollected()) {
        return;
    }
    loop(CASSETTE_UP);
    SoundManager::PlaySound(cassettePopupSound, 1.0f);
}

void ItemLastBunker::onGameOver() {
    plat::Handle<ItemLastBunker> self(this);
    // Has two ways in: after the camera has returned, or at once when there is no focuser. The
    // later callbacks test the handle again, since the object may be gone by then.
    auto speak = [self] {
        ItemLastBunker* g = self.get();
        if (!g || !g->location()) {
            return;
        }
        LocBunker::showMonolog(g->location()->locTextsData.sheriffSpeechAtEnd, [self] {
            ItemLastBunker* k = self.get();
            if (!k) {
                return;
            }
            SoundManager::shared().PlaySound(k->audioSource_.get(), k->videoPlayingBg, true, 0.0f);
            if (SherifAnimationController* cut = k->_sherifAnimationController.get()) {
                // Subscribed before playing, so that the end of the cutscene can't be missed.
                cut->OnAnimationComplete.add([self] {
                    if (self) {
                        self->lastActionCompletedCallback.invoke(true);
                    }
                });
                cut->PlayAnimation();
            }
        });
    };
    if (CamFocuser* f = camFocuser_.get()) {
        f->focusOnOriginPos(CAM_FOCUS_DURATION, speak);
    } else {
        speak();
    }
}

void ItemLastBunker::animEnded(const plat::TrackEntry& entry) {
    const std::string& name = entry.animationName();
    if (name == CASSETTE_UP) {
        loop(CASSETTE_IDLE);
        if (ItemDraggedFromAnim* c = cassette.get()) {
            c->gameObject().setActive(true);
        }
    } else if (name == CASSETTE_PLACED) {
        loop(TOLVAN_TALKING);
        if (NarrativeCloud* cloud = tolvanNarrative.get()) {
            const LocationSpecificText* texts = locSpecTexts;
            plat::Handle<ItemLastBunker> self(this);
            cloud->Show(LocalExtension::ConvertToNarrative(texts ? texts->tolvanSpeaksFromTapePortal
                                                                 : plat::LocalizedString{}),
                        [self] {
                            if (self) {
                                self->tolvanNarrativeClosed();
                            }
                        });
        } else {
            // Without a cloud there is no close callback, so the step is taken here to keep the
            // sequence going.
            tolvanNarrativeClosed();
        }
    } else if (name == OPENING_DEVICE) {
        loop(STONE_IN_IDLE);
        if (ItemDraggedFromAnim* s = stone.get()) {
            s->gameObject().setActive(true);
        }
    } else if (name == START_PORTAL) {
        loop(PORTAL_IDLE);
    }
}

// The opening clip and the monologue run side by side: the stone appears when the clip ends, and
// false is reported when the monologue closes, in either order.
void ItemLastBunker::tolvanNarrativeClosed() {
    SoundManager::PlaySound(showPortalDeviceSound, 1.0f);
    once(OPENING_DEVICE);
    if (plat::AudioSource* a = audioSource_.get()) {
        a->stop();
    }
    const LocationSpecificText* texts = locSpecTexts;
    plat::Handle<ItemLastBunker> self(this);
    LocBunker::showMonolog(texts ? texts->sheriffSpeaksBeforeCodeItem : plat::LocalizedString{}, [self] {
        if (self) {
            self->sheriffBeforeHuntClosed();
        }
    });
}

void ItemLastBunker::sheriffBeforeHuntClosed() {
    // Saved before the callback, so listeners already find the flag set.
    DataManager::SaveCodeItemInProgressFlag(true);
    lastActionCompletedCallback.invoke(false);
}

void ItemLastBunker::OnCassetteTouchedDown() {
    loop(CLOSED);
}

// A missed drop returns to the idle that played before the touch. A placed cassette plays its clip
// once, and the end of that clip starts the narrative.
void ItemLastBunker::OnCassetteTouchedUp(bool isCassettePlaced) {
    if (isCassettePlaced) {
        once(CASSETTE_PLACED);
    } else {
        loop(CASSETTE_IDLE);
    }
}

void ItemLastBunker::OnStoneTouchedDown() {
    loop(NO_STONE_IDLE);
}

// Unlike the cassette, a placed stone goes straight to a loop, the same one locStartedCallback
// uses when the items are collected.
void ItemLastBunker::OnStoneTouchedUp(bool isItemPlaced) {
    loop(isItemPlaced ? STONE_PLACED_IDLE : STONE_IN_IDLE);
}

} // namespace game
