/*
 * Pins how the save directory is chosen and created. Resolution is checked with plain values in
 * place of the process environment, so those tests touch neither real variables nor the disk.
 * Creation is then tried in a temporary directory, both where parents are missing and where a file
 * blocks the path.
 */
#include "platform/store/SaveDirectory.h"

#include <fstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace turf {
namespace {

using Environment = SaveDirectory::Environment;

TEST(SaveDirectoryTest, ResolvesOverrideThenXdgDataHomeThenHome) {
    struct Case {
        const char* what;
        std::filesystem::path override;
        Environment environment;
        std::filesystem::path expected;
    };
    // Environment takes the XDG data directory first and the home directory second; an empty
    // string stands for unset. "turf" is appended to the XDG path, while an override is returned
    // unchanged.
    const Case cases[] = {
        {"override wins", "/saves/here", {"/xdg", "/home/p"}, "/saves/here"},
        {"relative override kept as given", "saves", {"/xdg", "/home/p"}, "saves"},
        {"XDG_DATA_HOME", "", {"/xdg", "/home/p"}, "/xdg/turf"},
        {"unset XDG_DATA_HOME", "", {"", "/home/p"}, "/home/p/.local/share/turf"},
        {"relative XDG_DATA_HOME ignored", "", {"data", "/home/p"}, "/home/p/.local/share/turf"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SaveDirectory::resolve(c.override, c.environment), c.expected) << c.what;
    }
}

TEST(SaveDirectoryTest, NoOverrideAndNoUsableVariableIsAnError) {
    EXPECT_THROW(SaveDirectory::resolve({}, Environment{"", ""}), std::runtime_error);
    // The relative path is ignored and there is no home to fall back on.
    EXPECT_THROW(SaveDirectory::resolve({}, Environment{"relative", ""}), std::runtime_error);
}

TEST(SaveDirectoryTest, CreateMakesMissingParentsAndAcceptsAnExistingDirectory) {
    test::TempDir dir;
    const Environment environment{(dir.path() / "xdg" / "deep").string(), ""};
    const auto expected = dir.path() / "xdg" / "deep" / "turf";

    EXPECT_EQ(SaveDirectory::create({}, environment), expected);
    EXPECT_TRUE(std::filesystem::is_directory(expected));
    // A marker file: it would be gone if the second create() emptied or rebuilt the directory.
    std::ofstream(expected / "keep") << "x";

    EXPECT_EQ(SaveDirectory::create({}, environment), expected);
    EXPECT_TRUE(std::filesystem::exists(expected / "keep"));
}

TEST(SaveDirectoryTest, CreateFailsNamingThePathWhenAFileIsInTheWay) {
    test::TempDir dir;
    const auto blocker = dir.path() / "blocker";
    std::ofstream(blocker) << "x";

    // The first target is itself a file; the second needs that file as its parent directory.
    for (const auto& target : {blocker, blocker / "below"}) {
        try {
            SaveDirectory::create(target, {});
            ADD_FAILURE() << "created " << target;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(target.string()), std::string::npos) << e.what();
        }
    }
}

} // namespace
} // namespace turf
