/*
 * Runs the typewriter close-up, from building the keys to judging the typed word. The first show
 * calls init, which clones one button per letter; each click then comes back through OnBtnClicked,
 * which adds to currentTypedText. At the length of KEY_WORD the text is compared: a match lifts
 * the sheet and shows the code item, anything else starts the hand's clip. An event inside that
 * clip, not its end, swaps the sheet through handAnimEvent, and the keys stay off until the new
 * sheet is in place.
 */
#include "locations/code_items/garage/CI_Typewriter.h"

#include "core/sound/SoundManager.h"
#include "interaction/codeitems/CI_Collectable.h"
#include "interaction/items/ClickCatcher.h"
#include "locations/code_items/garage/CI_TypewriterBtn.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {

namespace {
constexpr float kLiftDuration = 1.0f;
constexpr float kFeedDelay = 0.45f;
constexpr float kFeedDuration = 0.5f;
constexpr float kKeyDepth = -25.0f;

char capital(char ch) {
    // Lower-case ASCII letters lie 32 above their capitals: 'a' is 97 and becomes 65, 'A'. Other
    // characters pass unchanged.
    return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 32) : ch;
}
} // namespace

void CI_Typewriter::setPaperHeight(float y) {
    if (plat::GameObject* p = paper.get()) {
        const glm::vec3 lp = p->transform().localPosition();
        p->transform().setLocalPosition({lp.x, y, 0.0f});
    }
}

void CI_Typewriter::show() {
    if (!isInited) {
        init();
    }
    gameObject().setActive(true);
    // Shown again while a sheet was being replaced: start over from a fresh sheet, keys on.
    if (plat::GameObject* p = paper.get()) {
        // A feed or lift still running would go on moving the sheet away from the typing height
        // set below.
        engine().tweens().killTweensOf(*p);
    }
    if (plat::TextMesh* t = paperText.get()) {
        t->setText("");
    }
    currentTypedText.clear();
    setPaperHeight(paperTypingPos);
    enableInteraction(true);
    if (plat::SkeletonAnimation* hand = handAnim.get()) {
        clips_.onEvery(*hand, [this](const plat::TrackEntry& e) { animEnded(e); });
        if (plat::SkeletonAnimation* old = eventsOf_.get()) {
            // Showing twice without a hide between would otherwise leave two listeners, and one
            // hand event would replace the sheet twice.
            old->onEvent.remove(eventToken_);
        }
        eventToken_ =
            hand->onEvent.add([this](plat::TrackEntry& e, const plat::SkeletonEvent&) { handAnimEvent(e); });
        eventsOf_ = hand;
        // The hand stays hidden until removePaper needs it.
        hand->gameObject().setActive(false);
    }
}

// Drops the listeners that hold a raw this. Typed text is left alone, as the next show clears it.
void CI_Typewriter::hide() {
    clips_.clear();
    if (plat::SkeletonAnimation* hand = eventsOf_.get()) {
        hand->onEvent.remove(eventToken_);
    }
    eventsOf_ = {};
    gameObject().setActive(false);
}

void CI_Typewriter::init() {
    isInited = true;
    btns.clear();
    plat::SpriteRenderer* area = buttonsArea.get();
    if (!area || letters.empty()) {
        return;
    }
    const plat::Bounds bounds = area->bounds();
    areaSize = glm::vec2(bounds.size());
    // The first row sets the size for all rows. With an area 10 wide, a factor of 1 and ten
    // letters, a key is 1 wide; the gaps are not counted in.
    btnSize = btnSizeFactor * areaSize.x / static_cast<float>(letters.front().size());
    const glm::vec2 centre(bounds.center);
    leftTop = centre + glm::vec2(-areaSize.x / 2.0f, areaSize.y / 2.0f);
    rightBottom = centre + glm::vec2(areaSize.x / 2.0f, -areaSize.y / 2.0f);
    if (plat::GameObject* p = paper.get()) {
        const glm::vec3 lp = p->transform().localPosition();
        plat::Log::line(fmt::format("paper.localPosition = ({:.2f}, {:.2f}, {:.2f})", lp.x, lp.y, lp.z));
    }
    for (int i = 0; i < static_cast<int>(letters.size()); ++i) {
        generateButtons(i);
    }
    if (plat::TextMesh* t = paperText.get()) {
        t->setText("");
    }
    if (CI_Collectable* c = codeItem.get()) {
        c->gameObject().setActive(false);
    }
}

