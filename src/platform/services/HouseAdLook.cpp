/*
 * Turns the optional house advertisement file into the Look that AdOverlay draws. A missing file
 * yields an empty Look; otherwise the text fields are checked first and the picture is loaded
 * last. Runtime errors on the way leave as StartupError.
 */
#include "platform/services/HouseAdLook.h"

#include <filesystem>
#include <map>

#include "platform/base/StartupError.h"
#include "platform/scenefile/AssetLibrary.h"
#include "platform/scenefile/JsonFile.h"
#include "platform/ui/Sprite.h"

namespace turf {

namespace {
constexpr const char* kFile = "ads/house_ad.json";

// Empty text passes; for "line" the overlay then shows its advertisement tag instead.
std::string textField(const nlohmann::json& doc, const std::string& file, const char* field) {
    const auto it = doc.find(field);
    if (it == doc.end() || !it->is_string()) {
        throw StartupError(file + ": field '" + field + "' must be text");
    }
    return it->get<std::string>();
}

// "lines": { "ru": "...", ... }, optional: the line in other languages than the plain one's.
std::map<std::string, std::string, std::less<>> linesByLanguage(const nlohmann::json& doc,
                                                                const std::string& file) {
    std::map<std::string, std::string, std::less<>> lines;
    const auto it = doc.find("lines");
    if (it == doc.end()) {
        return lines;
    }
    if (!it->is_object()) {
        throw StartupError(file + ": field 'lines' must be an object of lines by language");
    }
    for (const auto& [language, line] : it->items()) {
        if (language.empty()) {
            throw StartupError(file + ": field 'lines' has a line without a language");
        }
        if (!line.is_string()) {
            throw StartupError(file + ": field 'lines." + language + "' must be text");
        }
        lines.emplace(language, line.get<std::string>());
    }
    return lines;
}
} // namespace

AdOverlay::Look loadHouseAdLook(const std::string& assetRoot) {
    const std::string file = (std::filesystem::path(assetRoot) / kFile).string();
    std::error_code missing;
    // The error_code overload does not throw: a check that fails counts as a missing file and
    // gives the plain card.
    if (!std::filesystem::exists(file, missing)) {
        return {};
    }
    try {
        const nlohmann::json doc = readJsonFile(file);
        if (!doc.is_object()) {
            throw StartupError(file + ": expected an object with \"picture\" and \"line\"");
        }
        const std::string picture = textField(doc, file, "picture");
        // The name is checked before it is joined to the asset root and opened.
        if (const auto problem = AssetLibrary::nameProblem(picture)) {
            throw StartupError(file + ": field 'picture': " + *problem);
        }
        // Braced initialisers run in order, so a bad "line" is reported before a bad "lines".
        AdOverlay::Look look{nullptr, textField(doc, file, "line"), linesByLanguage(doc, file)};
        try {
            look.picture = Sprite::loadFile((std::filesystem::path(assetRoot) / picture).string());
        } catch (const std::runtime_error& e) {
            // Adds the file and field, which the sprite loader's own message cannot know.
            throw StartupError(file + ": field 'picture': " + e.what());
        }
        return look;
    } catch (const StartupError&) {
        // These messages are already complete, so they pass unchanged; the next handler converts
        // the remaining runtime errors.
        throw;
    } catch (const std::runtime_error& e) {
        throw StartupError(e.what());
    }
}

} // namespace turf
