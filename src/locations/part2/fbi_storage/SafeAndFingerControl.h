#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemDefClick;
class ItemDefDrag_2;
class ItemShelf_2;

// A fingerprint on the shelf's door that only the magnifier shows; the door must be shut for it.
class SafeAndFingerControl : public plat::Component {
public:
    static constexpr float MAGNIFIER_FADE_DUR = 2.0f;

    plat::Handle<ItemDefClick> fingerprint;
    plat::Handle<ItemDefDrag_2> magnifier;
    plat::Handle<ItemShelf_2> boxShelf;

    void onStarted() override;
    // Bound in the scene to the magnifier's placing.
    void magnifierPlaced();
};

} // namespace game