void CI_Typewriter::generateButtons(int lineIndex) {
    CI_TypewriterBtn* sample = btnSample.get();
    plat::SpriteRenderer* area = buttonsArea.get();
    if (!sample || !area) {
        return;
    }
    const std::string& row = letters[static_cast<std::size_t>(lineIndex)];
    const int n = static_cast<int>(row.size());
    const int rows = static_cast<int>(letters.size());
    const float b = btnSize;
    const float s = btnsSpace;
    // Centres the row and gives the middle of its first key. For 7 keys of size 1 with gaps of 0.1
    // the row is 7.6 wide, so in an area of 10 the first key sits 1.2 + 0.5 = 1.7 from the left
    // edge.
    startX = leftTop.x + (areaSize.x - b * n - s * (n - 1)) / 2.0f + b / 2.0f;
    // Three rows give 0, 0.5 and 1; a single row takes 0, which avoids a division by zero.
    const float f = rows > 1
                        ? std::clamp(static_cast<float>(lineIndex) / static_cast<float>(rows - 1), 0.0f, 1.0f)
                        : 0.0f;
    const float top = leftTop.y - b / 2.0f;
    // Half a key is kept free at the top and bottom edges. In an area 4 high with keys of 1, three
    // rows sit 0.5, 2 and 3.5 below the top.
    const float y = top + f * ((rightBottom.y + b / 2.0f) - top);
    plat::Transform* parent = area->transform().parent();
    for (int i = 0; i < n; ++i) {
        const char ch = row[static_cast<std::size_t>(i)];
        plat::GameObject& copy =
            engine().clone(sample->gameObject(), &sample->gameObject().transform().parent()->gameObject());
        copy.setName(std::string(1, capital(ch)));
        copy.setActive(true);
        auto* btn = copy.getComponent<CI_TypewriterBtn>();
        btn->setChat(ch);
        btn->onBtnClicked.add([this](char letter) { OnBtnClicked(letter); });
        btns.emplace_back(btn);
        copy.transform().setPosition({startX + static_cast<float>(i) * (b + s), y, kKeyDepth});
        copy.transform().setParent(parent, true);
        // Set after the change of parent, so the size is relative to the new parent.
        copy.transform().setLocalScale(glm::vec3(b));
    }
}

// Reaches the keys only; darkBgCloser is switched separately.
void CI_Typewriter::enableInteraction(bool enable) {
    for (auto& h : btns) {
        if (CI_TypewriterBtn* btn = h.get()) {
            if (ClickCatcher* c = btn->gameObject().getComponent<ClickCatcher>()) {
                c->enableInteraction(enable);
            }
        }
    }
}

void CI_Typewriter::updateText() {
    if (plat::TextMesh* t = paperText.get()) {
        t->setText(currentTypedText);
    }
}

void CI_Typewriter::OnBtnClicked(char letter) {
    // Typed letters are stored as capitals to match KEY_WORD, though the buttons are given
    // lower-case ones.
    currentTypedText.push_back(capital(letter));
    updateText();
    // Shorter text is never judged, so a wrong first letter shows no reaction until the word is
    // full.
    if (currentTypedText.size() == std::string(KEY_WORD).size()) {
        if (currentTypedText == KEY_WORD) {
            if (plat::GameObject* p = paper.get()) {
                engine().tweens().moveLocalY(*p, paperShowSignPos, kLiftDuration).setEase(plat::Ease::Linear);
            }
            if (CI_Collectable* c = codeItem.get()) {
                c->gameObject().setActive(true);
            }
            enableInteraction(false);
            if (ClickCatcher* closer = darkBgCloser.get()) {
                closer->enableInteraction(false);
            }
            SoundManager::PlaySound(pullOutPaper, 1.0f);
        } else {
            removePaper();
        }
    }
    SoundManager::PlaySound(keyClicked, 1.0f);
}

void CI_Typewriter::removePaper() {
    if (plat::SkeletonAnimation* hand = handAnim.get()) {
        hand->gameObject().setActive(true);
        // Keys go off at once, or more letters could be added before the hand's event clears the
        // text.
        enableInteraction(false);
        hand->setAnimation(0, HAND_ANIM, false);
    } else {
        enableInteraction(false);
    }
}

void CI_Typewriter::handAnimEvent(const plat::TrackEntry&) {
    setPaperHeight(paperHiddenPos);
    // Needed for another try: left in place, the text would grow past the length of KEY_WORD and
    // never be compared again.
    currentTypedText.clear();
    updateText();
    SoundManager::PlaySound(paperCrumpleSound, 1.0f);
    if (plat::GameObject* p = paper.get()) {
        plat::Handle<CI_Typewriter> self(this);
        engine()
            .tweens()
            .moveLocalY(*p, paperTypingPos, kFeedDuration)
            .setDelay(kFeedDelay)
            .setEase(plat::Ease::Linear)
            .onComplete([self] {
                if (self) {
                    self->enableInteraction(true);
                }
            });
    }
}

} // namespace game
