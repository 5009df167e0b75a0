#pragma once

#include "interaction/items/ItemInter.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"

#include <vector>

namespace plat {
class Random;
} // namespace plat

namespace game {

// One digit button of a lock: counts up from 0 to its highest value and wraps.
class ItemSafeNumBtn : public ItemInter {
public:
    plat::Handle<plat::Text> numText;
    plat::Handle<plat::TextMesh> numTextMesh; // a button in the scene rather than on a canvas
    plat::Action<int> clickedEvent;           // the button's position
    int maxIndex = 0;

    int index() const { return index_; }
    int CurrentNumber() const { return currentNumber_; }
    void setCurrentNumber(int n) { currentNumber_ = n; }

    void clicked() override;
    virtual void Setup(int ind, int initValue, int maxIndexValue);
    // A start digit in 0..maxValue drawn until it is not avoid (maxValue above 0).
    static int RandomStartValue(plat::Random& random, int maxValue, int avoid);
    virtual void UpdateState();
    // The wrap-around step alone: no sound, display or event.
    void ChangeNumber();
    // The digits a row of buttons shows, in order (-1 for a button that is gone).
    static std::vector<int> shownDigits(const std::vector<plat::Handle<ItemSafeNumBtn>>& buttons);
    // Sets up a row of buttons for a code: button i starts on maxDigit minus its code digit (never
    // the digit itself while maxDigit is odd, so the lock never starts open) and reports each click
    // to the owner's onClick while the owner lives.
    template <class Owner>
    static void setUpRow(const std::vector<plat::Handle<ItemSafeNumBtn>>& buttons,
                         const std::vector<int>& code, int maxDigit, Owner& owner,
                         void (Owner::*onClick)(int)) {
        plat::Handle<Owner> self(&owner);
        for (std::size_t i = 0; i < buttons.size() && i < code.size(); ++i) {
            if (ItemSafeNumBtn* btn = buttons[i].get()) {
                btn->clickedEvent.add([self, onClick](int index) {
                    if (Owner* o = self.get()) {
                        (o->*onClick)(index);
                    }
                });
                btn->Setup(static_cast<int>(i), maxDigit - code[i], maxDigit);
            }
        }
    }

private:
    int index_ = 0;
    int currentNumber_ = 0;
};

} // namespace game
