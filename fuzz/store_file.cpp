// Whatever bytes lie under the store's name: opened as the game opens it (checked,
// mended, what can be read carried over), used, and listed as `--dump-store` does.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "FuzzTarget.h"
#include "platform/base/Log.h"
#include "platform/base/StartupError.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/StoreDump.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    turf::log::setMuted(true);
    static const auto folder =
        std::filesystem::temp_directory_path() / ("turf-fuzz-store-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / turf::SqliteStore::kFileName, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    std::ostringstream listing;
    try {
        turf::dumpStore(turf::SqliteStore::readFile(folder), listing);
    } catch (const turf::StartupError&) {
        // A damaged store is refused by the dump; the game mends it below.
    } catch (const std::exception& e) {
        turf::fuzz::unexpected(e);
    }
    try {
        turf::SqliteStore store(folder);
        for (const auto& entry : store.entries()) {
            store.setString(entry.key, storeDumpLine(entry));
        }
        store.setInt("CathchedHoodCounter", store.getInt("CathchedHoodCounter") + 1);
        turf::dumpStore(store, listing);
        if (store.recovery() && store.recovery()->recovered > store.recovery()->found) {
            std::abort(); // recovered more than it found
        }
    } catch (const std::exception& e) {
        turf::fuzz::unexpected(e);
    }
    return 0;
}
