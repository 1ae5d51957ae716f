#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace turf {

// Reads a whole JSON file. Throws std::runtime_error saying why when the file cannot be
// opened or is not valid JSON.
nlohmann::json readJsonFile(const std::string& path);

} // namespace turf
