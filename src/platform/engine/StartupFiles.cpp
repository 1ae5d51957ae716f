/*
 * Checks the paths in the options and throws StartupError at the first one that cannot be used.
 * checkStartupFiles settles the asset folder first, since scene names are looked up inside it,
 * then tests the scene, the input file and the two output paths in turn.
 */
#include "platform/engine/StartupFiles.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <unistd.h>

#include "platform/base/StartupError.h"
#include "platform/engine/SceneCatalog.h"

namespace turf {

namespace {

namespace fs = std::filesystem;

[[noreturn]] void fail(const std::string& option, const fs::path& path, const std::string& problem) {
    throw StartupError(option + " " + path.string() + ": " + problem);
}

// Call this straight after the system call that failed, before anything else can overwrite errno.
std::string systemReason() {
    return std::strerror(errno);
}

void requireReadableFile(const std::string& option, const fs::path& path, const std::string& expected) {
    // Taking an error_code keeps status from throwing. A path that cannot be examined is neither
    // not_found nor a directory, so it falls through to access, whose errno supplies the reason.
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found) {
        fail(option, path, "no such file; expected " + expected);
    }
    if (status.type() == fs::file_type::directory) {
        fail(option, path, "is a folder; expected " + expected);
    }
    if (::access(path.c_str(), R_OK) != 0) {
        fail(option, path, "cannot be read (" + systemReason() + "); expected " + expected);
    }
}

void requireOutputFolder(const std::string& option, const fs::path& path) {
    // An empty path asks for no output, so there is nothing to check.
    if (path.empty()) {
        return;
    }
    // A bare name such as "shot.png" has no parent path, so the folder tested is the current one.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::error_code error;
    if (fs::is_directory(path, error)) {
        fail(option, path, "is a folder; expected the name of a file to write");
    }
    if (!fs::is_directory(folder, error)) {
        fail(option, path, "the folder " + folder.string() + " does not exist");
    }
    if (::access(folder.c_str(), W_OK) != 0) {
        fail(option, path, "cannot write into " + folder.string() + " (" + systemReason() + ")");
    }
}

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : ", ") + name;
    }
    return text.empty() ? "none" : text;
}

void requireScene(const std::string& nameOrPath, const SceneCatalog& catalog) {
    const fs::path file = catalog.fileOf(nameOrPath);
    std::error_code error;
    // Only a plain name gets the message that lists the scenes. A name whose file exists still
    // goes through requireReadableFile, since the entry may be a folder or unreadable.
    if (!SceneCatalog::isPath(nameOrPath) && !fs::exists(file, error)) {
        throw StartupError("--scene " + nameOrPath + ": no such scene in " + catalog.folder().string() +
                           "; the scenes are: " + joined(catalog.names()));
    }
    requireReadableFile("--scene", file, "a scene file (.json)");
}

} // namespace

void checkStartupFiles(const EngineOptions& options) {
    const fs::path assets = options.assetRoot.empty() ? defaultAssetRoot() : options.assetRoot;
    std::error_code error;
    if (!fs::is_directory(assets, error)) {
        fail("--assets", assets, "no such folder; expected the game's asset folder");
    }
    // With dumpStore set, the asset folder is all that has to exist.
    if (options.dumpStore) {
        return;
    }
    requireScene(options.scene.empty() ? kDefaultScene : options.scene, SceneCatalog(assets));
    if (!options.inputFile.empty()) {
        requireReadableFile("--input", options.inputFile, "a file of input events, one JSON object per line");
    }
    requireOutputFolder("--screenshot", options.screenshot);
    requireOutputFolder("--audio-out", options.audioOut);
}

} // namespace turf
