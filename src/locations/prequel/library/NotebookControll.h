#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/TweenRef.h"

namespace plat {
class SpriteRenderer;
}

namespace game {

class ItemDefClick;
class NotebookGame;

// What the whole page does once the notebook is solved: it glows, shakes, the notebook zooms back
// and a closed notebook lies in its place.
class NotebookControll : public plat::Component {
public:
    static constexpr const char* SHINE_POS = "_P";

    plat::Handle<plat::SpriteRenderer> fullText;
    plat::Handle<NotebookGame> game;
    plat::Handle<ItemDefClick> notebookClosed;
    plat::AudioClipRef magicOpeningSound;
    plat::TweenRef fullTextFXTween;

    void onStarted() override;
    void onDestroyed() override;

private:
    plat::Routine gameOver();
};

} // namespace game
