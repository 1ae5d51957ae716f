/*
 * Derives a language code from the process environment: the first locale variable that is set and
 * not empty decides the result alone.
 */
#include "platform/scene/SystemLanguage.h"

#include <cctype>
#include <cstdlib>
#include <string_view>

namespace turf {

std::string systemLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0') {
            continue;
        }
        const std::string_view locale(value);
        // With LC_ALL set to "C.UTF-8" the answer is empty even if LANG names a language.
        if (locale == "C" || locale.starts_with("C.") || locale == "POSIX") {
            return {};
        }
        if (locale.size() < 2 || !std::isalpha(static_cast<unsigned char>(locale[0])) ||
            !std::isalpha(static_cast<unsigned char>(locale[1]))) {
            return {};
        }
        std::string code;
        // "pt_BR.UTF-8" gives "pt".
        for (char c : locale.substr(0, 2)) {
            code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        return code;
    }
    return {};
}

} // namespace turf
