#pragma once

#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemDefClick;
class ItemDefDrag_2;

// The broken vase in its niche: glue first, then its missing piece makes it whole and takes it;
// taken, the niche stands empty. The findable draws the whole vase once it is mended.
class VaseControl_GoingHome : public plat::Component {
public:
    plat::Handle<ItemDefDrag_2> _glue;
    plat::Handle<ItemDefDrag_2> _vasePart;
    plat::Handle<ItemDefClick> FF_Vase;
    plat::Handle<plat::SpriteRenderer> _vase;
    plat::Sprite _vaseFull;
    plat::Sprite _emptyHole;

    void onStarted() override;
    void RegisterVasePartPlacement();
};

} // namespace game
