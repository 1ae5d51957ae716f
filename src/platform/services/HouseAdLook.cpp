/*
 * Reads the house advertisement's description, checks each field and loads the picture. A missing
 * description gives a pictureless card reading "Advertisement", while one that is present but
 * wrong stops with a StartupError.
 */
#include "platform/services/HouseAdLook.h"

#include <filesystem>

#include "platform/base/StartupError.h"
#include "platform/scenefile/AssetLibrary.h"
#include "platform/scenefile/JsonFile.h"
#include "platform/ui/Sprite.h"

namespace turf {

namespace {
constexpr const char* kFile = "ads/house_ad.json";

std::string textField(const nlohmann::json& doc, const std::string& file, const char* field) {
    const auto it = doc.find(field);
    if (it == doc.end() || !it->is_string()) {
        throw StartupError(file + ": field '" + field + "' must be text");
    }
    return it->get<std::string>();
}
} // namespace

AdOverlay::Look loadHouseAdLook(const std::string& assetRoot) {
    const std::string file = (std::filesystem::path(assetRoot) / kFile).string();
    // With an error code, exists() reports a failed check as false instead of throwing, so an
    // unreachable path also gives the plain card.
    std::error_code missing;
    if (!std::filesystem::exists(file, missing)) {
        return {nullptr, "Advertisement"};
    }
    try {
        const nlohmann::json doc = readJsonFile(file);
        if (!doc.is_object()) {
            throw StartupError(file + ": expected an object with \"picture\" and \"line\"");
        }
        // The name is checked before it is joined to the asset root, so a bad one never reaches
        // the file system.
        const std::string picture = textField(doc, file, "picture");
        if (const auto problem = AssetLibrary::nameProblem(picture)) {
            throw StartupError(file + ": field 'picture': " + *problem);
        }
        AdOverlay::Look look{nullptr, textField(doc, file, "line")};
        try {
            look.picture = Sprite::loadFile((std::filesystem::path(assetRoot) / picture).string());
        } catch (const std::runtime_error& e) {
            throw StartupError(file + ": field 'picture': " + e.what());
        }
        return look;
    } catch (const StartupError&) {
        throw;
    } catch (const std::runtime_error& e) {
        // Other runtime errors, such as one from reading the file, become StartupError too, so
        // callers handle one type.
        throw StartupError(e.what());
    }
}

} // namespace turf
