/*
 * Checks that reading a data file ends in its content or in a reason, whatever stands at the path.
 * One table of variants drives two parameterised tests, first for raw text and then for JSON on
 * top of it; each builds its variant in a fresh temporary folder before reading. Plain tests then
 * cover broken documents and the size limit.
 */
#include "platform/assets/TextFile.h"

#include "platform/assets/JsonFile.h"
#include "support/Harness.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

struct Variant {
    const char* name;
    void (*make)(const fs::path& file);
    const char* why; // part of the reason, empty when the file is read
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a failing parameter
// instead of its raw bytes.
void PrintTo(const Variant& v, std::ostream* os) {
    *os << v.name;
}

// The temporary stream closes at the end of the statement, so the bytes are written out before a
// reader opens the file. An existing file is replaced.
void write(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// What a data file of the game may turn out to be. /proc/self/mem is a plain file whose first read
// fails, as a bad disk does, also for a reader with every permission.
const Variant kVariants[] = {
    {"Missing", [](const fs::path&) {}, "is missing"},
    {"Folder", [](const fs::path& f) { fs::create_directory(f); }, "is a folder"},
    {"Empty", [](const fs::path& f) { write(f, ""); }, ""},
    {"Pipe", [](const fs::path& f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); }, "is not a plain file"},
    {"Device", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }, "is not a plain file"},
    {"SymlinkLoop", [](const fs::path& f) { fs::create_symlink(f, f); }, "cannot be read"},
    {"DanglingSymlink", [](const fs::path& f) { fs::create_symlink(f.string() + ".gone", f); }, "is missing"},
    {"ReadFails", [](const fs::path& f) { fs::create_symlink("/proc/self/mem", f); }, "cannot be read"},
    {"Text", [](const fs::path& f) { write(f, "{\"a\": 1}"); }, ""},
};

class TextFileTest : public ::testing::TestWithParam<Variant> {
protected:
    fs::path file() const { return dir.path() / "data.json"; }
    test::TempDir dir;
};

TEST_P(TextFileTest, GivesTheBytesOrNothingWithItsReasonNeverAThrow) {
    GetParam().make(file());
    std::string why;
    // Opening a pipe without a writer can block and /dev/zero never ends, so a reader that skipped
    // the check of the file kind could hang here rather than fail.
    const auto text = plat::TextFile::read(file(), why);
    // An empty reason marks a variant that must be read. The Empty file is one of them: zero bytes
    // are a valid text.
    if (*GetParam().why == '\0') {
        ASSERT_TRUE(text.has_value()) << why;
        std::ifstream in(file(), std::ios::binary);
        EXPECT_EQ(*text, std::string(std::istreambuf_iterator<char>(in), {}));
    } else {
        EXPECT_FALSE(text.has_value());
        EXPECT_NE(why.find(GetParam().why), std::string::npos) << why;
    }
}

TEST_P(TextFileTest, AJsonFileIsADocumentOrNothingWithItsReason) {
    GetParam().make(file());
    std::string why;
    const auto doc = plat::JsonFile::read(file(), why);
    // Empty passes as text in the test above but holds no document, which leaves Text as the one
    // variant that parses.
    EXPECT_EQ(doc.has_value(), std::string(GetParam().name) == "Text") << why;
    if (!doc) {
        EXPECT_FALSE(why.empty());
    }
}

// The generator puts the variant's name into the test's name, so names in the table must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Files, TextFileTest, ::testing::ValuesIn(kVariants),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JsonFileTest, EmptyAndBrokenDocumentsSayWhy) {
    test::TempDir dir;
    const fs::path file = dir.path() / "data.json";
    struct Case {
        const char* text;
        const char* why;
    };
    for (const Case& c :
         {Case{"", "is empty"}, Case{" \n\t ", "is empty"}, Case{"{\"a\": ", "is not valid JSON"},
          Case{"{} trailing", "is not valid JSON"}, Case{"\xff\xfe", "is not valid JSON"}}) {
        write(file, c.text);
        std::string why;
        EXPECT_FALSE(plat::JsonFile::read(file, why).has_value()) << c.text;
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
}

TEST(TextFileLimitTest, AFileOverTheLimitIsRefused) {
    test::TempDir dir;
    const fs::path file = dir.path() / "big.json";
    write(file, std::string(100000, ' '));
    std::string why;
    // The limit is inclusive: 100000 bytes are refused at 65536 but read when the limit is exactly
    // 100000.
    EXPECT_FALSE(plat::TextFile::read(file, why, 65536).has_value());
    EXPECT_NE(why.find("larger than 65536 bytes"), std::string::npos) << why;
    EXPECT_TRUE(plat::TextFile::read(file, why, 100000).has_value());
}

} // namespace
