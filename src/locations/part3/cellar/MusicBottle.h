/*
 * Holds a bottle's wiring, the timing of its note sign and its selection state. The public fields
 * are its settings and must be filled before the bottle is clicked; the private ones are taken
 * from the scene by Initialize() and SetUp().
 */
#pragma once

#include "interaction/items/ItemDefClick.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Action.h"
#include "platform/scene/Handle.h"

#include <optional>

namespace game {

// A bottle of the cellar's row: clicked, it lights up, sounds its note and lets a note sign rise.
class MusicBottle : public ItemDefClick {
public:
    static constexpr float NOTE_IN = 0.1f;
    static constexpr float NOTE_RISE = 0.6f;
    static constexpr float NOTE_OUT = 0.12f;
    // The fade out starts at 0.48 s and lasts 0.12 s, so it ends at 0.6 s together with NOTE_RISE.
    static constexpr float NOTE_OUT_DELAY = 0.48f;
    static constexpr int BLINK_FRAMES = 10;

    plat::Handle<plat::SpriteRenderer> note;
    std::optional<plat::Sprite> selected;
    plat::Handle<plat::SpriteRenderer> shine;
    plat::AudioClipRef clip;
    float noteTopPos = 0.0f;
    // Multiplies the original scale while selected; 1 leaves the size unchanged.
    float scaleFactor = 1.0f;
    // Local y that the sign is put back to before each rise; noteTopPos is where the rise ends.
    float noteOriginPos = 0.0f;
    plat::Action<MusicBottle*> OnBottleClicked;

    int Index() const { return index; }
    bool isSelected() const { return _selected; }

    void Initialize(Location* loc) override;
    void ResetItem() override;
    void clicked() override;
    void SetUp(int bottleIndex);
    void PlaySound();
    void Select(bool select);
    plat::Routine BlinkBottle(float duration);

private:
    void look(bool lit);

    int index = 0;
    // The unlit look, empty until SetUp() has read it from the renderer.
    std::optional<plat::Sprite> defaultSprite;
    plat::Handle<plat::AudioSource> audioSource;
    bool _selected = false;
    bool _setUpPending = false;
};

} // namespace game
