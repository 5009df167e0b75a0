#include "locations/part3/mercado/LastItem_Mercado.h"

#include "locations/part3/mercado/MarketPersonControl.h"
#include "locations/part3/mercado/MarketScaleControl.h"
#include "platform/log/Log.h"

namespace game {

void LastItem_Mercado::activate() {
    plat::Log::line("LB__ Mercado last item activated");
    MarketPersonControl* person = _personControl.get();
    if (!person) {
        return;
    }
    plat::Handle<LastItem_Mercado> self(this);
    person->StartConversationWithSherif([self] {
        if (MarketScaleControl* scale = self ? self->_scaleControl.get() : nullptr) {
            scale->EnableMiniGame();
        }
    });
    // The map in her hand and the mother herself both hand it over: the market ends on the first.
    person->OnMapCollected.add([self] {
        if (LastItem_Mercado* goal = self.get(); goal && !goal->_completed) {
            goal->_completed = true;
            goal->lastActionCompletedCallback.invoke(true);
        }
    });
}

} // namespace game
