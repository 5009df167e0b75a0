#pragma once

#include "interaction/ItemInter.h"
#include "platform/ui/Text.h"

namespace game {

// One digit button of a lock: counts up from 0 to its highest value and wraps.
class ItemSafeNumBtn : public ItemInter {
public:
    plat::Handle<plat::Text> numText;
    plat::Action<int> clickedEvent; // the button's position
    int maxIndex = 0;

    int index() const { return index_; }
    int CurrentNumber() const { return currentNumber_; }
    void setCurrentNumber(int n) { currentNumber_ = n; }

    void clicked() override;
    virtual void Setup(int ind, int initValue, int maxIndexValue);
    virtual void UpdateState();
    // The wrap-around step alone: no sound, display or event.
    void ChangeNumber();

private:
    int index_ = 0;
    int currentNumber_ = 0;
};

} // namespace game
