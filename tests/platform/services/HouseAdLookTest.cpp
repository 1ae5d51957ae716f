/*
 * Checks how the house advertisement's look is loaded from a temporary asset folder. Each test
 * writes ads/house_ad.json and hands the folder to loadHouseAdLook(): a good file is judged by
 * what lineIn() returns, a bad one by the text of the StartupError it raises. The picture is put
 * in place before each test, so the written files differ in their "lines" field alone.
 */
#include "platform/services/HouseAdLook.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/base/StartupError.h"
#include "support/TempDir.h"

namespace turf::test {
namespace {

// An asset folder with the house advertisement's picture and the file given.
class HouseAdLookTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir.path() / "ads");
        std::filesystem::create_directories(dir.path() / "textures");
        std::filesystem::copy_file(std::string(TURF_TEST_ASSETS) + "/textures/house_ad.png",
                                   dir.file("textures/house_ad.png"));
    }
    // Puts the text in raw before the closing brace, so it must be empty or begin with a comma. A
    // second call in the same test replaces the file, and the temporary stream closes it at the
    // end of the statement, before the loader reads it.
    void write(const std::string& lines) {
        std::ofstream(dir.file("ads/house_ad.json"))
            << R"({"picture": "textures/house_ad.png", "line": "Take the city")" << lines << "}";
    }

    TempDir dir;
};

TEST_F(HouseAdLookTest, TheLineInTheLanguageItWasWrittenInAndThePlainOneElsewhere) {
    write(R"(, "lines": {"ru": "Возьми город", "fr": "Prends la ville"})");
    const AdOverlay::Look look = loadHouseAdLook(dir.path().string());
    EXPECT_EQ(look.lineIn("ru"), "Возьми город");
    EXPECT_EQ(look.lineIn("fr"), "Prends la ville");
    EXPECT_EQ(look.lineIn("tr"), "Take the city");
    write(""); // the file as it was before it had other languages
    EXPECT_EQ(loadHouseAdLook(dir.path().string()).lineIn("ru"), "Take the city");
}

TEST_F(HouseAdLookTest, ABadLineByLanguageStopsTheStartNamingFileAndField) {
    const struct {
        const char* lines;
        const char* named;
    } cases[] = {
        {R"(, "lines": "Возьми город")", "field 'lines' must be an object"},
        {R"(, "lines": ["Возьми город"])", "field 'lines' must be an object"},
        {R"(, "lines": {"ru": 3})", "field 'lines.ru' must be text"},
        {R"(, "lines": {"ru": "Возьми город", "fr": null})", "field 'lines.fr' must be text"},
        {R"(, "lines": {"": "nobody's"})", "field 'lines' has a line without a language"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        write(c.lines);
        try {
            loadHouseAdLook(dir.path().string());
            // This records the failure without throwing, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const StartupError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("house_ad.json: "), std::string::npos) << message;
            EXPECT_NE(message.find(c.named), std::string::npos) << message;
        }
    }
}

} // namespace
} // namespace turf::test
