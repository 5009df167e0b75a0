#pragma once

#include "platform/text/Font.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct FT_LibraryRec_;

namespace plat {

// Fonts by name. The default is "DejaVuSans"; scripts it lacks fall back to the Noto faces
// (Arabic, Thai, Devanagari, CJK). Missing files are logged once and the text falls back to the
// next font, or to plain boxes of estimated size when no font exists at all.
class FontLibrary {
public:
    static constexpr const char* kDefaultFont = "DejaVuSans";

    FontLibrary(); // registers the system fonts that are present
    // Looks for the same font files in other folders (each holding dejavu/ and noto/).
    explicit FontLibrary(std::vector<std::filesystem::path> searchDirs);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Registers (or replaces) a font by name; false with a log line when the file is missing.
    bool addFont(const std::string& name, const std::filesystem::path& file, int faceIndex = 0);
    bool hasFont(std::string_view name) const;
    // The named font, else the default (with a log line once per name); null when no font loads.
    Font* font(std::string_view name);
    Font* defaultFont();
    // The "<name>-Bold" face when registered, else the font itself.
    Font* boldOf(Font* font);
    // The font that draws cp: the face of its script (Arabic, Thai, Devanagari, CJK) when present,
    // else the primary when it has the glyph, else any fallback that has it, else the primary.
    Font* fontFor(char32_t cp, Font* primary, bool bold);

    // Per-language fonts ("ar", "th", "hi", "zh", "ja", "ko" preset), for localised texts.
    void setLanguageFont(const std::string& language, const std::string& fontName);
    std::string fontNameForLanguage(std::string_view language) const;

private:
    struct Entry {
        std::filesystem::path file;
        int faceIndex = 0;
        std::unique_ptr<Font> font; // loaded on first use
        bool failed = false;
    };
    Font* load(Entry& e, const std::string& name);
    Font* byName(std::string_view name);

    FT_LibraryRec_* library_ = nullptr;
    std::map<std::string, Entry, std::less<>> fonts_;
    std::vector<std::string> fallbacks_;
    std::map<std::string, std::string, std::less<>> languageFonts_;
    std::vector<std::string> warned_;
};

} // namespace plat
