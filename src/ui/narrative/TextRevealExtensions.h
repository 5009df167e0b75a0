#pragma once

#include "ui/narrative/ShowTextMode.h"
#include "ui/narrative/TextRevealAction.h"

#include <map>
#include <string>
#include <vector>

namespace plat {
class Text;
}

namespace TextRevealExtensions {

// Reveals a rich text character by character, keeping its tags whole: a tag appears with the
// visible character after it, one visible character per interval, and the text ends exactly as
// given. The reveal runs on the text's object and ends with it.
class TextRevealExtensions {
public:
    // Prepares and registers a reveal; nothing is shown until Invoke.
    static TextRevealActionRef ShowText(plat::Text& text, std::string textToShow,
                                        float durationBetweenCharacters, ShowTextMode showTextMode);

    static void AddAction(const plat::Text& text, const TextRevealActionRef& action);
    static void RemoveAction(const plat::Text& text, const TextRevealActionRef& action);
    static std::vector<TextRevealActionRef> GetActions(const plat::Text& text);

private:
    static void removeFrom(const plat::Text* key, const TextRevealActionRef& action);

    // The reveals prepared for a text and not finished; the key is only the text's identity.
    static inline std::map<const plat::Text*, std::vector<TextRevealActionRef>> tMP_TextActionsKeys;
};

} // namespace TextRevealExtensions
