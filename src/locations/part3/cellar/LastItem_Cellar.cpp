/*
 * Runs the trade as a small state machine around selectedIndex, where -1 means an empty slot.
 * Activation plays the entrance and the opening speech, and closing that speech enables the box
 * clicker. The change button then either rejects the item and leads back to the clicker, or starts
 * the closing routine, which ends by invoking lastActionCompletedCallback. Spoken lines are
 * awaited in routines, so the box cannot be opened while Radad's opening or rejecting line is up.
 */
#include "locations/part3/cellar/LastItem_Cellar.h"

#include "core/run/Location.h"
#include "core/texts/ICharacterNarrative.h"
#include "core/texts/INarrativeCloud.h"
#include "core/texts/INarrativesProvider.h"
#include "core/texts/ISheriffWindow.h"
#include "core/texts/LocalExtension.h"
#include "core/texts/LocationSpecificText.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ClickCatcher.h"
#include "platform/scene/GameObject.h"

namespace game {

void LastItem_Cellar::enableBoxClicker(bool enable) {
    if (ClickCatcher* c = radadBoxClicker.get()) {
        c->enableInteraction(enable);
    }
}

void LastItem_Cellar::activate() {
    plat::Handle<LastItem_Cellar> self(this);
    for (auto& h : items) {
        if (ItemDefDrag_2* item = h.get()) {
            // One item at a time in the slot.
            item->additionalConditionForPlacing.add([self] { return self && self->selectedIndex < 0; });
        }
    }
    enableBoxClicker(false);
    plat::SkeletonAnimation* radad = radadStand.get();
    if (!radad) {
        return;
    }
    radad->gameObject().setActive(true);
    // The listener stays on the skeleton, so the flag keeps a second activation from adding it
    // twice. The one on the appear entry below belongs to that single playback and is added each
    // time.
    if (!_listening) {
        _listening = true;
        radad->onComplete.add([self](plat::TrackEntry& e) {
            if (LastItem_Cellar* goal = self.get()) {
                goal->OnAnimEnded(e);
            }
        });
    }
    plat::TrackEntryRef appear = radad->setAnimation(0, APPEAR, false);
    if (appear && !appear->isEmpty()) {
        appear->onComplete.add([self](plat::TrackEntry&) {
            LastItem_Cellar* goal = self.get();
            if (goal && goal->locSpecTexts) {
                goal->startRoutine(goal->say(goal->locSpecTexts->radadStartSpeechCellar, true));
            }
        });
    }
}

// The line is taken by value because the routine keeps using it after it suspends. Without a cloud
// nothing is awaited and the clicker is enabled at once, so the trade can still go on.
plat::Routine LastItem_Cellar::say(plat::LocalizedString line, bool thenOpenBox) {
    if (INarrativeCloud* cloud = radadCloud.get()) {
        co_await cloud->ShowWaitForClose(LocalExtension::ConvertToNarrative(line));
    }
    if (thenOpenBox) {
        enableBoxClicker(true);
    }
}

void LastItem_Cellar::OnAnimEnded(plat::TrackEntry& entry) {
    // Only the two one-shot animations lead to idle. The looping idle matches neither name, so its
    // own completions do not restart it.
    if (entry.animationName() == APPEAR || entry.animationName() == DECLINE) {
        if (plat::SkeletonAnimation* radad = radadStand.get()) {
            radad->setAnimation(0, IDLE, true);
        }
    }
}

void LastItem_Cellar::OnRadadBoxClicked() {
    enableBoxClicker(false);
    if (plat::GameObject* b = box.get()) {
        b->setActive(true);
    }
}

void LastItem_Cellar::OnItemPlacedInSlot(int index) {
    // The index is the item's position in items. While it is 0 or more, the placing condition
    // added in activate() refuses another item.
    selectedIndex = index;
}

void LastItem_Cellar::OnChangeButtonClicked() {
    // An empty slot gives nothing to judge, and _exchanging is not cleared again, so an accepted
    // trade cannot be started twice.
    if (selectedIndex < 0 || _exchanging) {
        return;
    }
    // Kept for the move back at the end, whichever branch runs.
    const std::size_t inSlot = static_cast<std::size_t>(selectedIndex);
    // Any index above 0 is a wrong item: with 2 in the slot, all items are reset and made
    // draggable, the box closes, and the clicker returns after the rejecting line. Index 0 goes to
    // the exchange instead.
    if (selectedIndex > 0) {
        for (auto& h : items) {
            if (ItemDefDrag_2* item = h.get()) {
                item->ResetItem();
                item->enableInteraction(true);
            }
        }
        if (plat::GameObject* b = box.get()) {
            b->setActive(false);
        }
        if (plat::SkeletonAnimation* radad = radadStand.get()) {
            radad->setAnimation(0, DECLINE, false);
        }
        if (locSpecTexts) {
            startRoutine(say(locSpecTexts->radadRejectExchange, true));
        } else {
            enableBoxClicker(true);
        }
    } else {
        _exchanging = true;
        startRoutine(LastActionProcess());
    }
    // The accepted item is not reset above, so this is what takes it out of the slot. The bound
    // check covers an index beyond the list.
    if (inSlot < items.size()) {
        if (ItemDefDrag_2* item = items[inSlot].get()) {
            item->transform().setPosition(item->originPos());
        }
    }
    selectedIndex = -1;
}

// Each step waits for the one before it to be closed. A missing cloud, window, speech or text only
// skips its own step, and the callback at the end is still invoked.
plat::Routine LastItem_Cellar::LastActionProcess() {
    if (plat::GameObject* b = box.get()) {
        b->setActive(false);
    }
    const LocationSpecificText* texts = locSpecTexts;
    INarrativeCloud* cloud = radadCloud.get();
    if (cloud && texts) {
        co_await cloud->ShowWaitForClose(
            LocalExtension::ConvertToNarrative(texts->radadAcceptsExchangeCellar));
    }
    Location* loc = location();
    if (INarrativesProvider* provider = loc ? loc->NarrativesProvider() : nullptr) {
        if (ISheriffWindow* window = provider->GetCharacterNarrativeDialog()) {
            // Set before the speech below, so that the sheriff already wears the clothes when he
            // talks about them.
            window->SetSkin(SheriffSkin::RadadCloth); // the sheriff in Radad's clothes
        }
    }
    if (ICharacterNarrative* speech = ICharacterNarrative::Controller(); speech && texts) {
        co_await speech->ShowDialogWaitForClose(
            LocalExtension::ConvertToNarrative(texts->sheriffSaysAfterChangeCloths), false, nullptr);
    }
    if (loc && texts) {
        co_await loc->MakeConversation(radadCloud.get(), false, texts->radadSheriffConversationInCellar);
    }
    lastActionCompletedCallback.invoke(true);
}

} // namespace game
