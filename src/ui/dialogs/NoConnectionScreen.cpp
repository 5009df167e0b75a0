/*
 * Plays a message that rises, fades out and then switches its own object off. The first
 * ShowMessage records the resting position and colours through Init; every call kills the running
 * tweens and restores that state, so a repeated call restarts the message from the beginning.
 * Tween callbacks reach their objects through handles and test them, because an object may be gone
 * by then.
 */
#include "ui/dialogs/NoConnectionScreen.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

namespace {
template <class G>
plat::TweenRef fade(G& g, float alpha, float duration) {
    // The callbacks capture a handle rather than the reference, since the tween may outlive the
    // graphic.
    plat::Handle<G> ref(&g);
    return plat::Engine::current().tweens().alpha(
        g.gameObject(), [ref] { return ref ? ref->color() : plat::Color{}; },
        [ref](const plat::Color& c) {
            if (auto* i = ref.get()) {
                i->setColor(c);
            }
        },
        alpha, duration);
}
} // namespace

void NoConnectionScreen::Init() {
    isInit = true;
    if (auto* panel = textPanel.get()) {
        panelImage = panel->gameObject().getComponent<plat::Image>();
        originYPos = panel->anchoredPosition().y;
    }
    if (auto* t = text.get()) {
        // Alpha is forced to 1, so a label that was transparent at this moment is still restored
        // fully visible.
        textOriginColor = t->color().withAlpha(1.0f);
    }
    if (auto* img = panelImage.get()) {
        panelOriginColor = img->color();
    }
}

void NoConnectionScreen::ShowMessage() {
    if (!isInit) {
        Init();
    }
    ++shownCount_;
    plat::RectTransform* panel = textPanel.get();
    plat::Text* label = text.get();
    plat::Image* img = panelImage.get();
    auto& tweens = engine().tweens();
    if (panel) {
        tweens.killTweensOf(panel->gameObject());
        panel->setAnchoredPosition({panel->anchoredPosition().x, originYPos});
    }
    if (label) {
        // A fade-out left from the previous showing would otherwise finish by switching the new
        // message off.
        tweens.killTweensOf(label->gameObject());
        label->setColor(textOriginColor);
    }
    if (img) {
        tweens.killTweensOf(img->gameObject());
        img->setColor(panelOriginColor);
    }
    gameObject().setActive(true);
    if (!panel) {
        return;
    }
    if (label) {
        fade(*label, 1.0f, 0.75f);
    }
    plat::Handle<NoConnectionScreen> self(this);
    plat::Handle<plat::RectTransform> panelRef(panel);
    // The rise covers 200 units from the resting height: with originYPos at -50 the panel ends at
    // 150 after 1.5 seconds, and only then do the fades begin.
    tweens
        .to<float>(
            panel->gameObject(), [panelRef] { return panelRef ? panelRef->anchoredPosition().y : 0.0f; },
            [panelRef](const float& y) {
                if (auto* p = panelRef.get()) {
                    p->setAnchoredPosition({p->anchoredPosition().x, y});
                }
            },
            originYPos + 200.0f, 1.5f)
        .setEase(plat::Ease::OutCubic)
        .onComplete([self] {
            NoConnectionScreen* s = self.get();
            if (!s) {
                return;
            }
            if (auto* i = s->panelImage.get()) {
                fade(*i, 0.0f, 0.3f);
            }
            // The end of the text's fade switches the object off; without a text there is no such
            // end, so it goes off directly.
            if (auto* t = s->text.get()) {
                fade(*t, 0.0f, 0.3f).onComplete([self] {
                    if (self) {
                        self->gameObject().setActive(false);
                    }
                });
            } else {
                s->gameObject().setActive(false);
            }
        });
}

} // namespace game
