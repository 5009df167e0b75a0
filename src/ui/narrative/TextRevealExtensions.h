#pragma once

#include "ui/narrative/ShowTextMode.h"
#include "ui/narrative/TextRevealAction.h"

#include <map>
#include <string>
#include <vector>

namespace plat {
class Component;
class Text;
class TextMesh;
} // namespace plat

namespace TextRevealExtensions {

// Reveals a rich text (on the interface or in the location) character by character, keeping its
// tags whole: a tag appears with the visible character after it, one visible character per
// interval, and the text ends exactly as given. The reveal runs on the text's object and ends
// with it.
class TextRevealExtensions {
public:
    // Prepares and registers a reveal; nothing is shown until Invoke.
    static TextRevealActionRef ShowText(plat::Text& text, std::string textToShow,
                                        float durationBetweenCharacters, ShowTextMode showTextMode);
    static TextRevealActionRef ShowText(plat::TextMesh& text, std::string textToShow,
                                        float durationBetweenCharacters, ShowTextMode showTextMode);

    static void AddAction(const plat::Component& text, const TextRevealActionRef& action);
    static void RemoveAction(const plat::Component& text, const TextRevealActionRef& action);
    static std::vector<TextRevealActionRef> GetActions(const plat::Component& text);

private:
    template <class T>
    static TextRevealActionRef showText(T& text, std::string textToShow, float durationBetweenCharacters,
                                        ShowTextMode showTextMode);
    static void removeFrom(const plat::Component* key, const TextRevealActionRef& action);

    // The reveals prepared for a text and not finished; the key is only the text's identity.
    static inline std::map<const plat::Component*, std::vector<TextRevealActionRef>> tMP_TextActionsKeys;
};

} // namespace TextRevealExtensions
