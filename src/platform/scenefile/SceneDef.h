#pragma once
// Plain definitions of a scene or template file, validated when the file is parsed.
// Field values are already turned into typed setters; nothing after parsing reads JSON.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/math/MathUtil.h"

namespace turf {

class Component;
class GameObject;
struct ComponentType;

// What a field setter may look up while an instance is being built.
class InstanceContext {
public:
    virtual ~InstanceContext() = default;
    // The object with this id in the same file's instance; null when there is none.
    virtual GameObject* object(const std::string& id) const = 0;
};

using FieldSetter = std::function<void(Component&, const InstanceContext&)>;

struct ComponentDef {
    const ComponentType* type = nullptr;
    bool enabled = true;
    std::vector<std::pair<std::string, FieldSetter>> setters; // field name, setter
};

struct ObjectDef {
    std::string id; // unique within its file; defaults to the name
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    Vec3 position{0.0f};
    Vec3 rotation{0.0f}; // Euler degrees
    Vec3 scale{1.0f};
    std::vector<ComponentDef> components;
    std::vector<ObjectDef> children;
};

// A parsed scene file, or a template file (one root object).
struct SceneDef {
    std::string file;
    std::string name;
    nlohmann::json settings = nlohmann::json::object(); // read by the scene's systems at load
    std::vector<ObjectDef> roots;
};

using TemplateDef = SceneDef;

} // namespace turf
