#include "locations/code_items/backyard/CI_ItemGoose.h"

#include "core/sound/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"

namespace game {

void CI_ItemGoose::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
    auto* sk = skAnim.get();
    if (!sk) {
        return;
    }
    sk->setAnimation(0, IDLE, true);
    if (!subscribed_) {
        subscribed_ = true;
        plat::Handle<CI_ItemGoose> self(this);
        sk->onComplete.add([self](plat::TrackEntry& e) {
            CI_ItemGoose* g = self.get();
            if (g && e.animationName() == CLICK && g->skAnim) {
                g->skAnim->setAnimation(0, WALK, true);
            }
        });
    }
}

void CI_ItemGoose::doubleClicked() {
    SoundManager::shared().PlaySound(audioSource_.get(), gooseQuak, false, 0.0f);
    if (auto* sk = skAnim.get()) {
        sk->setAnimation(0, CLICK, false);
    }
    enableInteraction(false);
}

} // namespace game
