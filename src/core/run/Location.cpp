/*
 * Runs the scene side of a location: binding its items, speaking its lines and passing on its
 * start, goal and end. Init must come first, as it stores the texts and narratives provider and
 * links the goal's completion to locEndPoint. locStartPoint and locEndPoint each play a sheriff
 * line and raise their callback when it finishes, so control moves on through the speech window.
 * If there is no such window, the line counts as finished at once and the run does not stall.
 */
#include "core/run/Location.h"

#include "core/hub/GameManager.h"
#include "core/hub/ILocationReports.h"
#include "core/run/ILocationGoal.h"
#include "core/run/ILocationItem.h"
#include "core/run/LocationResizerV2.h"
#include "core/sound/SoundManager.h"
#include "core/texts/ICharacterNarrative.h"
#include "core/texts/INarrativeCloud.h"
#include "core/texts/ISheriffWindow.h"
#include "core/texts/LocalExtension.h"
#include "core/util/Extensioner.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"

#include <cmath>
#include <limits>
#include <memory>

namespace game {

namespace {

// The hub's reports, or null when the location runs without them.
ILocationReports* reports() {
    GameManager* hub = GameManager::shared();
    return hub ? hub->locationReports.get() : nullptr;
}

std::string objectName(const plat::GameObject* go) {
    return go ? go->name() : std::string{};
}

} // namespace

void Location::Init(const SFXData*, const LocationSpecificText* dialogs,
                    INarrativesProvider* narrativesProvider) {
    // Kept as a plain pointer and not owned, so the texts must outlive the location's use of them.
    dialogTexts_ = dialogs;
    narrativesProvider_ = narrativesProvider;
    if (narrativesProvider) {
        if (ISheriffWindow* window = narrativesProvider->GetCharacterNarrativeDialog()) {
            window->SetSkin(sheriffSkinInLocation);
        }
    }
    // Cleared on each Init, so a location set up again can end again.
    isEnded_ = false;
    plat::Log::line("RES__ LOC_INIT");
    for (plat::Transform* t : Extensioner::GetChildren(transform())) {
        plat::GameObject& go = t->gameObject();
        if (auto* item = go.getComponent<ILocationItem>()) {
            item->InitializeItem(this);
        }
        glm::vec3 s = t->localScale();
        // The tolerance is the smallest positive float, so in effect any z other than exactly 1 is
        // reset, while x and y keep their values.
        if (std::abs(s.z - 1.0f) > std::numeric_limits<float>::denorm_min()) {
            s.z = 1.0f;
            t->setLocalScale(s);
            if (auto* resizer = go.getComponent<LocationResizerV2>()) {
                const glm::vec3 rs = resizer->transform().localScale();
                plat::Log::line(fmt::format("RES__ res scale in init: {} : {}", rs.x, rs.y));
            }
        }
    }
    characterNarrativeSheriff_ =
        narrativesProvider ? narrativesProvider->GetCharacterNarrativeDialog() : nullptr;
    // The goal gets its texts during set-up, before activateLastElement can reach it. A location
    // without a goal skips this.
    if (auto* goal = lastElementToFindItem.get()) {
        goal->SetTexts(dialogs);
    }
    setLocEndedCallback();
}

void Location::setLocEndedCallback() {
    if (auto* goal = lastElementToFindItem.get()) {
        // The goal's callback holds a handle, so a completion raised after the location is
        // destroyed is dropped.
        plat::Handle<Location> self(this);
        goal->lastActionCompleted().add([self](bool isClueFound) {
            if (Location* loc = self.get()) {
                loc->locEndPoint(isClueFound);
            }
        });
    }
}

void Location::activateLastElement() {
    if (ILocationGoal* goal = lastElementToFindItem.get()) {
        goal->activate();
    }
    // Raised and reported even when there is no goal item; the report then carries an empty name.
    OnClueActivated.invoke(this);
    if (ILocationReports* r = reports()) {
        r->ClueActivated(*this, objectName(lastElementObject()));
    }
}

plat::GameObject* Location::lastElementObject() const {
    auto* goal = lastElementToFindItem.as<plat::Component>();
    return goal ? &goal->gameObject() : nullptr;
}

const HintData& Location::getHintData(int itemIndex) const {
    // An index outside the list throws std::out_of_range. A negative one does too, because the
    // cast turns it into a huge value.
    return locTextsData.hintsData.at(static_cast<std::size_t>(itemIndex));
}

void Location::locStartPoint() {
    PlayBgMusic();
    plat::Handle<Location> self(this);
    ShowInitialSheriffDialog(
        [self] {
            // Runs when the opening line finishes, possibly much later, so the location is looked
            // up again through its handle.
            if (Location* loc = self.get(); loc && !loc->locStartedCallback.empty()) {
                loc->locStartedCallback.invoke();
            }
        },
        true);
}

void Location::PlayBgMusic() {
    SoundManager::shared().playBgMusic(GetBgMusicSound());
}

void Location::locEndPoint(bool isClueFound) {
    // One end per run, whichever goal or content reports it: a second would save, report and open
    // the map again.
    if (isEnded_) {
        plat::Log::line(
            fmt::format("LOC__ {} has already ended; a second end is ignored", toString(locName())));
        return;
    }
    // Set before the closing line is shown, so a second report arriving while that line is open is
    // already refused.
    isEnded_ = true;
    plat::Log::line("Last action completed called");
    plat::Handle<Location> self(this);
    ShowFinalSheriffDialog(
        [self, isClueFound] {
            // The music plays on through the closing line and stops when it finishes, even if the
            // location is gone by then.
            SoundManager::shared().StopBgMusic();
            if (Location* loc = self.get()) {
                loc->locEndedCallback.invoke(loc, isClueFound);
            }
        },
        true);
    if (ILocationReports* r = reports()) {
        r->ClueFound(*this, objectName(lastElementObject()));
    }
}

void Location::showSheriffLine(const plat::LocalizedString& text, std::function<void()> finished,
                               bool isMonolog) {
    ICharacterNarrative* speech = ICharacterNarrative::Controller();
    if (!speech) {
        plat::Log::warn("LOC__", "no speech window in the scene; the line is skipped");
        // The callback still runs, because the start and end of the location depend on it.
        if (finished) {
            finished();
        }
        return;
    }
    const Narrative line = LocalExtension::ConvertToNarrative(text);
    // Wraps the callback so that the speech window can call it even when the caller passed none.
    auto done = [finished] {
        if (finished) {
            finished();
        }
    };
    if (isMonolog) {
        speech->ShowMonolog(line, done);
    } else {
        speech->ShowDialog(line, true, done);
    }
}

void Location::ShowInitialSheriffDialog(std::function<void()> dialogProcessFinished, bool isMonolog) {
    showSheriffLine(locTextsData.sheriffSpeechAtStart, std::move(dialogProcessFinished), isMonolog);
}

void Location::ShowFinalSheriffDialog(std::function<void()> dialogProcessFinished, bool isMonolog) {
    showSheriffLine(locTextsData.sheriffSpeechAtEnd, std::move(dialogProcessFinished), isMonolog);
}

plat::Routine Location::MakeConversation(INarrativeCloud* cloud, bool isSheriffSpeaksFirst,
                                         std::vector<plat::LocalizedString> texts) {
    // The null callback selects the overload below, which does the work; the texts are moved into
    // it.
    co_await MakeConversation(cloud, isSheriffSpeaksFirst, nullptr, std::move(texts));
}

plat::Routine Location::MakeConversation(INarrativeCloud* cloud, bool isSheriffSpeaksFirst,
                                         std::function<void()> OnFinished,
                                         std::vector<plat::LocalizedString> texts) {
    // The cloud may be destroyed while a line is open, so it is held as a handle and tested at its
    // turns. The texts are taken by value, so they live as long as the routine does.
    plat::Handle<INarrativeCloud> cloudRef(cloud);
    bool sheriffTurn = isSheriffSpeaksFirst;
    for (const auto& text : texts) {
        const Narrative line = LocalExtension::ConvertToNarrative(text);
        if (sheriffTurn) {
            if (auto* speech = ICharacterNarrative::Controller()) {
                co_await speech->ShowDialogWaitForClose(line, false, nullptr);
            }
        } else if (auto* c = cloudRef.get()) {
            co_await c->ShowWaitForClose(line);
        }
        // The turn changes even when a speaker is missing and the line was skipped. Three texts
        // with the sheriff first go sheriff, cloud, sheriff; without a cloud, the second is
        // dropped and the third is still the sheriff's.
        sheriffTurn = !sheriffTurn;
    }
    // Reached after the last line has closed, or straight away for an empty list.
    if (OnFinished) {
        OnFinished();
    }
}

void Location::ShowCurrentNarrative(const plat::LocalizedString& text, std::function<void()> onCompleted) {
    ICharacterNarrative* speech = ICharacterNarrative::Controller();
    // As with the sheriff's lines, a missing speech window completes the call at once, so whoever
    // waits on onCompleted can continue.
    if (!speech) {
        if (onCompleted) {
            onCompleted();
        }
        return;
    }
    speech->ShowDialog(LocalExtension::ConvertToNarrative(text), false, [onCompleted] {
        if (onCompleted) {
            onCompleted();
        }
    });
}

} // namespace game
