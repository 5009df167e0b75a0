#pragma once

#include <string>

namespace game {

// What the letter typing reports. Letters are UTF-16 units, as the text's visible count counts
// them.
class ITextTypingListener {
public:
    virtual ~ITextTypingListener() = default;
    virtual void OnLetterTyped(char16_t character) = 0;
    virtual void OnPartTypingStarted(const std::string& partText) = 0;
    virtual void OnPartTypingFinished(const std::string& partText) = 0;
    virtual void OnTypingOver() = 0;
};

} // namespace game
