/*
 * Checks a JSON document and turns it into a SceneDef whose field values are already setters.
 * parse takes the name and settings, then scanIds walks the objects to check their shape, nesting
 * and ids, and only then does Parser walk them again to fill in the definitions. The two walks
 * must stay in that order, because Parser relies on the shapes scanIds has checked and on the ids
 * it collected. Parser and the field parsers share one ParseContext, which carries the object and
 * field that a fault message names.
 */
#include "platform/scenefile/SceneParser.h"

#include <fstream>
#include <map>
#include <set>

#include "platform/scenefile/ComponentRegistry.h"
#include "platform/scenefile/JsonFile.h"
#include "platform/scenefile/SceneLoadError.h"

namespace turf {

namespace {

// An object with any other key is refused, so a new object field must be added here as well as
// read in Parser::object.
const std::set<std::string> kObjectKeys = {"id",       "name",     "tag",   "layer",      "active",
                                           "position", "rotation", "scale", "components", "children"};

// counts holds how many objects go by each id, whether given or taken from the name; explicitIds
// holds those written out as "id", which must be unique in the file.
struct IdScan {
    std::map<std::string, int> counts;
    std::set<std::string> explicitIds;
};

// The object's name when it has a usable one; for messages before it is checked.
std::string nameOf(const nlohmann::json& o) {
    const auto name = o.find("name");
    return name != o.end() && name->is_string() ? name->get<std::string>() : std::string();
}

// The first walk over the objects: their ids, and a bound on how deep they nest so that
// the later walks (parsing, building) recurse no further.
void scanIds(const nlohmann::json& objects, IdScan& scan, const std::string& file, const std::string& parent,
             int level) {
    const char* field = parent.empty() ? "objects" : "children";
    if (!objects.is_array()) {
        throw SceneLoadError(file, parent, field, "expected a list of objects");
    }
    // The root list is level 1. The check comes before the loop, so a list at level 65 is refused
    // even when it is empty.
    if (level > SceneParser::kMaxObjectDepth) {
        throw SceneLoadError(file, parent, field,
                             "objects nest deeper than " + std::to_string(SceneParser::kMaxObjectDepth) +
                                 " levels");
    }
    for (const auto& o : objects) {
        if (!o.is_object()) {
            throw SceneLoadError(file, parent, field, "every object must be a JSON object");
        }
        // An object with an id counts under that id alone: one with id "p1" and name "Player" adds
        // to p1, not to Player.
        std::string id = nameOf(o);
        if (const auto explicitId = o.find("id"); explicitId != o.end()) {
            if (!explicitId->is_string()) {
                throw SceneLoadError(file, nameOf(o), "id", "expected a string");
            }
            id = explicitId->get<std::string>();
            // Only written ids clash here. Two objects that merely share a name pass, and parse
            // decides later whether that name can serve as an id.
            if (!scan.explicitIds.insert(id).second) {
                throw SceneLoadError(file, id, "id", "duplicate object id");
            }
        }
        // An empty or missing name is left for Parser::object to refuse.
        if (!id.empty()) {
            ++scan.counts[id];
        }
        if (const auto children = o.find("children"); children != o.end()) {
            scanIds(*children, scan, file, nameOf(o), level + 1);
        }
    }
}

// Field values and settings are small; refusing deep ones keeps codecs and systems that
// walk them from recursing far.
void refuseDeepValue(const nlohmann::json& value, const ParseContext& ctx) {
    if (jsonDepth(value, SceneParser::kMaxValueDepth) > SceneParser::kMaxValueDepth) {
        ctx.fail("the value nests deeper than " + std::to_string(SceneParser::kMaxValueDepth) + " levels");
    }
}

// Builds the definitions recursively. ctx_.object and ctx_.field are set ahead of a check, since
// fail is given only the reason and not the place. The code after a fail call relies on it not
// returning.
class Parser {
public:
    Parser(const ComponentRegistry& registry, ParseContext& ctx) : registry_(registry), ctx_(ctx) {}

