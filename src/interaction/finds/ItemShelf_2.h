#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneEvent.h"

namespace plat {
class GameObject;
}

namespace game {

// A shelf or drawer switched between its opened and closed objects by content and scene events;
// the colliders of those objects take the touches.
class ItemShelf_2 : public plat::Component {
public:
    bool openedAtStart = false;
    bool isInteractionEnabledAtStart = true;
    plat::Handle<plat::GameObject> closedState;
    plat::Handle<plat::GameObject> openedState;
    plat::AudioClipRef openSound;
    plat::AudioClipRef closeSound;
    bool disableOpenAudioFX = false;
    bool disableCloseAudioFX = false;
    plat::SceneEvent<bool> OnClicked;
    bool isPlayingFromSTART = false;

    void onStarted() override;
    void enableInteraction(bool enable);
    bool isOpened() const;
    void openShelf(bool open);
    void playOpenShelfSound();
    void playCloseShelfSound();

private:
    void setState(bool open);
};

} // namespace game
