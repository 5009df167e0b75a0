/*
 * Connects the bottles to the sequence rules and plays out the verdict. At the start each bottle
 * gets its place in the list as its index, and its clicks come back here to be judged by that
 * index. A wrong round ends by resetting both the bottles and the sequence; a right one sets a
 * flag that shuts out further clicks, then brings in the key and replays the melody.
 */
#include "locations/part3/cellar/BottlesControl.h"

#include "interaction/items/ItemDefClick.h"
#include "locations/part3/cellar/MusicBottle.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void BottlesControl::onStarted() {
    plat::Handle<BottlesControl> self(this);
    for (std::size_t i = 0; i < bottles.size(); ++i) {
        if (MusicBottle* b = bottles[i].get()) {
            b->SetUp(static_cast<int>(i));
            b->OnBottleClicked.add([self](MusicBottle* clicked) {
                if (BottlesControl* c = self.get()) {
                    c->OnBottleClicked(clicked);
                }
            });
        }
    }
    _sequence.reset(static_cast<int>(bottles.size()));
}

void BottlesControl::OnBottleClicked(MusicBottle* bottle) {
    if (!bottle || _solved) {
        return;
    }
    switch (_sequence.click(bottle->Index())) {
    case BottleSequence::Verdict::Pending:
        break;
    case BottleSequence::Verdict::Right:
        _solved = true;
        startRoutine(OnRightSequencePlayed());
        break;
    case BottleSequence::Verdict::Wrong:
        // The sequence stays full until ResetGame runs about 1.1 seconds later, so clicks made in
        // the meantime get Pending and start nothing.
        startRoutine(OnWrongSequencePlayed());
        break;
    }
}

void BottlesControl::ResetGame() {
    for (auto& h : bottles) {
        if (MusicBottle* b = h.get()) {
            b->ResetItem();
        }
    }
    _sequence.reset(static_cast<int>(bottles.size()));
}

plat::Routine BottlesControl::OnWrongSequencePlayed() {
    co_await plat::WaitForSeconds{WRONG_PAUSE};
    for (auto& h : bottles) {
        if (MusicBottle* b = h.get()) {
            // The blink runs on the bottle itself, which lets stopAllRoutines on the bottle cut it
            // after 0.7 seconds, before ResetGame puts the bottles back.
            b->startRoutine(b->BlinkBottle(BLINK));
        }
    }
    co_await plat::WaitForSeconds{BLINK_CUT};
    for (auto& h : bottles) {
        if (MusicBottle* b = h.get()) {
            b->stopAllRoutines();
        }
    }
    ResetGame();
}

plat::Routine BottlesControl::OnRightSequencePlayed() {
    co_await plat::WaitForSeconds{RIGHT_PAUSE};
    auto& tweens = engine().tweens();
    if (ItemDefClick* key = soundKey.get()) {
        plat::GameObject& go = key->gameObject();
        go.setActive(true);
        if (plat::SpriteRenderer* sr = go.getComponent<plat::SpriteRenderer>()) {
            // The key fades in from fully clear and takes clicks only when the fade is complete;
            // without a sprite there is nothing to fade, so it is opened at once.
            sr->setColor(sr->color().withAlpha(0.0f));
            plat::Handle<ItemDefClick> keyRef(key);
            tweens
                .alpha(
                    *sr, [sr] { return sr->color(); }, [sr](const plat::Color& c) { sr->setColor(c); }, 1.0f,
                    KEY_IN)
                .onComplete([keyRef] {
                    if (ItemDefClick* k = keyRef.get()) {
                        k->enableInteraction(true);
                    }
                });
        } else {
            key->enableInteraction(true);
        }
        // KEY_DROP serves twice, as the distance and as the seconds of the move. The endless bob
        // is measured from the lowered height, so it starts only when this move completes.
        const float down = go.transform().localPosition().y - KEY_DROP;
        plat::Handle<plat::GameObject> keyGo(&go);
        tweens.moveLocalY(go, down, KEY_DROP).onComplete([keyGo, down] {
            if (plat::GameObject* k = keyGo.get()) {
                k->engine()
                    .tweens()
                    .moveLocalY(*k, down - KEY_BOB, KEY_BOB_LEG)
                    .setEase(plat::Ease::Linear)
                    .setLoops(-1, plat::LoopType::Yoyo);
            }
        });
    }
    for (int pass = 0; pass < PASSES; ++pass) {
        for (auto& h : bottles) {
            if (MusicBottle* b = h.get()) {
                b->PlaySound();
                b->Select(false);
            }
            // The gap is kept even for a missing bottle, so the rhythm holds. With four bottles a
            // pass takes 4 x 0.3 + 0.5 = 1.7 seconds, and the three passes 5.1.
            co_await plat::WaitForSeconds{NOTE_GAP};
        }
        co_await plat::WaitForSeconds{PASS_GAP};
    }
}

} // namespace game
