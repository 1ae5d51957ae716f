/*
 * Turns a call written in scene data into a target, method name and argument, and runs it through
 * the component registry. Parsing happens in two stages: the JSON shape is checked at once, while
 * the target and its entry point are checked when the returned function fills in an instance. A
 * call that passed loading can still fail later, since the target may be gone by then, so invoke
 * checks again.
 */
#include "platform/ui/EntryCall.h"

#include "platform/base/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/scenefile/ComponentRegistry.h"

namespace turf {

namespace {

// Components whose type the registry does not know are skipped.
bool hasEntry(GameObject& object, const std::string& method) {
    const ComponentRegistry& registry = object.scene().runtime().registry();
    for (const auto& c : object.components()) {
        const ComponentType* type = registry.typeOf(*c);
        if (type != nullptr && type->entries.contains(method)) {
            return true;
        }
    }
    return false;
}

} // namespace

bool EntryCall::invoke() const {
    GameObject* object = target.get();
    if (object == nullptr) {
        log::warning("UI call '" + method + "': its target object is gone");
        return false;
    }
    // The registry's result is used as a count of calls made; zero means that no component took
    // the method.
    if (object->scene().runtime().registry().callEntry(*object, method, argument) == 0) {
        log::warning("UI call '" + method + "': no component of '" + object->name() + "' has it");
        return false;
    }
    return true;
}

codec::Apply<EntryCall> FieldCodec<EntryCall>::parse(const nlohmann::json& v, ParseContext& ctx) {
    if (!v.is_object()) {
        ctx.fail("expected a call {\"target\": \"@id\", \"method\": \"Name\", \"arg\": \"...\"}");
    }
    // Unknown keys are refused, so a misspelt "arg" is reported instead of silently leaving the
    // argument empty.
    for (auto it = v.begin(); it != v.end(); ++it) {
        if (it.key() != "target" && it.key() != "method" && it.key() != "arg") {
            ctx.fail("unexpected '" + it.key() + "' in a call (expected target, method, arg)");
        }
    }
    // This and the following checks count on fail not returning: the reads below need both keys to
    // be present, because indexing a const JSON object with a missing key is undefined.
    if (!v.contains("target") || v["target"].is_null()) {
        ctx.fail("a call needs a \"target\"");
    }
    if (!v.contains("method") || !v["method"].is_string() || v["method"].get<std::string>().empty()) {
        ctx.fail("a call needs a \"method\" name");
    }
    if (v.contains("arg") && !v["arg"].is_string()) {
        ctx.fail("a call's \"arg\" must be a string");
    }
    auto target = FieldCodec<Ref<GameObject>>::parse(v["target"], ctx);
    const std::string method = v["method"].get<std::string>();
    const std::string argument = v.value("arg", std::string());
    // Copied out of the context because the returned function runs later and must not depend on
    // ctx still existing.
    const std::string file = ctx.file, object = ctx.object, field = ctx.field;
    return [target, method, argument, file, object, field](EntryCall& out, const InstanceContext& ic) {
        // The target has to be resolved first, as the entry point check dereferences it.
        target(out.target, ic);
        if (!hasEntry(*out.target.get(), method)) {
            throw SceneLoadError(file, object, field,
                                 "object '" + out.target->name() +
                                     "' has no component with the entry point '" + method + "'");
        }
        out.method = method;
        out.argument = argument;
    };
}

} // namespace turf
