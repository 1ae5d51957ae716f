#include "platform/services/JsonlAnalytics.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"

namespace turf {
namespace {

// Event names and values come from game data; a stray byte must not stop the report.
std::string jsonText(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string reportLine(const std::string& event, const AnalyticsService::Parameters& parameters) {
    // Written out by hand so that "event" comes before "params" (a JSON object would
    // sort them) and the spacing matches the store dump.
    std::string line = R"({"event": )" + jsonText(event) + R"(, "params": {)";
    const char* separator = "";
    for (const auto& [name, value] : parameters) {
        line += separator + jsonText(name) + ": " + jsonText(value);
        separator = ", ";
    }
    line += "}}";
    return line;
}

} // namespace

JsonlAnalytics::JsonlAnalytics(const std::filesystem::path& directory)
    : path_(directory / kFileName), out_(path_, std::ios::out | std::ios::app | std::ios::binary) {
    if (!out_) {
        throw std::runtime_error("cannot open the analytics file " + path_.string() + ": " +
                                 std::strerror(errno));
    }
}

void JsonlAnalytics::report(const std::string& event) {
    writeLine(reportLine(event, {}));
}

void JsonlAnalytics::report(const std::string& event, const Parameters& parameters) {
    writeLine(reportLine(event, parameters));
}

void JsonlAnalytics::writeLine(const std::string& line) {
    out_ << line << '\n';
    out_.flush();
    if (out_) {
        failing_ = false;
        return;
    }
    if (!failing_) {
        log::error("cannot write to the analytics file " + path_.string());
        failing_ = true;
    }
    // Try again with the next report; the stream stays unusable otherwise.
    out_.clear();
}

} // namespace turf
