#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

namespace game {

class Findable;
class ItemDefClick;
class ItemInter;
class ItemPhonePolice;
class ItemShelf_2;

// The police room's items that the tutorial points at; no behaviour of its own.
class LocationForTutorial : public plat::Component {
public:
    plat::Handle<ItemDefClick> itemSheriffBadge;
    plat::Handle<ItemInter> paperTopForDrag;
    plat::Handle<plat::GameObject> paperDragTarget;
    // The crumpled paper that goes into the bin: the scene points it at the paper crumpled last.
    plat::Handle<ItemInter> paperCrumpledDrag;
    plat::Handle<ItemDefClick> recycleBin;
    plat::Handle<ItemShelf_2> shelfBox;
    plat::Handle<ItemDefClick> itemGun;
    plat::Handle<ItemInter> itemHat;
    plat::Handle<ItemDefClick> handCuffs;
    plat::Handle<Findable> flower;
    plat::Handle<ItemPhonePolice> phone;
    plat::Handle<Findable> phoneHeadset;
    plat::Handle<Findable> tolvan;
};

} // namespace game
