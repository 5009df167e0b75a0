/*
 * Ties the cartridges, the console and the TV together through _currentCartridge. onStarted
 * subscribes to each cartridge; a placed one becomes current at once, slides to the console, and
 * on arrival its game is handed to the TV. Back runs the same slide the other way and clears
 * _currentCartridge when it ends, or starts leaving the scene. Tween callbacks hold handles and
 * check them again, since the objects may be gone by then.
 */
#include "playroom/room/PlayRoomController.h"

#include "core/assets/LoadingScreen.h"
#include "core/assets/SceneLoader.h"
#include "core/progress/DataManager.h"
#include "interaction/drag/DragSlot.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenManager.h"
#include "playroom/ducks/DucksGame.h"
#include "playroom/floppy/FloppyGame.h"
#include "playroom/platformer/PlatformGame.h"
#include "playroom/room/PlayroomCartridge.h"
#include "playroom/runner/RunnerGame_PlayRoom.h"
#include "playroom/tv/PlayRoomTV.h"

namespace game::PlayRoom {

void PlayRoomController::onStarted() {
    plat::Handle<PlayRoomController> self(this);
    for (const auto& h : cartridges) {
        PlayroomCartridge* cartridge = h.get();
        if (!cartridge) {
            continue;
        }
        plat::Handle<PlayroomCartridge> ch(cartridge);
        cartridge->actionFinishedCallback.add([self, ch] {
            if (self && ch) {
                self->OnCartridgePlaced(*ch);
            }
        });
        // Refuses a placement while a cartridge is current, which includes the slides in and out:
        // _currentCartridge is set before the first begins and cleared after the second ends.
        cartridge->additionalConditionForPlacing.add([self] { return self && !self->_currentCartridge; });
        // Checked once at start, so a location completed later shows its cartridge when the room
        // is next started.
        cartridge->gameObject().setActive(DataManager::IsLocationCompleted(cartridge->OpensAfterLocName()));
    }
}

// The result is also null for a known type whose game handle is empty, so callers check it.
IGamePlayProvider_Playroom* PlayRoomController::GameFor(PlayroomCartridge& cartridge) const {
    switch (cartridge.GameType()) {
    case MiniGameType::FloppyBall:
        return gameFlappy.get();
    case MiniGameType::PlatformJump:
        return gamePlatform.get();
    case MiniGameType::RadadRunner:
        return radadRunGame.get();
    case MiniGameType::Ducks:
        return gameDucks.get();
    default:
        return nullptr;
    }
}

void PlayRoomController::OnCartridgePlaced(PlayroomCartridge& cartridge) {
    _currentCartridge = &cartridge;
    plat::GameObject* console = cartridgeConsolePosition.get();
    if (!console) {
        return;
    }
    plat::Handle<PlayRoomController> self(this);
    plat::Handle<PlayroomCartridge> ch(&cartridge);
    // The TV is prepared 1.15 seconds after the drop: 0.3 of delay and 0.85 of movement.
    engine()
        .tweens()
        .move(cartridge.gameObject(), console->transform().position(), CARTRIDGE_MOVE_DURATION)
        .setDelay(CARTRIDGE_MOVE_DELAY)
        .setEase(plat::Ease::InOutSine)
        .onComplete([self, ch] {
            PlayRoomController* room = self.get();
            PlayroomCartridge* c = ch.get();
            // The cartridge must still be the current one on arrival; otherwise the TV would be
            // prepared for a game whose cartridge is no longer in use.
            if (!room || !c || room->_currentCartridge.get() != c) {
                return;
            }
            IGamePlayProvider_Playroom* game = room->GameFor(*c);
            PlayRoomTV* tv = room->playRoomTV.get();
            if (!game || !tv) {
                plat::Log::warn("PLAYROOM__", "cartridge '{}' carries no game the room serves",
                                c->gameObject().name());
                return;
            }
            tv->PrepareForPlaying(*game, room->playRoomTexts);
        });
}

void PlayRoomController::OnBackClicked() {
    PlayRoomTV* tv = playRoomTV.get();
    PlayroomCartridge* cartridge = _currentCartridge.get();
    if (tv && tv->Playing() && cartridge) {
        plat::Handle<PlayRoomController> self(this);
        plat::Handle<PlayroomCartridge> ch(cartridge);
        // The slide ends at the slot the cartridge was dropped into; without a slot its target is
        // its own position, so it stays put but still goes through the completion step.
        const DragSlot* slot = cartridge->curSlot();
        const glm::vec3 out = slot ? slot->transform().position() : cartridge->transform().position();
        engine()
            .tweens()
            .move(cartridge->gameObject(), out, CARTRIDGE_MOVE_DURATION)
            .setDelay(CARTRIDGE_MOVE_DELAY)
            .setEase(plat::Ease::InOutSine)
            .onComplete([self, ch] {
                // The two checks are separate: the cartridge becomes draggable again even if the
                // room is gone, and the room forgets it only if it is still current.
                if (PlayroomCartridge* c = ch.get()) {
                    c->enableInteraction(true);
                }
                if (PlayRoomController* room = self.get(); room && room->_currentCartridge == ch) {
                    room->_currentCartridge.reset();
                }
            });
        tv->TurnOffTv();
        return;
    }
    if (_leave.isValid()) {
        return; // already on the way out
    }
    LoadingScreen* screen = _loadingScreen.get();
    if (!screen) {
        plat::Log::warn("PLAYROOM__", "no loading screen: the main scene loads at once");
        engine().scenes().loadScene(LEAVE_SCENE);
        return;
    }
    // Keeping the task makes _leave valid, which is what stops a second back click from starting
    // another load.
    _leave = screen->Load(std::make_shared<SceneLoader>(LEAVE_SCENE), false);
}

} // namespace game::PlayRoom
