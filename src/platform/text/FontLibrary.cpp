/*
 * Maps names to font files and opens a face when it is first asked for. The constructor registers
 * the system fonts found on disk; lookups go through byName and load, which keeps the opened Font
 * or remembers the failure. fontFor picks a face per character by trying its script's font, then
 * the primary, then the fallback list. The entries of fonts_ own the fonts, so a pointer given out
 * lasts until its entry is replaced or the library is destroyed.
 */
#include "platform/text/FontLibrary.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

namespace plat {

namespace {

const char* const kTrueTypeDir = "/usr/share/fonts/truetype/";
const char* const kOpenTypeDir = "/usr/share/fonts/opentype/";

// A font to look for at start: the name it is registered under, its path below a search folder,
// and whether fontFor may try it for characters the primary lacks.
struct SystemFont {
    const char* name;
    const char* path;
    bool fallback;
};

// The order of the fallback rows is the order in which fontFor tries them. Bold faces are not
// fallbacks, as boldOf reaches them by name from the regular face.
const SystemFont kSystemFonts[] = {
    {"DejaVuSans", "dejavu/DejaVuSans.ttf", false},
    {"DejaVuSans-Bold", "dejavu/DejaVuSans-Bold.ttf", false},
    {"NotoSansArabic", "noto/NotoSansArabic-Regular.ttf", true},
    {"NotoSansArabic-Bold", "noto/NotoSansArabic-Bold.ttf", false},
    {"NotoSansThai", "noto/NotoSansThai-Regular.ttf", true},
    {"NotoSansThai-Bold", "noto/NotoSansThai-Bold.ttf", false},
    {"NotoSansDevanagari", "noto/NotoSansDevanagari-Regular.ttf", true},
    {"NotoSansDevanagari-Bold", "noto/NotoSansDevanagari-Bold.ttf", false},
    {"NotoSansCJK", "noto/NotoSansCJK-Regular.ttc", true},
    {"NotoSansCJK-Bold", "noto/NotoSansCJK-Bold.ttc", false},
};

// Earlier folders win, and an empty path means that none has the file. The error_code overload
// makes a folder that cannot be read count as a miss instead of throwing.
std::filesystem::path findFont(const std::vector<std::filesystem::path>& dirs, const char* relative) {
    for (const auto& dir : dirs) {
        std::filesystem::path p = dir / relative;
        std::error_code ec;
        if (std::filesystem::exists(p, ec)) {
            return p;
        }
    }
    return {};
}

// Null means the script has no face of its own here, which sends fontFor on to the primary.
const char* scriptFallback(hb_script_t script) {
    switch (script) {
    case HB_SCRIPT_ARABIC:
        return "NotoSansArabic";
    case HB_SCRIPT_THAI:
        return "NotoSansThai";
    case HB_SCRIPT_DEVANAGARI:
        return "NotoSansDevanagari";
    case HB_SCRIPT_HAN:
    case HB_SCRIPT_HIRAGANA:
    case HB_SCRIPT_KATAKANA:
    case HB_SCRIPT_HANGUL:
    case HB_SCRIPT_BOPOMOFO:
        return "NotoSansCJK";
    default:
        return nullptr;
    }
}

} // namespace

FontLibrary::FontLibrary() : FontLibrary(std::vector<std::filesystem::path>{kTrueTypeDir, kOpenTypeDir}) {}

FontLibrary::FontLibrary(std::vector<std::filesystem::path> searchDirs) {
    FT_Library lib = nullptr;
    // Without a library fonts_ stays empty and addFont refuses, so each lookup gives null.
    if (FT_Init_FreeType(&lib) != 0) {
        Log::error("TEXT", "FreeType did not start; texts are laid out without fonts");
        return;
    }
    library_ = lib;
    for (const auto& f : kSystemFonts) {
        const auto path = findFont(searchDirs, f.path);
        if (path.empty()) {
            Log::warn("TEXT", "system font {} ({}) is not installed", f.name, f.path);
            continue;
        }
        fonts_[f.name] = Entry{path, 0, nullptr, false};
        if (f.fallback) {
            fallbacks_.push_back(f.name);
        }
    }
    // The presets are set even for fonts that are not installed; passing such a name to font()
    // then gives the default.
    languageFonts_ = {{"ar", "NotoSansArabic"}, {"th", "NotoSansThai"}, {"hi", "NotoSansDevanagari"},
                      {"zh", "NotoSansCJK"},    {"ja", "NotoSansCJK"},  {"ko", "NotoSansCJK"}};
}

FontLibrary::~FontLibrary() {
    fonts_.clear(); // every face goes before the library
    if (library_) {
        FT_Done_FreeType(library_);
    }
}

bool FontLibrary::addFont(const std::string& name, const std::filesystem::path& file, int faceIndex) {
    std::error_code ec;
    if (!library_ || !std::filesystem::exists(file, ec)) {
        Log::warn("TEXT", "font {} not added: {} does not exist", name, file.string());
        return false;
    }
    // Replacing a name destroys the Font loaded for it, so pointers obtained earlier for that name
    // must not be used afterwards. The new entry starts unloaded and gets a fresh try.
    fonts_[name] = Entry{file, faceIndex, nullptr, false};
    return true;
}

bool FontLibrary::hasFont(std::string_view name) const {
    return fonts_.find(name) != fonts_.end();
}

// Opens the file once. A file that cannot be read sets failed, so later lookups return null
// without reading it or logging again.
Font* FontLibrary::load(Entry& e, const std::string& name) {
    if (!e.font && !e.failed) {
        auto f = std::make_unique<Font>(library_, name, e.file, e.faceIndex);
        if (f->valid()) {
            e.font = std::move(f);
        } else {
            e.failed = true;
        }
    }
    return e.font.get();
}

Font* FontLibrary::byName(std::string_view name) {
    auto it = fonts_.find(name);
    return it == fonts_.end() ? nullptr : load(it->second, it->first);
}

Font* FontLibrary::font(std::string_view name) {
    if (Font* f = byName(name)) {
        return f;
    }
    // An empty name takes the default silently. A registered font whose file does not load is
    // treated like an unknown one.
    if (!name.empty() && std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
        warned_.emplace_back(name);
        Log::warn("TEXT", "font {} is unknown; using {}", name, kDefaultFont);
    }
    return defaultFont();
}

Font* FontLibrary::defaultFont() {
    if (Font* f = byName(kDefaultFont)) {
        return f;
    }
    // When the default does not load, the first font that does, in name order, stands in for it.
    for (auto& [name, e] : fonts_) {
        if (Font* f = load(e, name)) {
            return f;
        }
    }
    return nullptr;
}

// DejaVuSans leads to DejaVuSans-Bold. A face that is already bold normally finds no entry with a
// second suffix and comes back unchanged.
Font* FontLibrary::boldOf(Font* font) {
    if (!font) {
        return nullptr;
    }
    if (Font* b = byName(font->name() + "-Bold")) {
        return b;
    }
    return font;
}

Font* FontLibrary::fontFor(char32_t cp, Font* primary, bool bold) {
    auto styled = [&](Font* f) { return bold ? boldOf(f) : f; };
    // Scripts with a face of their own use it even when the primary has rough glyphs for them.
    const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), cp);
    if (const char* name = scriptFallback(script)) {
        if (Font* f = byName(name); f && f->hasGlyph(cp)) {
            return styled(f);
        }
    }
    if (primary && primary->hasGlyph(cp)) {
        return styled(primary);
    }
    for (const auto& name : fallbacks_) {
        if (Font* f = byName(name); f && f->hasGlyph(cp)) {
            return styled(f);
        }
    }
    // No font has the glyph, so the primary is returned to draw its missing-glyph shape; a null
    // primary gives null.
    return styled(primary);
}

void FontLibrary::setLanguageFont(const std::string& language, const std::string& fontName) {
    languageFonts_[language] = fontName;
}

std::string FontLibrary::fontNameForLanguage(std::string_view language) const {
    // The first two letters decide, so "zh-Hant" finds the entry for "zh".
    auto it = languageFonts_.find(language.substr(0, 2));
    return it == languageFonts_.end() ? std::string(kDefaultFont) : it->second;
}

} // namespace plat
