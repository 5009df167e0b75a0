#pragma once

#include "core/run/LocationSounds.h"
#include "core/run/SheriffSkin.h"
#include "core/texts/INarrativesProvider.h"
#include "core/texts/LocationTextsData.h"
#include "data/LocName.h"
#include "data/Sound.h"
#include "data/SoundsData.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <optional>
#include <vector>

namespace game {

class Findable;
class ILocationGoal;
class INarrativeCloud;
class ISheriffWindow;
class LocationSpecificText;

// Base of every location: its texts, music, objects to find, goal item and the sheriff's clothing.
// Binds every item below it, runs the sheriff's opening and closing lines, and reports start, goal
// activation and end through callbacks.
class Location : public plat::Component {
public:
    LocationTextsData locTextsData;
    std::optional<SoundLocation> bgMusic;
    std::vector<plat::Handle<Findable>> findables;
    plat::Handle<ILocationGoal> lastElementToFindItem;
    SheriffSkin sheriffSkinInLocation = SheriffSkin::Default;

    plat::Action<> locStartedCallback;
    plat::Action<Location*> OnClueActivated;
    plat::Action<Location*, bool> locEndedCallback;

    INarrativesProvider* NarrativesProvider() const { return narrativesProvider_.get(); }
    const LocationSpecificText* DialogTexts() const { return dialogTexts_; }
    ISheriffWindow* CharacterNarrativeSheriff() const { return characterNarrativeSheriff_.get(); }
    SheriffSkin sheriffSkin() const { return sheriffSkinInLocation; }

    virtual LocName locName() const = 0;
    virtual void Init(const SFXData* sfxData, const LocationSpecificText* dialogs,
                      INarrativesProvider* narrativesProvider);
    virtual void setLocEndedCallback();
    virtual const SoundLocation* GetBgMusicSound() const { return bgMusic ? &*bgMusic : nullptr; }
    virtual LocationSounds* GetSounds() const { return nullptr; }
    virtual void locStartPoint();
    virtual void PlayBgMusic();
    virtual void ShowInitialSheriffDialog(std::function<void()> dialogProcessFinished, bool isMonolog);
    virtual void ShowFinalSheriffDialog(std::function<void()> dialogProcessFinished, bool isMonolog);

    template <class T>
    T* GetLocationSounds() const {
        return dynamic_cast<T*>(GetSounds());
    }

    void activateLastElement();
    // The goal item's object, or null when the location has no goal.
    plat::GameObject* lastElementObject() const;
    const HintData& getHintData(int itemIndex) const;
    // Ends the run once: a second end is ignored with a log line.
    void locEndPoint(bool isClueFound);
    bool isEnded() const { return isEnded_; }

    plat::Routine MakeConversation(INarrativeCloud* cloud, bool isSheriffSpeaksFirst,
                                   std::vector<plat::LocalizedString> texts);
    plat::Routine MakeConversation(INarrativeCloud* cloud, bool isSheriffSpeaksFirst,
                                   std::function<void()> OnFinished,
                                   std::vector<plat::LocalizedString> texts);
    void ShowCurrentNarrative(const plat::LocalizedString& text, std::function<void()> onCompleted);

private:
    void showSheriffLine(const plat::LocalizedString& text, std::function<void()> finished, bool isMonolog);

    plat::Handle<INarrativesProvider> narrativesProvider_;
    const LocationSpecificText* dialogTexts_ = nullptr;
    plat::Handle<ISheriffWindow> characterNarrativeSheriff_;
    bool isEnded_ = false;
};

} // namespace game
