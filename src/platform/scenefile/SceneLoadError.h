#pragma once

#include <stdexcept>
#include <string>

namespace turf {

// A fault in scene or template data, found while loading. It names the file, the
// object and the field, so that the message alone says what to fix.
class SceneLoadError : public std::runtime_error {
public:
    SceneLoadError(const std::string& file, const std::string& object, const std::string& field,
                   const std::string& message)
        : std::runtime_error(compose(file, object, field, message)), file_(file), object_(object),
          field_(field) {}

    const std::string& file() const { return file_; }
    const std::string& object() const { return object_; }
    const std::string& field() const { return field_; }

private:
    static std::string compose(const std::string& file, const std::string& object, const std::string& field,
                               const std::string& message) {
        std::string s = file;
        if (!object.empty()) {
            s += ": object '" + object + "'";
        }
        if (!field.empty()) {
            s += ", field '" + field + "'";
        }
        return s + ": " + message;
    }
    std::string file_, object_, field_;
};

} // namespace turf
