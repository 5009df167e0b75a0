/*
 * Runs two games on one console in a fixed order. Placing a cartridge starts tvRoutine, which
 * shows the game picked by gameIndex, and marks the console busy. The game's player then reports
 * its end to OnGameFinished, which hides that game and switches the joystick off. gameIndex counts
 * the cartridges placed, so a start goes by 0 or 1 and an end by 1 or 2.
 */
#include "locations/prequel/bedroom/FlagControl.h"

#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/puzzles/tvjump/ItemJoyStick.h"
#include "interaction/puzzles/tvjump/MiniGame.h"
#include "interaction/puzzles/tvjump/MiniPlayer.h"
#include "locations/prequel/bedroom/JumpPlayer.h"
#include "locations/prequel/bedroom/PlatformsJumperGame.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

#include <string>

namespace game {

namespace {
void show(plat::Component* c, bool shown) {
    if (c) {
        c->gameObject().setActive(shown);
    }
}
void show(const plat::Handle<plat::GameObject>& go, bool shown) {
    if (plat::GameObject* g = go.get()) {
        g->setActive(shown);
    }
}
} // namespace

void FlagControl::onStarted() {
    // The callbacks below can outlive this component, so they capture a handle rather than this.
    plat::Handle<FlagControl> self(this);
    for (auto* c : {&cartridge_1, &cartridge_2}) {
        if (ItemDefDrag_2* cart = c->get()) {
            // Both cartridges get the same test, and either may go in first: gameIndex alone picks
            // the game.
            cart->additionalConditionForPlacing.add([self] { return self && !self->isConsoleBusy; });
        }
    }
    auto finished = [self] {
        if (self) {
            self->OnGameFinished();
        }
    };
    if (MiniGame* g = miniGame.get(); g && g->player) {
        g->player->OnGameFinished.add(finished);
    }
    if (PlatformsJumperGame* j = jumperGame.get(); j && j->player) {
        j->player->OnFinish.add(finished);
    }
    show(titlesScreen, false);
    plat::Log::line("ControlName: " + gameObject().name());
    plat::Log::line(std::string("MiniGame: ") + (miniGame ? "False" : "True"));
}

void FlagControl::onCartridgePlaced() {
    // tvRoutine has to read gameIndex before the increment: the first cartridge shows miniGame at
    // 0 and leaves 1, the second shows jumperGame at 1 and leaves 2.
    startRoutine(tvRoutine());
    isConsoleBusy = true;
    ++gameIndex;
}

void FlagControl::turnOn() {
    startRoutine(tvRoutine());
}

void FlagControl::turnOff() {
    show(currentGame, false);
    if (ItemJoyStick* j = joyStick.get()) {
        j->deactivate();
    }
}

plat::Routine FlagControl::tvRoutine() {
    if (ItemJoyStick* j = joyStick.get()) {
        j->activate();
    }
    if (gameIndex == 0) {
        show(miniGame.get(), true);
    } else if (gameIndex == 1) {
        show(jumperGame.get(), true);
        show(titlesScreen, false);
    }
    co_await plat::NextFrame{};
}

void FlagControl::OnGameFinished() {
    plat::Log::line("OnGameFinished, index: " + std::to_string(gameIndex));
    if (gameIndex == 1) {
        show(miniGame.get(), false);
        show(titlesScreen, true);
        if (ItemJoyStick* j = joyStick.get()) {
            j->deactivate();
        }
        // Frees the console for the second cartridge; the other branch leaves it busy, so nothing
        // more can be placed.
        isConsoleBusy = false;
    } else {
        show(jumperGame.get(), false);
        if (ItemJoyStick* j = joyStick.get()) {
            j->deactivate();
        }
        ItemDefClick* f = flag.get();
        plat::GameObject* t = tv.get();
        if (f && t) {
            f->enableInteraction(true);
            const glm::vec3 p = f->transform().position();
            // Only x comes from the TV; the flag keeps its own height and depth.
            f->transform().setPosition({t->transform().position().x, p.y, p.z});
            if (auto* sr = f->gameObject().getComponent<plat::SpriteRenderer>()) {
                sr->setMaskInteraction(plat::MaskInteraction::None); // out of the screen, by the TV
            }
        }
    }
    show(cartridgeOnConsole, false);
}

} // namespace game
