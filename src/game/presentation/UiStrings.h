#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace turf {

class StoreView;

// The game's own words on screen (the HUD, the shop, the roulette, the pause menu, the
// settings, subtitles, and those it hands the engine's dialogs) in each language the game
// speaks: "ru", "en", "tr", "es", "pt", "fr". The scene's labels name their key through
// LocalizedText.
namespace ui_strings {
// The text of `key` in `language`; English for any other code, and the key itself for
// a key the table does not have (so a missing one shows, rather than an empty label).
std::string text(std::string_view key, std::string_view language);
// The text of `key` with "{0}", "{1}", ... replaced by `args` in order (each language
// puts them where its grammar wants them).
std::string format(std::string_view key, std::string_view language,
                   std::initializer_list<std::string_view> args);
// Whether every language has `key`.
bool has(std::string_view key);
// The language the player chose ("Language"), or the one the device's language maps to
// before the first choice, as the language selector decides it.
std::string currentLanguage(const StoreView& store);
// The language `steps` places after `language` in the settings' order, going round.
std::string neighbourLanguage(std::string_view language, int steps);
} // namespace ui_strings

} // namespace turf