    ObjectDef object(const nlohmann::json& o) {
        ObjectDef def;
        ctx_.object = nameOf(o);
        ctx_.field.clear();
        for (auto it = o.begin(); it != o.end(); ++it) {
            if (!kObjectKeys.contains(it.key())) {
                ctx_.field = it.key();
                ctx_.fail("unknown object field");
            }
        }
        // On a const nlohmann::json, operator[] with a missing key is undefined behaviour, hence
        // the contains test before the reads here and in the helpers below.
        if (!o.contains("name") || !o["name"].is_string() || o["name"].get<std::string>().empty()) {
            ctx_.field = "name";
            ctx_.fail("every object needs a non-empty name");
        }
        def.name = o["name"].get<std::string>();
        // scanIds has already made sure that a given id is a string.
        def.id = o.contains("id") ? o["id"].get<std::string>() : def.name;
        def.tag = stringField(o, "tag", def.tag);
        def.layer = layerField(o);
        def.active = boolField(o, "active", true);
        def.position = vecField(o, "position", Vec3(0.0f));
        def.rotation = vecField(o, "rotation", Vec3(0.0f));
        def.scale = vecField(o, "scale", Vec3(1.0f));
        if (o.contains("components")) {
            ctx_.field = "components";
            if (!o["components"].is_array()) {
                ctx_.fail("expected a list of components");
            }
            for (const auto& c : o["components"]) {
                def.components.push_back(component(c));
            }
        }
        if (o.contains("children")) {
            // Each child overwrites ctx_.object, so this object's name is put back afterwards.
            // That children is a list of objects was checked by scanIds.
            const std::string self = ctx_.object;
            for (const auto& child : o["children"]) {
                def.children.push_back(object(child));
            }
            ctx_.object = self;
        }
        return def;
    }

private:
    ComponentDef component(const nlohmann::json& c) {
        ctx_.field = "components";
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
            ctx_.fail("every component needs a \"type\"");
        }
        const std::string typeName = c["type"].get<std::string>();
        // The definition keeps this pointer and SceneBuilder creates components through it, so the
        // registry must outlive the SceneDef.
        const ComponentType* type = registry_.find(typeName);
        if (type == nullptr) {
            ctx_.field = "type";
            ctx_.fail("unknown component type '" + typeName + "'");
        }
        ComponentDef def;
        def.type = type;
        // nlohmann::json keeps object keys sorted, so setters are stored, and later run, by field
        // name and not in file order: with "speed" written before "armor", armor is still set
        // first.
        for (auto it = c.begin(); it != c.end(); ++it) {
            const std::string& key = it.key();
            if (key == "type") {
                continue;
            }
            ctx_.field = typeName + "." + key;
            // "type" and "enabled" are taken before the lookup, so a registered field of either
            // name would never be reached. SceneBuilder applies enabled right after it creates the
            // component.
            if (key == "enabled") {
                if (!it->is_boolean()) {
                    ctx_.fail("expected true or false");
                }
                def.enabled = it->get<bool>();
                continue;
            }
            auto field = type->fields.find(key);
            if (field == type->fields.end()) {
                ctx_.fail("unknown field of " + typeName);
            }
            refuseDeepValue(*it, ctx_);
            // The registered field parser reads the JSON now and returns the setter that
            // SceneBuilder runs for each instance. It is stored under a name such as
            // Health.startHealth.
            def.setters.emplace_back(ctx_.field, field->second(*it, ctx_));
        }
        return def;
    }

