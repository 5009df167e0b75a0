/*
 * Links the steps of a chain whose parts don't call each other: the box opens the mini-game, its
 * completion opens the box and starts the flute, and the flute and the dog then answer one
 * another. The links are made at start, before EnableClue lets the box be used. The class keeps no
 * progress of its own; each step is set off by the event of the one before.
 */
#include "locations/part3/dungeon/DungeonClueControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/part3/dungeon/DungeonDogControl.h"
#include "locations/part3/dungeon/DungeonFleytaControl.h"
#include "locations/part3/dungeon/DungeonMiniGameCntrol.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void DungeonClueControl::onStarted() {
    plat::Handle<DungeonClueControl> self(this);
    if (ItemDefClick* box = _boxInsideTheWall.get()) {
        box->actionFinishedCallback.add([self] {
            if (DungeonMiniGameCntrol* game = self ? self->_miniGame.get() : nullptr) {
                game->OpenMiniGame();
            }
        });
    }
    if (DungeonMiniGameCntrol* game = _miniGame.get()) {
        game->OnMiniGameComplete.add([self] {
            if (self) {
                self->RegisterMiniGameComplete();
            }
        });
    }
    // A handshake in two halves: the flute's playing sends the dog to sleep, and the dog's falling
    // asleep stops the flute, so the tune lasts as long as the dog needs.
    if (DungeonFleytaControl* flute = _fleyta.get()) {
        flute->OnFleytaStartsPlay.add([self] {
            if (DungeonDogControl* dog = self ? self->_dogControl.get() : nullptr) {
                dog->Sleep();
            }
        });
    }
    if (DungeonDogControl* dog = _dogControl.get()) {
        dog->OnFallAsleep.add([self] {
            if (DungeonFleytaControl* flute = self ? self->_fleyta.get() : nullptr) {
                flute->PlayStopAnimation();
            }
        });
    }
}

void DungeonClueControl::EnableClue() {
    if (plat::SpriteRenderer* door = _doorClosed.get()) {
        door->gameObject().setActive(false);
    }
    if (plat::SpriteRenderer* door = _doorOpened.get()) {
        door->gameObject().setActive(true);
    }
    SoundManager::PlaySound(_clueAppearSound, 1.0f);
    ItemDefClick* box = _boxInsideTheWall.get();
    if (!box) {
        return;
    }
    // The callback holds the box and not this component, as the box is all it touches.
    plat::Handle<ItemDefClick> b(box);
    engine()
        .tweens()
        .moveLocal(box->gameObject(), _wallBoxPosOutsideTheWall, BOX_SLIDE_TIME)
        .setEase(plat::Ease::Linear)
        .onComplete([b] {
            if (ItemDefClick* item = b.get()) {
                // Enabled only when the slide is over, so this call doesn't open the puzzle to a
                // click while the box is still moving.
                item->enableInteraction(true);
            }
        });
}

void DungeonClueControl::RegisterMiniGameComplete() {
    if (plat::GameObject* open = _openedBox.get()) {
        open->setActive(true);
    }
    if (plat::GameObject* closed = _closedBox.get()) {
        closed->setActive(false);
    }
    SoundManager::PlaySound(_chestOpenSound, 1.0f);
    if (DungeonFleytaControl* flute = _fleyta.get()) {
        flute->StartAniamation();
    }
}

// Passes the escape on to whoever listens to OnClueCompleted; nothing is remembered, so a second
// call would raise it again.
void DungeonClueControl::RegisterEscape() {
    OnClueCompleted.invoke();
}

} // namespace game
