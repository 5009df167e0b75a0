/*
 * Runs the chip puzzle: slot clicks arrive through OnClicked, VertexBoard judges them on a fresh
 * snapshot of the chips, and the result is applied to the slots. The slots own the layout; this
 * class keeps only the selection and the solved flag. Both a click and skip() end in
 * checkForGameOver(), which sets the flag once and starts the closing routine. onStarted() must
 * have built the graph before clicks count.
 */
#include "locations/prequel/bunker/VertexGame.h"

#include "core/sound/SoundManager.h"
#include "interaction/items/ClickCatcher.h"
#include "locations/prequel/bunker/VertexBoard.h"
#include "locations/prequel/bunker/VertexChip.h"
#include "locations/prequel/bunker/VertexSlot.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

// The table is symmetric, so each line can be walked both ways. A move reads only the row of the
// place being left, so a new line needs both of its entries.
const std::vector<std::vector<int>> VertexGame::DEFAULT_ADJACENCY{
    {0, 1, 1, 1, 0, 1, 1, 1}, {1, 0, 1, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 1, 0, 0, 0}, {1, 0, 0, 0, 1, 0, 0, 0},
    {0, 0, 1, 1, 0, 1, 1, 0}, {1, 0, 0, 0, 1, 0, 0, 0}, {1, 0, 0, 0, 1, 0, 0, 1}, {1, 0, 0, 0, 0, 0, 1, 0},
};

// Defined here, where VertexBoard is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
VertexGame::VertexGame() = default;
VertexGame::~VertexGame() = default;

void VertexGame::onStarted() {
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
    graph_ = std::make_unique<VertexBoard>(sourceAdjacencyMatrix);
    plat::Handle<VertexGame> self(this);
    for (auto& h : slots) {
        if (VertexSlot* s = h.get()) {
            // Gives the slot a way to ask whether the board is solved when a pinned chip finishes
            // its slide.
            s->game = self;
            s->OnClicked.add([self](VertexSlot* clicked) {
                if (self) {
                    self->onSlotClicked(clicked);
                }
            });
        }
    }
    if (ClickCatcher* after = afterGameOverClickCatcher.get()) {
        after->enableInteraction(false);
    }
}

VertexSlot* VertexGame::selectedSlot() const {
    return selectedSlot_.get();
}

std::vector<int> VertexGame::chipsByPlace() const {
    std::vector<int> chips(graph_ ? static_cast<std::size_t>(graph_->places()) : 0, VertexBoard::NONE);
    for (const auto& h : slots) {
        const VertexSlot* s = h.get();
        const VertexChip* c = s ? s->attachedChip() : nullptr;
        // Empty slots, and slots numbered off the board, leave NONE in the list. With chip 3 on
        // place 1, chips[1] becomes 3.
        if (c && s->slotIndex >= 0 && static_cast<std::size_t>(s->slotIndex) < chips.size()) {
            chips[static_cast<std::size_t>(s->slotIndex)] = c->originIndex;
        }
    }
    return chips;
}

void VertexGame::onSlotClicked(VertexSlot* slot) {
    if (!slot || !graph_ || solved_) {
        return;
    }
    // May be null. The outcomes that use it below, switched and moved, are returned only when a
    // place is selected.
    VertexSlot* selected = selectedSlot_.get();
    const auto outcome =
        graph_->click(chipsByPlace(), selected ? selected->slotIndex : VertexBoard::NONE, slot->slotIndex);
    using Click = VertexBoard::Click;
    switch (outcome) {
    case Click::ignored:
        return;
    case Click::selected:
        selectedSlot_ = slot;
        slot->select();
        break;
    case Click::deselected:
        slot->deselect();
        selectedSlot_.reset();
        break;
    case Click::switched:
        selected->deselect();
        selectedSlot_ = slot;
        slot->select();
        break;
    case Click::refused:
        break;
    case Click::moved:
        selected->deselect();
        selectedSlot_.reset();
        // The chip leaves its old slot before the new one takes it, so it is never counted on two
        // places.
        if (VertexChip* c = selected->unpinChip()) {
            slot->pinChip(*c);
        }
        break;
    }
    if (VertexBoard::sounds(outcome)) {
        SoundManager::shared().PlaySound(audioSource_.get(), clickSound, false, 0.0f);
    }
    checkForGameOver();
}

VertexSlot* VertexGame::homeOf(int originIndex) const {
    for (const auto& h : slots) {
        if (VertexSlot* s = h.get(); s && s->slotIndex == originIndex) {
            return s;
        }
    }
    return nullptr;
}

void VertexGame::skip() {
    if (solved_) {
        return;
    }
    if (VertexSlot* s = selectedSlot_.get()) {
        s->deselect();
    }
    selectedSlot_.reset();
    // All chips are lifted before any is put down. If chips 0 and 1 stood on each other's places,
    // pinning one straight away would overwrite the other slot's handle and lose that chip.
    std::vector<VertexChip*> taken;
    for (auto& h : slots) {
        if (VertexSlot* s = h.get()) {
            if (VertexChip* c = s->unpinChip()) {
                taken.push_back(c);
            }
        }
    }
    for (VertexChip* c : taken) {
        VertexSlot* home = homeOf(c->originIndex);
        if (!home) {
            // A chip without a home stays where it is rather than being lost.
            plat::Log::warn("LOC__", "chip '{}' has no home place {}", c->gameObject().name(),
                            c->originIndex);
            continue;
        }
        home->pinChip(*c);
    }
    checkForGameOver();
}

void VertexGame::checkForGameOver() {
    // A pinned chip counts at once, while it is still sliding, so the win is found at the click
    // and not at the end of the move.
    if (solved_ || !VertexBoard::allHome(chipsByPlace())) {
        return;
    }
    // Set before the listeners run, so a click or skip coming from them finds the board already
    // solved.
    solved_ = true;
    plat::Log::line("WIN!!");
    onSolved.invoke();
    startRoutine(finishingGame());
}

plat::Routine VertexGame::finishingGame() {
    SoundManager::shared().PlaySound(audioSource_.get(), fireSound, false, 0.0f);
    for (auto& h : slots) {
        if (VertexSlot* s = h.get()) {
            // A slide still under way won't switch its slot back on, because the slot checks
            // isSolved() when it ends.
            s->enableInteraction(false);
            if (VertexChip* c = s->attachedChip()) {
                c->activateAnimation();
            }
        }
    }
    // At 0.5 seconds this outlasts the 0.3 second slide of the last chip, and the glow is still
    // rising when the board leads on.
    co_await plat::WaitForSeconds{FINISH_WAIT};
    if (ClickCatcher* after = afterGameOverClickCatcher.get()) {
        after->gameObject().setActive(true);
        after->enableInteraction(true);
    }
    if (ClickCatcher* closer = darkBgCloser.get()) {
        closer->enableInteraction(false);
    }
    if (plat::Collider2D* b = blocker.get()) {
        b->setEnabled(false);
    }
    onGameFinished.invoke();
}

} // namespace game
