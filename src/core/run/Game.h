#pragma once

#include "core/texts/INarrativesProvider.h"
#include "platform/locale/LocalizedString.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <string>

namespace game {

class Findable;
class GameManager;
class ILocationReports;
class ISheriffWindow;
class Location;

// Runs one location from its load to its release: set-up, restored finds, each find saved at
// once, the goal activated when all are found, and the end saved and handed back to the hub.
class Game : public plat::Component, public INarrativesProvider {
public:
    plat::Handle<ISheriffWindow> characterNarrativeSheriff;
    std::function<void(Location*)> OnReadyCallback;
    std::function<void(Location*)> OnGameFinished;

    Location* location() const { return location_.get(); }
    bool isAlreadyCompleted() const { return isAlreadyCompleted_; }
    bool IsLocationStarted() const { return IsLocationStarted_; }
    int locationState() const { return locationState_; }
    int showLastElementCondition() const { return showLastElementCondition_; }
    bool isLastElementActivated() const { return isLastElementActivated_; }

    void onCreated() override;

    virtual plat::LocalizedString findClueText() const;
    virtual void initGame(Location* loadedLocation);
    virtual plat::Routine waitAndInitGame();
    virtual void OnLocationEnded(Location* loc, bool isClueFound);
    virtual void SaveItemFound(Findable* item);
    virtual void ActivateLastItem();
    ISheriffWindow* GetCharacterNarrativeDialog() override { return characterNarrativeSheriff.get(); }

    void loadGame(Location* loc, std::function<void(Location*)> onReady,
                  std::function<void(Location*)> onFinished);
    void OnLocationStarted();
    void itemFoundCallback(Findable* item, bool isFirstFound);
    void SaveData(bool isLocCompleted);
    void ActivateLastItemIfReady();
    static bool AreAllItemsFound(int locationBitState, int showLastItemConditionBitMask) {
        return locationBitState == showLastItemConditionBitMask;
    }
    bool isItemFound(int index) const;
    void loadData();
    void FinishGame();

    // The all-found mask of n findables: bits 0 to n-1 (n of 32 or more gives every bit).
    static int allFoundMask(std::size_t count);
    static int bitOf(int index);

protected:
    plat::Routine WaitForGameStartAndActivate();
    GameManager* gm() const { return gm_.get(); }
    // The hub's reports, or null without a hub or reports.
    ILocationReports* reports() const;
    void setLastElementActivated(bool v) { isLastElementActivated_ = v; }
    int& locationStateRef() { return locationState_; }

private:
    plat::Handle<Location> location_;
    plat::Handle<GameManager> gm_;
    bool isAlreadyCompleted_ = false;
    bool isLastElementActivated_ = false;
    int showLastElementCondition_ = 0;
    bool IsLocationStarted_ = false;
    int locationState_ = 0;
    plat::RoutineHandle setup_;
    plat::RoutineHandle activation_;
};

} // namespace game
