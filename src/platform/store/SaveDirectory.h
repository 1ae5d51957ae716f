#pragma once

#include <filesystem>
#include <string>

namespace turf {

// Where a player's saves live (the store file, the analytics log): the directory given
// with `--data-dir DIR` when there is one, else `$XDG_DATA_HOME/turf`, else
// `~/.local/share/turf`.
class SaveDirectory {
public:
    // The parts of the process environment that decide the directory. An empty value
    // means unset.
    struct Environment {
        std::string xdgDataHome;
        std::string home;
        // Reads XDG_DATA_HOME and HOME.
        static Environment current();
    };

    // The directory, without touching the disk. An empty `override` means none was
    // given. XDG_DATA_HOME counts only when it is an absolute path (a relative one is
    // ignored, as the base-directory convention asks). Throws StartupError when
    // neither variable gives a directory.
    static std::filesystem::path resolve(const std::filesystem::path& override,
                                         const Environment& environment);
    static std::filesystem::path resolve(const std::filesystem::path& override) {
        return resolve(override, Environment::current());
    }

    // Resolves the directory and creates it with its parents when missing. Throws
    // StartupError naming the directory and the reason when it cannot be made, something
    // other than a directory is in the way, or it cannot be written.
    static std::filesystem::path create(const std::filesystem::path& override,
                                        const Environment& environment);
    static std::filesystem::path create(const std::filesystem::path& override = {}) {
        return create(override, Environment::current());
    }
};

} // namespace turf
