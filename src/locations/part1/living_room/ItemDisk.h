#pragma once

#include "interaction/drag/ItemDefDrag.h"

namespace game {

class ItemGrammNotes;

// The record: dropped on the gramophone, it starts the music.
class ItemDisk : public ItemDefDrag {
public:
    plat::Handle<ItemGrammNotes> grammo;

    void actionFinished() override;
};

} // namespace game
