/*
 * Runs the location's closing goal from the first talk to the last. Initialize starts the man's
 * idle clip and builds rules_ from the products; activation then plays the conversation, blinks
 * the lamp and hooks up coins, skip and restart. Button and coin handlers feed rules_, which
 * decides the outcome, while this class supplies the sounds, lines and movement. A win, whether
 * bought or skipped, leads to finalScene, which reports completion at its end. Initialize has to
 * come before activate, as activation dereferences rules_ unchecked.
 */
#include "locations/new_year/store_outside/LastItem_NY_StoreOutside.h"

#include "core/run/Location.h"
#include "core/sound/SoundManager.h"
#include "core/texts/LocalExtension.h"
#include "core/texts/LocationSpecificText.h"
#include "interaction/anim/Fade.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "locations/kit/SceneRefs.h"
#include "locations/new_year/store_outside/VendingCoin.h"
#include "locations/new_year/store_outside/VendingProduct.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/TextMesh.h"
#include "ui/narrative/NarrativeCloud.h"

namespace game {

namespace {
// States count from 0 to 6 and the even ones are lit, so an odd number leaves the lamp on. The
// wait shrinks evenly from 0.15 s, through 0.11 s at state 3, to 0.07 s.
constexpr int kBlinkStates = 7;
constexpr float kBlinkLongest = 0.15f;
constexpr float kBlinkShortest = 0.07f;
} // namespace

void LastItem_NY_StoreOutside::Initialize(Location* loc) {
    ItemLastElementToFind::Initialize(loc);
    playClip(homelessAnim, IDLE, true);
    if (plat::SkeletonAnimation* sk = homelessAnim.get()) {
        plat::Handle<LastItem_NY_StoreOutside> self(this);
        // BOX_SHOW is played without looping, so this moves the man on to the looping BOX_IDLE
        // instead of leaving him in its final pose.
        clips_.onEvery(*sk, [self](const plat::TrackEntry& e) {
            if (self && e.animationName() == BOX_SHOW) {
                playClip(self->homelessAnim, BOX_IDLE, true);
            }
        });
    }
    bgMusicSource_ = gameObject().getComponent<plat::AudioSource>();
    setShown(lightGround, false);
    std::vector<VendingMachineRules::Product> offers;
    for (const auto& h : products) {
        if (VendingProduct* p = h.get()) {
            offers.push_back({p->Code(), p->Price(), p->Type()});
        } else {
            // A missing product still takes a slot, because the index that rules_ returns is used
            // directly on products: with entry 1 lost, product 2 must remain number 2.
            offers.push_back({});
        }
    }
    rules_.emplace(std::move(offers));
}

void LastItem_NY_StoreOutside::activate() {
    startRoutine(activation());
}

plat::Routine LastItem_NY_StoreOutside::activation() {
    Location* loc = location();
    if (!loc || !locSpecTexts) {
        co_return;
    }
    co_await loc->MakeConversation(homelessNarrative.get(), false,
                                   locSpecTexts->christmasOutBeforeVendingMachine);
    for (int k = 0; k < kBlinkStates; ++k) {
        setShown(lightGround, k % 2 == 0);
        const float t = static_cast<float>(k) / static_cast<float>(kBlinkStates - 1);
        co_await plat::WaitForSeconds{kBlinkLongest + (kBlinkShortest - kBlinkLongest) * t};
    }
    if (ItemDefClick* machine = vendMachineGround.get()) {
        machine->enableInteraction(true);
    }
    plat::Handle<LastItem_NY_StoreOutside> self(this);
    for (const auto& h : coins) {
        if (VendingCoin* coin = h.get()) {
            plat::Handle<VendingCoin> c(coin);
            coin->actionFinishedCallback.add([self, c] {
                if (self && c) {
                    self->OnCoinPlaced(*c);
                }
            });
        }
    }
    rules_->Restart();
    UpdateText();
    if (MiniGameUI* ui = miniGameUI.get()) {
        ui->onSkipClicked.add([self] {
            if (self) {
                self->ProcessWinAction();
            }
        });
        ui->onRestartClicked.add([self] {
            if (self) {
                self->Restart();
            }
        });
    }
    ready_ = true;
}

void LastItem_NY_StoreOutside::OpenVendingMachine() {
    setShown(vendingMachineFull, true);
    if (plat::AudioSource* source = bgMusicSource_.get()) {
        source->setVolume(0.5f);
        SoundManager::shared().PlaySound(source, bgSoundSound, true, 0.0f);
    }
}

void LastItem_NY_StoreOutside::CloseVendingMachine() {
    setShown(vendingMachineFull, false);
    if (plat::AudioSource* source = bgMusicSource_.get()) {
        source->stop(); // the hum is heard only at the machine
    }
}

void LastItem_NY_StoreOutside::OnCodeDigitAdded(int digit) {
    // A refused digit makes no sound and leaves the display alone, and so does a key pressed
    // before Initialize has filled rules_.
    if (!rules_ || !rules_->AddDigit(digit)) {
        return;
    }
    SoundManager::PlaySound(buttonClickSound, 1.0f);
    UpdateText();
}

void LastItem_NY_StoreOutside::OnCodeRemoveClicked() {
    if (!rules_ || !rules_->RemoveDigit()) {
        return;
    }
    SoundManager::PlaySound(buttonClickSound, 1.0f);
    UpdateText();
}

void LastItem_NY_StoreOutside::OnAcceptButtonClicked() {
    if (!rules_) {
        return;
    }
    // Find reads the dialed code, so it has to run before ClearCode. The code is wiped on a miss
    // as well, and the player dials from scratch. A negative result means no product matched.
    const int product = rules_->Find();
    rules_->ClearCode();
    if (product >= 0) {
        TryToPurchaseProduct(product);
        SoundManager::PlaySound(rightCodeSound, 1.0f);
    } else {
        SoundManager::PlaySound(wrongCodeSound, 1.0f);
    }
    UpdateText();
}

// Acts on the verdict for a product index taken from Find. NoChange restarts the round and so
// returns the coins, while NotEnoughMoney only brings a line and leaves the round as it is, so
// more coins can be added.
void LastItem_NY_StoreOutside::TryToPurchaseProduct(int product) {
    if (!rules_ || !locSpecTexts) {
        return;
    }
    using A = VendingMachineRules::Outcome;
    switch (rules_->TryToPurchase(product)) {
    case A::NoChange:
        sheriffSays(locSpecTexts->christmasNoChange);
        Restart();
        break;
    case A::NotEnoughMoney:
        sheriffSays(locSpecTexts->christmasNotEnoughMoney);
        break;
    case A::Drops: {
        UpdateText();
        VendingProduct* p = products[static_cast<std::size_t>(product)].get();
        plat::GameObject* tray = targetProductItemDrop.get();
        // With nothing to drop or nowhere to land there is no fall to wait for, and the purchase
        // counts at once; otherwise the drop's callback counts it.
        if (!p || !tray) {
            purchased(product);
            break;
        }
        plat::Handle<LastItem_NY_StoreOutside> self(this);
        p->DropTheItem(tray->transform(), [self, product] {
            if (self) {
                self->purchased(product);
            }
        });
        break;
    }
    case A::WrongCode:
        break;
    }
}

void LastItem_NY_StoreOutside::purchased(int product) {
    // A product may land after a skip has claimed the win; the isWon test keeps that landing from
    // playing sounds or starting a second finalScene.
    if (!rules_ || !locSpecTexts || rules_->isWon()) {
        return;
    }
    SoundManager::PlaySound(dropFoodSound, 1.0f);
    using P = VendingMachineRules::Purchase;
    switch (rules_->Bought(product)) {
    case P::BuyDrink:
        sheriffSays(locSpecTexts->christmasBuyDrink);
        break;
    case P::BuyFood:
        sheriffSays(locSpecTexts->christmasBuyFood);
        break;
    case P::NotTwoFood:
        sheriffSays(locSpecTexts->christmasNotTwoFood);
        break;
    case P::NotTwoDrink:
        sheriffSays(locSpecTexts->christmasNotTwoDrink);
        break;
    case P::Won:
        // Bought has recorded the win by now, so going through ProcessWinAction would be refused
        // by ClaimWin and finalScene would not start.
        stopRound();
        setShown(vendingMachineFull, false);
        if (plat::AudioSource* source = bgMusicSource_.get()) {
            source->stop();
        }
        startRoutine(finalScene());
        break;
    case P::Nothing:
        break;
    }
}

void LastItem_NY_StoreOutside::sheriffSays(const plat::LocalizedString& line) {
    if (Location* loc = location()) {
        loc->ShowCurrentNarrative(line, nullptr);
    }
}

void LastItem_NY_StoreOutside::Restart() {
    if (!rules_ || rules_->isWon()) {
        return;
    }
    // Falling products and sinking coins are stopped first, so that none of them lands in the
    // fresh round.
    stopRound();
    rules_->Restart();
    UpdateText();
    for (const auto& h : coins) {
        VendingCoin* coin = h.get();
        if (!coin) {
            continue;
        }
        // A running tween would drag the coin away from its origin again, so it is killed before
        // the position is set. The coin is also reactivated, as it may have been hidden once paid.
        engine().tweens().killTweensOf(coin->gameObject());
        coin->gameObject().setActive(true);
        coin->transform().setLocalPosition(coin->originLocPos());
        coin->InitializeItem(location());
        coin->ResetItem();
    }
    for (const auto& h : products) {
        if (VendingProduct* p = h.get()) {
            p->Reset();
        }
    }
}

void LastItem_NY_StoreOutside::ProcessWinAction() {
    if (!rules_ || !rules_->ClaimWin()) {
        return; // the second purchase or an earlier skip has won already
    }
    stopRound();
    setShown(vendingMachineFull, false);
    if (plat::AudioSource* source = bgMusicSource_.get()) {
        source->stop();
    }
    startRoutine(finalScene());
}

void LastItem_NY_StoreOutside::stopRound() {
    for (const auto& h : products) {
        if (VendingProduct* p = h.get()) {
            p->Reset();
        }
    }
    for (const auto& h : coinCopies_) {
        if (plat::GameObject* copy = h.get()) {
            engine().tweens().killTweensOf(*copy);
            engine().destroy(*copy);
        }
    }
    coinCopies_.clear();
    if (plat::SpriteRenderer* g = lampGlow.get()) {
        // The glow tween targets the renderer, so it is killed there, and the value is zeroed
        // because a stopped yoyo could leave it half lit.
        engine().tweens().killTweensOf(*g);
        g->material().setFloat(GLOW_ID, 0.0f);
    }
}

plat::Routine LastItem_NY_StoreOutside::finalScene() {
    co_await plat::WaitForSeconds{0.5f};
    SoundManager::PlaySound(manSaysAhaSound, 1.0f);
    playClip(homelessAnim, IDLE_FOOD, true);
    if (NarrativeCloud* cloud = homelessNarrative.get(); cloud && locSpecTexts) {
        co_await cloud->ShowWaitForClose(
            LocalExtension::ConvertToNarrative(locSpecTexts->christmasOutHomelessSpeaksToSheriff));
    }
    playClip(homelessAnim, BOX_SHOW, false);
    plat::Handle<ItemDefClick> box = homelessBoxClicker;
    if (ItemDefClick* b = box.get()) {
        b->gameObject().setActive(true);
        b->enableInteraction(true);
        // The wait also ends if the box is destroyed, or the scene would hang here forever.
        co_await plat::WaitUntil{[box] { return !box || box->isPlaced(); }};
    }
    Location* loc = location();
    if (!loc || !locSpecTexts) {
        co_return;
    }
    co_await loc->MakeConversation(homelessNarrative.get(), true,
                                   locSpecTexts->christmasOutAfterVendingMachine);
    lastActionCompletedCallback(true);
}

void LastItem_NY_StoreOutside::OnCoinPlaced(VendingCoin& coin) {
    // The value is read now and captured by copy, so the landing callback doesn't need the coin to
    // exist.
    const int value = coin.Value();
    plat::GameObject* marker = coin.destPosTransform.get();
    if (!marker) {
        OnCoinInserted(value);
        return;
    }
    // A copy of the marker is animated, which leaves the marker unmoved for the next coin and lets
    // several coins sink at once.
    plat::GameObject& copy = engine().clone(
        *marker, marker->transform().parent() ? &marker->transform().parent()->gameObject() : nullptr);
    copy.setActive(true);
    coinCopies_.emplace_back(&copy);
    auto& tweens = engine().tweens();
    if (auto* sr = copy.getComponent<plat::SpriteRenderer>()) {
        // The fade waits 0.2 s and lasts 0.3 s, so it ends together with the 0.5 s drop.
        fade(*sr, 0.0f, 0.3f).setDelay(0.2f).setEase(plat::Ease::InCirc);
    }
    plat::Handle<LastItem_NY_StoreOutside> self(this);
    plat::Handle<plat::GameObject> copyRef(&copy);
    tweens.moveLocalY(copy, copy.transform().localPosition().y - 0.6f, 0.5f)
        .setEase(plat::Ease::InCirc)
        .onComplete([self, copyRef, value] {
            if (!self) {
                return;
            }
            if (plat::GameObject* c = copyRef.get()) {
                self->engine().tweens().killTweensOf(*c);
                if (auto* sr = c->getComponent<plat::SpriteRenderer>()) {
                    self->engine().tweens().killTweensOf(*sr);
                }
                self->engine().destroy(*c);
            }
            // The money counts when the coin has sunk, not when it is placed, so the display lags
            // by half a second.
            SoundManager::PlaySound(self->coinDropSound, 1.0f);
            self->OnCoinInserted(value);
        });
    glow();
}

void LastItem_NY_StoreOutside::glow() {
    plat::SpriteRenderer* g = lampGlow.get();
    if (!g) {
        return;
    }
    g->gameObject().setActive(true);
    // A second coin may arrive mid-glow; killing the old tween and zeroing the value makes it
    // start from dark rather than run two at once.
    engine().tweens().killTweensOf(*g);
    g->material().setFloat(GLOW_ID, 0.0f);
    plat::Handle<plat::SpriteRenderer> ref(g);
    // Six legs of 0.15 s go from 0 to 0.4 and back three times in 0.9 s; an even count ends at 0,
    // with the glow off.
    engine()
        .tweens()
        .to<float>(
            *g, [ref] { return ref ? ref->material().getFloat(GLOW_ID) : 0.0f; },
            [ref](const float& v) {
                if (ref) {
                    ref->material().setFloat(GLOW_ID, v);
                }
            },
            0.4f, 0.15f)
        .setEase(plat::Ease::Linear)
        .setLoops(6, plat::LoopType::Yoyo);
}

void LastItem_NY_StoreOutside::OnCoinInserted(int value) {
    if (!rules_) {
        return;
    }
    rules_->InsertCoin(value);
    UpdateText();
}

void LastItem_NY_StoreOutside::UpdateText() {
    if (!rules_) {
        return;
    }
    if (plat::TextMesh* t = priceText.get()) {
        t->setText(std::to_string(rules_->paid()) + "\u00A2");
    }
    if (plat::TextMesh* t = codeText.get()) {
        t->setText(rules_->dialed());
    }
}

} // namespace game
