/*
 * Compares QuickJsonParser with nlohmann::json on the same text. The quick parser returns an
 * optional: a document has to match the library's down to the kind of each number, and an empty
 * result means that it declined the text. parseJson is tested beside it, as it must still give the
 * library's document for unusual text and throw JsonError for malformed text. The last test
 * repeats the comparison over the scene and template files in the assets folder.
 */
#include "platform/scenefile/QuickJsonParser.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/scenefile/JsonFile.h"

namespace turf {
namespace {

// Equal with the same kinds of number too: json's own == finds 5u equal to 5 and to 5.0,
// and the field readers tell them apart.
bool sameDocument(const nlohmann::json& a, const nlohmann::json& b) {
    // Equal sizes make the one-way walk over a's keys enough: if b has as many keys and contains
    // each of a's, it cannot hold an extra one.
    if (a.type() != b.type() || a.size() != b.size()) {
        return false;
    }
    if (a.is_object()) {
        for (auto it = a.begin(); it != a.end(); ++it) {
            if (!b.contains(it.key()) || !sameDocument(*it, b[it.key()])) {
                return false;
            }
        }
        return true;
    }
    if (a.is_array()) {
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!sameDocument(a[i], b[i])) {
                return false;
            }
        }
        return true;
    }
    return a == b;
}

TEST(QuickJsonParser, ReadsWellFormedTextIntoTheLibrarysDocument) {
    // Some numbers sit at awkward sizes: 12345678901234567890 fits 64 bits only without a sign,
    // and 1e-400 is too small for a double yet still well formed. For the repeated key the library
    // keeps the last value, so the quick parser has to do the same.
    const char* cases[] = {
        R"(["caf\u00e9", "raw UTF-8: café", 12345678901234567890, -1234567890123456789])",
        R"({"name": "Crate", "position": [1, -2.5, 3e2], "active": true, "tag": null, "hidden": false})",
        R"( [ 0, -0.0, -0e1, 18446744073, -9223372036, 123456789012345678, 0.1, -1.5E-3, 2e+2, 1e-400 ] )",
        R"({"text": "tab\there \"quoted\" back\\slash \/ \b\f\n\r", "uni": "\u00e7\u0420\u20ac", "pair": "\ud83d\ude00"})",
        R"({"nul": "a\u0000b", "empty": "", "list": [], "object": {}, "deep": [[[{"a": [{}]}]]]})",
        R"({"twice": 1, "twice": {"kept": "the last"}})",
        "\t\r\n{\"spaced\"\n:\n[\n1\n,\n2\n]\n}\n",
        "42",
        R"("just a string")",
    };
    for (const char* text : cases) {
        const auto quick = QuickJsonParser(text).parse();
        ASSERT_TRUE(quick.has_value()) << text;
        EXPECT_TRUE(sameDocument(*quick, nlohmann::json::parse(text))) << text << "\n" << quick->dump();
    }
}

TEST(QuickJsonParser, LeavesMalformedAndUnusualTextToTheLibrary) {
    // Brackets nested 300 deep are valid JSON grammar, but parseJson has to refuse them too; the
    // 200 levels further down must still be read.
    const std::string deep = std::string(300, '[') + std::string(300, ']');
    // parseJson must still refuse these, with the library's words.
    const std::string malformed[] = {
        "",
        "{",
        R"({"a" 1})",
        R"({"a": 1,})",
        "[1 2]",
        "[01]",
        "[1.]",
        "[-]",
        "[1e]",
        "[tru]",
        "{} {}",
        R"(["unterminated)",
        "[\"raw\ttab\"]",
        R"(["\x"])",
        R"(["\ud83d"])",
        R"(["\ude00"])",
        R"(["\u12g4"])",
        "[\"bad UTF-8: \xc3\x28\"]",
        "[1e999]",
        deep,
    };
    for (const std::string& text : malformed) {
        EXPECT_FALSE(QuickJsonParser(text).parse().has_value()) << text;
        EXPECT_THROW(parseJson(text), JsonError) << text;
    }
    // Well-formed, but where the two libraries could differ: whichever reads them, the
    // document is the library's.
    const std::string unusual[] = {
        "[-0]",
        R"({"minus zero": [0, -0, -0.0], "in a string": "-0"})",
        "[99999999999999999999999]",
        "[0." + std::string(80, '1') + "]",
        std::string(200, '[') + std::string(200, ']'),
    };
    for (const std::string& text : unusual) {
        EXPECT_TRUE(sameDocument(parseJson(text), nlohmann::json::parse(text))) << text;
    }
}

TEST(QuickJsonParser, ReadsEveryCommittedSceneAndTemplateAsTheLibraryDoes) {
    int files = 0;
    for (const char* folder : {"scenes", "templates"}) {
        for (const auto& entry :
             std::filesystem::directory_iterator(std::string(TURF_ASSETS_DIR) + "/" + folder)) {
            if (entry.path().extension() != ".json") {
                continue;
            }
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string s = text.str();
            const auto quick = QuickJsonParser(s).parse();
            // Declining a committed file counts as a failure here, even if the library can read
            // it.
            ASSERT_TRUE(quick.has_value()) << entry.path();
            EXPECT_TRUE(sameDocument(*quick, nlohmann::json::parse(s))) << entry.path();
            ++files;
        }
    }
    // Keeps the test from passing without having compared anything, for instance when the folders
    // hold no .json files.
    EXPECT_GT(files, 10);
}

} // namespace
} // namespace turf
