/*
 * Prepares and runs the typing of a text one character at a time. ShowText builds an action whose
 * starter holds the text by handle, registers it under the text's address and adds a completion
 * that unregisters it. Invoke then calls the starter, which moves the completions out of the
 * settings and starts one of two coroutines on the text. Both walk the string by UTF-8 character,
 * pass over tags without waiting, set the full text at the end and only then run the completions.
 * Callbacks therefore have to be added before Invoke.
 */
#include "ui/narrative/TextRevealExtensions.h"

#include "platform/log/Log.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"

#include <algorithm>
#include <memory>

namespace TextRevealExtensions {

namespace {

// Zero alpha: the wrapped characters take up their place in the layout but cannot be seen.
constexpr const char* kHidden = "<color=#00000000>";
constexpr const char* kHiddenEnd = "</color>";

// The byte offset of every character (UTF-8 sequence) and the end.
std::vector<std::size_t> characterStarts(const std::string& s) {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character, so only other bytes start one. A
        // one-byte letter followed by a two-byte one gives 0, 1 and the end, 3. An empty string
        // gives just 0, and the reveal loops do not run.
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            out.push_back(i);
        }
    }
    out.push_back(s.size());
    return out;
}

using Completion = std::shared_ptr<plat::Action<>>;

// For "a<b>c" it shows "a", waits, collects "<b>" without showing it, then shows "a<b>c" and waits
// again: two intervals for two visible characters. The text never holds half a tag.
template <class T>
plat::Routine defaultReveal(plat::Handle<T> text, std::string textToShow, float d, Completion onComplete) {
    const auto starts = characterStarts(textToShow);
    std::string shown;
    bool insideTag = false;
    for (std::size_t c = 0; c + 1 < starts.size(); ++c) {
        const std::string ch = textToShow.substr(starts[c], starts[c + 1] - starts[c]);
        if (!insideTag && ch != "<") {
            shown += ch;
            if (T* t = text.get()) {
                t->setText(shown);
            }
            co_await plat::WaitForSeconds{d};
        } else {
            // Stays set until the closing bracket, so the letters of the tag's name are not taken
            // for visible ones.
            insideTag = true;
            shown += ch;
            if (ch == ">") {
                insideTag = false;
            }
        }
    }
    // Brings out what the loop collected but did not show, such as a closing tag at the very end.
    if (T* t = text.get()) {
        t->setText(textToShow);
    }
    onComplete->invoke();
}

// Sets the whole text at each step, with the part not yet reached inside the hidden colour, so
// lines do not reflow as the typing goes on.
template <class T>
plat::Routine fixedPositionReveal(plat::Handle<T> text, std::string textToShow, float d,
                                  Completion onComplete) {
    plat::Log::line("Extension " + textToShow);
    const auto starts = characterStarts(textToShow);
    std::size_t k = 1;
    bool insideTag = false;
    for (std::size_t c = 0; c + 1 < starts.size(); ++c) {
        const std::string ch = textToShow.substr(starts[c], starts[c + 1] - starts[c]);
        if (!insideTag && ch != "<") {
            // k counts the characters passed, tags included, and stays one ahead of c. In "a<b>c"
            // the first step splits at byte 1, after "a"; at "c" k is 5, the split is at the end
            // and the hidden part is empty.
            const std::size_t split = starts[std::min(k, starts.size() - 1)];
            if (T* t = text.get()) {
                t->setText(textToShow.substr(0, split) + kHidden + textToShow.substr(split) + kHiddenEnd);
            }
            co_await plat::WaitForSeconds{d};
            ++k;
        } else {
            insideTag = true;
            if (ch == ">") {
                insideTag = false;
            }
            ++k;
        }
    }
    if (T* t = text.get()) {
        t->setText(textToShow);
    }
    onComplete->invoke();
}

} // namespace

TextRevealActionRef TextRevealExtensions::ShowText(plat::Text& text, std::string textToShow,
                                                   float durationBetweenCharacters,
                                                   ShowTextMode showTextMode) {
    return showText(text, std::move(textToShow), durationBetweenCharacters, showTextMode);
}

TextRevealActionRef TextRevealExtensions::ShowText(plat::TextMesh& text, std::string textToShow,
                                                   float durationBetweenCharacters,
                                                   ShowTextMode showTextMode) {
    return showText(text, std::move(textToShow), durationBetweenCharacters, showTextMode);
}

template <class T>
TextRevealActionRef TextRevealExtensions::showText(T& text, std::string textToShow,
                                                   float durationBetweenCharacters,
                                                   ShowTextMode showTextMode) {
    auto action = std::make_shared<TextRevealAction>();
    plat::Handle<T> ref(&text);
    // Holds its own copies of the arguments, since it runs at Invoke, after ShowText has returned.
    action->action = [ref, textToShow, durationBetweenCharacters,
                      showTextMode](TextRevealActionSettings& settings) -> plat::RoutineHandle {
        // If the text was destroyed before Invoke, the handle stays empty and no completion runs.
        T* t = ref.get();
        if (!t) {
            return {};
        }
        // The completions as they are now; later additions are not run.
        auto onComplete = std::make_shared<plat::Action<>>(std::move(settings.OnComplete));
        switch (showTextMode) {
        case ShowTextMode::CharacterFixedPosition:
            return t->startRoutine(
                fixedPositionReveal(ref, textToShow, durationBetweenCharacters, onComplete));
        case ShowTextMode::Default:
            return t->startRoutine(defaultReveal(ref, textToShow, durationBetweenCharacters, onComplete));
        }
        return {};
    };
    AddAction(text, action);
    const plat::Component* key = &text;
    // The completion is stored in the action's own settings, so a shared pointer here would make
    // the action keep itself alive.
    std::weak_ptr<TextRevealAction> weak = action;
    // Added before the caller gets the action, so it comes ahead of the caller's completions. The
    // key is used for the lookup only and is not dereferenced.
    action->ActionSettings().OnComplete.add([key, weak] {
        if (auto a = weak.lock()) {
            removeFrom(key, a);
        }
    });
    return action;
}

// The first action of a text creates its list. The same action added twice is stored twice.
void TextRevealExtensions::AddAction(const plat::Component& text, const TextRevealActionRef& action) {
    tMP_TextActionsKeys[&text].push_back(action);
}

void TextRevealExtensions::RemoveAction(const plat::Component& text, const TextRevealActionRef& action) {
    removeFrom(&text, action);
}

void TextRevealExtensions::removeFrom(const plat::Component* key, const TextRevealActionRef& action) {
    auto found = tMP_TextActionsKeys.find(key);
    if (found == tMP_TextActionsKeys.end()) {
        return;
    }
    // Removes every equal entry, so one call also clears an action added twice. An unknown text or
    // action changes nothing.
    std::erase(found->second, action);
    // A text without actions keeps no entry in the map.
    if (found->second.empty()) {
        tMP_TextActionsKeys.erase(found);
    }
}

// Returns a copy, so the caller can go through it while finished reveals remove themselves from
// the list.
std::vector<TextRevealActionRef> TextRevealExtensions::GetActions(const plat::Component& text) {
    auto found = tMP_TextActionsKeys.find(&text);
    return found == tMP_TextActionsKeys.end() ? std::vector<TextRevealActionRef>{} : found->second;
}

} // namespace TextRevealExtensions
