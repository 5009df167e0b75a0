#pragma once

#include "interaction/goals/ItemLastElementToFind.h"
#include "platform/audio/AudioClip.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"

namespace plat {
class GameObject;
class SpriteRenderer;
} // namespace plat

namespace game {

class ClickCatcher;

// The storage's goal: the locker opens on a folder and half a torn page; the half put into the
// folder and joined to the other makes the whole document, the clue.
class FBI_LastElement : public ItemLastElementToFind {
public:
    static constexpr float MERGE_FADE_DUR = 1.0f;
    static constexpr float MERGE_END_DELAY = 1.4f;

    plat::Handle<plat::GameObject> deckOpened;
    plat::Handle<plat::GameObject> deckClosed;
    plat::Handle<ClickCatcher> zoomedClicker;
    plat::Handle<plat::GameObject> folderZoomed;
    plat::Handle<plat::SpriteRenderer> paperWhole;
    plat::Handle<plat::SpriteRenderer> paperStatic;
    plat::Handle<plat::SpriteRenderer> paperToDrag;
    plat::AudioClipRef loackerOpenedSound;

    void Initialize(Location* loc) override;
    void activate() override;
    // Bound in the scene.
    void openFolder(bool open);
    void paperPlacedIntoFolder();
    void documentMerged();

private:
    plat::Routine merge();

    bool merged_ = false;
};

} // namespace game
