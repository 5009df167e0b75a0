/*
 * The person's talk, her clips and the handing over of the map meet here.
 * StartConversationWithSherif runs the opening talk and then the caller's callback; the scale
 * game's completion leads to GiveMap. _mapGiven divides the two phases: before it a click on her
 * only plays a reaction, after it a click collects the map.
 */
#include "locations/part3/mercado/MarketPersonControl.h"

#include "core/hub/GameManager.h"
#include "core/sound/SoundManager.h"
#include "core/texts/INarrativeCloud.h"
#include "core/texts/LocalExtension.h"
#include "core/texts/LocationSpecificText.h"
#include "interaction/items/ClickCatcher.h"
#include "locations/part3/mercado/LocMercado.h"
#include "locations/part3/mercado/MarketScaleControl.h"
#include "platform/scene/GameObject.h"

namespace game {

namespace {

// Null when there is no GameManager, so callers test the result before using it.
const LocationSpecificText* sharedTexts() {
    GameManager* gm = GameManager::shared();
    return gm ? &gm->locSpecTexts : nullptr;
}

} // namespace

void MarketPersonControl::onStarted() {
    plat::Handle<MarketPersonControl> self(this);
    if (MarketScaleControl* scale = _marketScaleControl.get()) {
        scale->OnMiniGameComplete.add([self] {
            if (self) {
                self->GiveMap();
            }
        });
    }
    if (ClickCatcher* catcher = _personCatcher.get()) {
        catcher->OnClicked.addListener([self] {
            if (self) {
                self->RegisterOnPersonClick();
            }
        });
    }
    play(PersonAnimationNames::idle, true);
}

void MarketPersonControl::play(const char* clip, bool loop) {
    if (plat::SkeletonAnimation* person = _person.get()) {
        person->setAnimation(0, clip, loop);
    }
}

void MarketPersonControl::StartConversationWithSherif(std::function<void()> finished) {
    startRoutine(conversation(std::move(finished)));
}

plat::Routine MarketPersonControl::conversation(std::function<void()> finished) {
    const LocationSpecificText* texts = sharedTexts();
    // The callback is used on both paths: the conversation takes it over, or, when the location or
    // the texts are missing, it is called at once so that whatever waits on it still goes ahead.
    if (LocMercado* loc = _location.get(); loc && texts) {
        co_await loc->MakeConversation(_narrativeCloud.get(), true, std::move(finished),
                                       texts->sheriffAndWaldosMotherConversation);
    } else if (finished) {
        finished();
    }
}

void MarketPersonControl::GiveMap() {
    startRoutine(giveMap());
}

plat::Routine MarketPersonControl::giveMap() {
    const LocationSpecificText* texts = sharedTexts();
    if (INarrativeCloud* cloud = _narrativeCloud.get(); cloud && texts) {
        // The routine stays here until her line is closed. Clicks on her in the meantime still get
        // the ordinary reaction, because _mapGiven is set only afterwards.
        co_await cloud->ShowWaitForClose(
            LocalExtension::ConvertToNarrative(texts->waldosMotherToSherifAfterMiniGame));
    }
    _mapGiven = true;
    if (plat::GameObject* mask = _maskForPerson.get()) {
        mask->setActive(false);
    }
    if (plat::GameObject* mask = _maskForpersonGiveMap.get()) {
        mask->setActive(true);
    }
    // The flag and the masks are set before this test, so without a skeleton the map can still be
    // collected; only the animation is lost.
    plat::SkeletonAnimation* person = _person.get();
    if (!person) {
        co_return;
    }
    plat::Handle<MarketPersonControl> self(this);
    // The follow-up is registered before the clip starts. When give_map ends, it plays the sound
    // and settles her into the looping idle_map.
    clips_.once(*person, PersonAnimationNames::give_map, [self] {
        if (MarketPersonControl* c = self.get()) {
            SoundManager::PlaySound(c->_giveMapSound, 1.0f);
            c->play(PersonAnimationNames::idle_map, true);
        }
    });
    play(PersonAnimationNames::give_map, false);
}

void MarketPersonControl::RegisterOnPersonClick() {
    if (_mapGiven) {
        OnMapCollected.invoke();
        // Closed after the first collection, so she cannot report the map again through this
        // catcher.
        if (ClickCatcher* catcher = _personCatcher.get()) {
            catcher->enableInteraction(false);
        }
        return;
    }
    SoundManager::PlaySound(_clickSound, 1.0f);
    plat::SkeletonAnimation* person = _person.get();
    if (!person) {
        return;
    }
    plat::Handle<MarketPersonControl> self(this);
    clips_.once(*person, PersonAnimationNames::click, [self] {
        // The click clip may end after the map has been given. Going back to idle then would
        // replace the give_map or idle_map clip, so the flag is tested again here.
        if (MarketPersonControl* c = self.get(); c && !c->_mapGiven) {
            c->play(PersonAnimationNames::idle, true);
        }
    });
    play(PersonAnimationNames::click, false);
}

void MarketPersonControl::RegisterOnMapClick() {
    // This does not look at _mapGiven or close the catcher, so listeners can hear of the map from
    // both paths. LastItem_Mercado acts on the first call only, by means of its own _completed
    // flag.
    OnMapCollected.invoke();
}

} // namespace game