    std::string stringField(const nlohmann::json& o, const char* key, const std::string& fallback) {
        if (!o.contains(key)) {
            return fallback;
        }
        ctx_.field = key;
        if (!o[key].is_string()) {
            ctx_.fail("expected a string");
        }
        return o[key].get<std::string>();
    }
    int layerField(const nlohmann::json& o) {
        if (!o.contains("layer")) {
            return 0;
        }
        ctx_.field = "layer";
        const auto layer = integerIn(o["layer"], 0, 31);
        if (!layer) {
            ctx_.fail("layer must be an integer 0-31");
        }
        return static_cast<int>(*layer);
    }
    bool boolField(const nlohmann::json& o, const char* key, bool fallback) {
        if (!o.contains(key)) {
            return fallback;
        }
        ctx_.field = key;
        if (!o[key].is_boolean()) {
            ctx_.fail("expected true or false");
        }
        return o[key].get<bool>();
    }
    Vec3 vecField(const nlohmann::json& o, const char* key, Vec3 fallback) {
        if (!o.contains(key)) {
            return fallback;
        }
        ctx_.field = key;
        return codec::vec3(o[key], ctx_);
    }

    const ComponentRegistry& registry_;
    ParseContext& ctx_;
};

} // namespace

// Keeps only the addresses, so all three must outlive the parser.
SceneParser::SceneParser(const ComponentRegistry& registry, AssetLibrary& assets, TemplateLibrary& templates)
    : registry_(&registry), assets_(&assets), templates_(&templates) {}

SceneDef SceneParser::parseFile(const std::string& path) const {
    std::ifstream in(path);
    if (!in) {
        throw SceneLoadError(path, "", "", "cannot open file");
    }
    nlohmann::json doc;
    try {
        doc = parseJson(in);
    } catch (const JsonError& e) {
        // No object or field is known at this point, so the message is just the path and the
        // reason.
        throw SceneLoadError(path, "", "", e.what());
    }
    return parse(doc, path);
}

SceneDef SceneParser::parse(const nlohmann::json& doc, const std::string& file) const {
    if (!doc.is_object()) {
        throw SceneLoadError(file, "", "", "expected a JSON object at the top");
    }
    // Without this check a misspelt "objects" would give a scene with no objects and no error,
    // since a missing list counts as empty.
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (it.key() != "name" && it.key() != "settings" && it.key() != "objects") {
            throw SceneLoadError(file, "", it.key(), "unknown top-level field");
        }
    }
    SceneDef def;
    def.file = file;
    ParseContext ctx(file, *assets_, *templates_);
    if (const auto name = doc.find("name"); name != doc.end()) {
        if (!name->is_string()) {
            throw SceneLoadError(file, "", "name", "expected a string");
        }
        def.name = name->get<std::string>();
    }
    if (const auto settings = doc.find("settings"); settings != doc.end()) {
        if (!settings->is_object()) {
            throw SceneLoadError(file, "", "settings", "expected an object");
        }
        ctx.field = "settings";
        refuseDeepValue(*settings, ctx);
        def.settings = *settings;
    }
    // Static, so that objects can bind by reference in both cases and the document's list is not
    // copied.
    static const nlohmann::json noObjects = nlohmann::json::array();
    const auto found = doc.find("objects");
    const nlohmann::json& objects = found != doc.end() ? *found : noObjects;
    IdScan scan;
    scanIds(objects, scan, file, "", 1);
    const ComponentRegistry* registry = registry_;
    ctx.typeByName = [registry](const std::string& name) -> std::optional<std::type_index> {
        if (const ComponentType* type = registry->find(name)) {
            return type->type;
        }
        return std::nullopt;
    };
    // An id is passed on when a single object has it or when it was written out. Two objects named
    // "Tree" without ids give a count of 2, so Tree is left out as ambiguous. The set must be
    // complete before Parser runs, so that a field parser also sees ids from further down the
    // file.
    for (const auto& [id, count] : scan.counts) {
        if (count == 1 || scan.explicitIds.contains(id)) {
            ctx.ids.insert(id);
        }
    }
    Parser parser(*registry_, ctx);
    for (const auto& o : objects) {
        def.roots.push_back(parser.object(o));
    }
    return def;
}

} // namespace turf
