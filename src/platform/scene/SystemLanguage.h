#pragma once

#include <string>

namespace turf {

// The device's language as a lower-case two-letter code ("de", "pt"), from the locale
// variables in their usual precedence (LC_ALL, LC_MESSAGES, LANG). Empty when none is
// set or the locale names no language ("C", "POSIX").
std::string systemLanguage();

} // namespace turf
