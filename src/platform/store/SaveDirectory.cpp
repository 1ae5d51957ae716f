/*
 * Decides where saves go and makes sure the place can be used before play starts. resolve() picks
 * a path from the override and the environment without looking at the disk; create() takes that
 * path, makes the directory and tests the permissions. Failures in either end as a StartupError
 * that points the player to --data-dir.
 */
#include "platform/store/SaveDirectory.h"

#include <cstdlib>
#include <system_error>
#include <unistd.h>

#include "platform/base/StartupError.h"

namespace turf {
namespace {

constexpr const char* kGameFolder = "turf";

// Turns an unset variable into an empty string, since a std::string must not be built from null.
// Unset and set to nothing then look the same to resolve().
std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : std::string();
}

} // namespace

SaveDirectory::Environment SaveDirectory::Environment::current() {
    return {variable("XDG_DATA_HOME"), variable("HOME")};
}

std::filesystem::path SaveDirectory::resolve(const std::filesystem::path& override,
                                             const Environment& environment) {
    if (!override.empty()) {
        // Used exactly as given: no game folder is appended, and a relative path stays relative.
        return override;
    }
    // A relative value falls through to HOME: "data" with HOME=/home/player gives
    // /home/player/.local/share/turf.
    if (!environment.xdgDataHome.empty() && std::filesystem::path(environment.xdgDataHome).is_absolute()) {
        return std::filesystem::path(environment.xdgDataHome) / kGameFolder;
    }
    if (!environment.home.empty()) {
        return std::filesystem::path(environment.home) / ".local" / "share" / kGameFolder;
    }
    throw StartupError("cannot find a save directory: neither XDG_DATA_HOME nor HOME is set; "
                       "choose one with --data-dir DIR");
}

std::filesystem::path SaveDirectory::create(const std::filesystem::path& override,
                                            const Environment& environment) {
    std::filesystem::path dir = resolve(override, environment);
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (!error) {
        // A file already standing at the path is not always an error for
        // create_directories, so look at what is there.
        const bool isDirectory = std::filesystem::is_directory(dir, error);
        if (!error && !isDirectory) {
            // Gives the throw below a reason, as is_directory reports no error for a plain file.
            error = std::make_error_code(std::errc::not_a_directory);
        }
    }
    if (error) {
        throw StartupError("cannot create the save directory " + dir.string() + ": " + error.message() +
                           "; choose another with --data-dir DIR");
    }
    // The store would only fail at its first write, in the middle of play.
    if (::access(dir.c_str(), W_OK | X_OK) != 0) {
        // Taken before the message is built, because later calls may change errno.
        error = std::error_code(errno, std::generic_category());
        throw StartupError("cannot write into the save directory " + dir.string() + ": " + error.message() +
                           "; choose another with --data-dir DIR");
    }
    return dir;
}

} // namespace turf
