/*
 * Builds an AnimatorController from a JSON document and answers lookups and pose sampling on it.
 * loadFile reads the text and passes the document to parse, which runs a one-shot ControllerParser
 * that fills the controller's private members. Parameters are read before layers, because
 * transitions turn trigger names into indices. Within a layer every state is read before
 * behaviours and transitions, which refer to states by name. Bone indices are shared by all layers
 * through one growing list. The first fault throws, so callers don't receive a half-filled
 * controller.
 */
#include "platform/animation/AnimatorController.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

#include "platform/animation/Animator.h"
#include "platform/animation/ControllerLoadError.h"
#include "platform/animation/StateBehaviourRegistry.h"
#include "platform/scenefile/JsonFile.h"

namespace turf {

using nlohmann::json;

namespace {

// An empty entry stands for the document root and adds no dot: join("", "layers") gives "layers",
// while join("Base Layer", "states") gives "Base Layer.states".
std::string join(const std::string& entry, std::string_view key) {
    return entry.empty() ? std::string(key) : entry + "." + std::string(key);
}
std::string indexed(const std::string& entry, std::size_t i) {
    return entry + "[" + std::to_string(i) + "]";
}

} // namespace

// Reads one controller document; every fault names the file and the entry.
class ControllerParser {
public:
    // The document is held by reference and must outlive the parser. The file name goes into the
    // controller at once because fail reads it from there.
    ControllerParser(const json& doc, std::string file)
        : doc_(doc), out_(std::make_shared<AnimatorController>()) {
        out_->file_ = std::move(file);
    }

    std::shared_ptr<AnimatorController> run() {
        allowOnly(doc_, "", {"parameters", "layers"});
        if (const json* params = optional(doc_, "parameters")) {
            readParameters(*params);
        }
        const json& layers = required(doc_, "layers", "");
        if (!layers.is_array() || layers.empty()) {
            fail("layers", "expected a list of at least one layer");
        }
        std::set<std::string> names;
        for (std::size_t i = 0; i < layers.size(); ++i) {
            readLayer(layers[i], indexed("layers", i));
            // insert yields false in second when the name is already in the set. The check follows
            // readLayer because the name is read and validated there.
            if (!names.insert(out_->layers_.back().name).second) {
                fail(indexed("layers", i) + ".name",
                     "a second layer named '" + out_->layers_.back().name + "'");
            }
        }
        return out_;
    }

private:
    // Being noreturn, this lets required dereference its pointer after the null test, and lets
    // stateIndex end without a return value.
    [[noreturn]] void fail(const std::string& entry, const std::string& message) const {
        throw ControllerLoadError(out_->file_, entry, message);
    }

    // Refusing unknown keys means a misspelt optional field is reported instead of quietly leaving
    // its default in place. The object test comes first so that a wrong type is not later reported
    // as a missing field.
    void allowOnly(const json& obj, const std::string& entry,
                   std::initializer_list<std::string_view> keys) const {
        if (!obj.is_object()) {
            fail(entry, "expected an object");
        }
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            if (std::find(keys.begin(), keys.end(), it.key()) == keys.end()) {
                fail(join(entry, it.key()), "unknown field");
            }
        }
    }
    // The pointer leads into the document itself. A key whose value is JSON null counts as
    // present, so it reaches the caller's type check: "loop": null fails instead of meaning the
    // default.
    static const json* optional(const json& obj, const char* key) {
        auto it = obj.find(key);
        return it == obj.end() ? nullptr : &*it;
    }
    const json& required(const json& obj, const char* key, const std::string& entry) const {
        const json* v = optional(obj, key);
        if (v == nullptr) {
            fail(join(entry, key), "missing");
        }
        return *v;
    }
    float number(const json& v, const std::string& entry) const {
        const auto value = floatIn(v);
        if (!value) {
            fail(entry, "expected a number (at most 3.4e38 either way)");
        }
        return *value;
    }
    float normalised(const json& v, const std::string& entry) const {
        const float t = number(v, entry);
        if (t < 0 || t > 1) {
            fail(entry, "expected a normalised time from 0 to 1");
        }
        return t;
    }
    std::string name(const json& v, const std::string& entry) const {
        // The type is tested first because get<std::string>() on another type throws the JSON
        // library's own exception, which would carry neither file nor entry.
        if (!v.is_string() || v.get<std::string>().empty()) {
            fail(entry, "expected a non-empty name");
        }
        return v.get<std::string>();
    }
    Vec3 vec3(const json& v, const std::string& entry) const {
        if (!v.is_array() || v.size() != 3) {
            fail(entry, "expected three numbers");
        }
        // A bad component is reported under the entry of the whole vector, without its index.
        return {number(v[0], entry), number(v[1], entry), number(v[2], entry)};
    }

    void readParameters(const json& params) {
        if (!params.is_array()) {
            fail("parameters", "expected a list");
        }
        for (std::size_t i = 0; i < params.size(); ++i) {
            const std::string entry = indexed("parameters", i);
            allowOnly(params[i], entry, {"name", "type"});
            const std::string n = name(required(params[i], "name", entry), entry + ".name");
            // A missing type is accepted. The comparison is between JSON values, so a type that is
            // not a string also differs from "trigger" and fails here.
            if (const json* type = optional(params[i], "type"); type != nullptr && *type != "trigger") {
                fail(entry + ".type", "only \"trigger\" parameters are supported");
            }
            // Transitions store a trigger's position in triggers_, and triggerIndex returns the
            // first match, so a second parameter of the same name could not be reached by name.
            if (out_->triggerIndex(n) >= 0) {
                fail(entry + ".name", "a second parameter named '" + n + "'");
            }
            out_->triggers_.push_back(n);
        }
    }

    // Finds the bone or appends it. Indices already given out stay valid because the list only
    // grows: if ArmL and ArmR get 0 and 1, a later state or layer that names ArmL gets 0 again.
    int boneIndex(const std::string& bone) {
        auto it = std::find(out_->bones_.begin(), out_->bones_.end(), bone);
        if (it != out_->bones_.end()) {
            return static_cast<int>(it - out_->bones_.begin());
        }
        out_->bones_.push_back(bone);
        return static_cast<int>(out_->bones_.size()) - 1;
    }

    // Until the name is known, errors use the position, such as "layers[0]"; after that they use
    // the layer's name. This is why allowOnly runs only once the name has been read, with a
    // separate object test before it.
    void readLayer(const json& doc, const std::string& at) {
        if (!doc.is_object()) {
            fail(at, "expected an object");
        }
        // The layer is filled in place through this reference, which holds only as long as nothing
        // else is added to layers_ during the call.
        AnimatorLayer& layer = out_->layers_.emplace_back();
        layer.name = name(required(doc, "name", at), at + ".name");
        const std::string entry = layer.name;
        allowOnly(doc, entry, {"name", "defaultState", "states", "transitions"});
        const json& states = required(doc, "states", entry);
        if (!states.is_array() || states.empty()) {
            fail(entry + ".states", "expected a list of at least one state");
        }
        // Names first: behaviours and transitions may name any state of the layer.
        for (std::size_t i = 0; i < states.size(); ++i) {
            readState(layer, states[i], indexed(entry + ".states", i));
        }
        // readState adds exactly one state per list entry or throws, so index i means the same
        // state in both lists. layer.states no longer grows here, so references into it stay
        // valid.
        for (std::size_t i = 0; i < states.size(); ++i) {
            readBehaviours(layer, layer.states[i], states[i]);
        }
        if (const json* def = optional(doc, "defaultState")) {
            layer.defaultState = stateIndex(layer, *def, entry + ".defaultState", false);
        }
        if (const json* transitions = optional(doc, "transitions")) {
            readTransitions(layer, *transitions, entry + ".transitions");
        }
        // The set drops duplicates and sorts: states posing bones {2, 0} and {0} give the layer
        // the bones 0, 2.
        std::set<int> bones;
        for (const AnimatorState& s : layer.states) {
            for (const BoneTrack& t : s.tracks) {
                bones.insert(t.bone);
            }
        }
        layer.bones.assign(bones.begin(), bones.end());
        // Earlier layers are redone too, because this one may have added bones. If layer 0 was
        // read with two bones and layer 1 adds a third, the tables of layer 0 grow to three
        // entries, the last being -1.
        for (AnimatorLayer& l : out_->layers_) {
            for (AnimatorState& s : l.states) {
                s.trackOfBone.assign(out_->bones_.size(), -1);
                for (std::size_t t = 0; t < s.tracks.size(); ++t) {
                    s.trackOfBone[static_cast<std::size_t>(s.tracks[t].bone)] = static_cast<int>(t);
                }
            }
        }
    }

    // Reads everything but the behaviours, which wait for readBehaviours because they may name
    // states further down the list. The state is built locally and joins the layer only after its
    // checks pass, so the duplicate loop below never compares it with itself.
    void readState(AnimatorLayer& layer, const json& doc, const std::string& at) {
        if (!doc.is_object()) {
            fail(at, "expected an object");
        }
        AnimatorState s;
        s.name = name(required(doc, "name", at), at + ".name");
        const std::string entry = layer.name + "." + s.name;
        allowOnly(doc, entry, {"name", "length", "loop", "speed", "events", "behaviours", "pose"});
        if (s.name == "Any") {
            fail(entry, "\"Any\" is reserved for transitions from every state");
        }
        s.shortNameHash = Animator::stringToHash(s.name);
        s.fullPathHash = Animator::stringToHash(layer.name + "." + s.name);
        for (const AnimatorState& other : layer.states) {
            if (other.name == s.name) {
                fail(entry, "a second state of that name");
            }
            // Lookups by hash return the first match, so two states of a layer with equal short
            // hashes could not be told apart, even under different names.
            if (other.shortNameHash == s.shortNameHash) {
                fail(entry, "its name hash equals that of state '" + other.name + "'");
            }
        }
        s.length = number(required(doc, "length", entry), entry + ".length");
        // Written as a negated test so that NaN would be refused along with zero and negative
        // lengths.
        if (!(s.length > 0)) {
            fail(entry + ".length", "expected a positive number of seconds");
        }
        if (const json* loop = optional(doc, "loop")) {
            if (!loop->is_boolean()) {
                fail(entry + ".loop", "expected true or false");
            }
            s.loop = loop->get<bool>();
        }
        if (const json* speed = optional(doc, "speed")) {
            s.speed = number(*speed, entry + ".speed");
            if (s.speed < 0) {
                fail(entry + ".speed", "expected zero or more");
            }
        }
        if (const json* events = optional(doc, "events")) {
            readEvents(s, *events, entry + ".events");
        }
        if (const json* pose = optional(doc, "pose")) {
            readPose(s, *pose, entry + ".pose");
        }
        layer.states.push_back(std::move(s));
    }

    void readEvents(AnimatorState& s, const json& events, const std::string& entry) const {
        if (!events.is_array()) {
            fail(entry, "expected a list");
        }
        for (std::size_t i = 0; i < events.size(); ++i) {
            const std::string at = indexed(entry, i);
            allowOnly(events[i], at, {"time", "call", "argument"});
            AnimationEvent e;
            e.time = normalised(required(events[i], "time", at), at + ".time");
            e.call = name(required(events[i], "call", at), at + ".call");
            if (const json* arg = optional(events[i], "argument")) {
                if (!arg->is_string()) {
                    fail(at + ".argument", "expected a string");
                }
                e.argument = arg->get<std::string>();
            }
            s.events.push_back(std::move(e));
        }
        // The file may list events in any order. The stable sort keeps file order among equal
        // times: 0.5, 0.2, 0.5 becomes 0.2 followed by the two 0.5 events as they were written.
        std::stable_sort(s.events.begin(), s.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }

    void readPose(AnimatorState& s, const json& pose, const std::string& entry) {
        if (!pose.is_object()) {
            fail(entry, "expected an object of bone names to key lists");
        }
        for (auto it = pose.begin(); it != pose.end(); ++it) {
            const std::string at = entry + "." + it.key();
            if (it.key().empty()) {
                fail(at, "a bone needs a name");
            }
            const json& keys = it.value();
            if (!keys.is_array() || keys.empty()) {
                fail(at, "expected a list of at least one key");
            }
            BoneTrack track;
            track.bone = boneIndex(it.key());
            for (std::size_t i = 0; i < keys.size(); ++i) {
                const std::string k = indexed(at, i);
                allowOnly(keys[i], k, {"time", "rotation", "offset"});
                PoseKey key;
                key.time = normalised(required(keys[i], "time", k), k + ".time");
                // Unlike events, keys are not sorted but refused when out of order, since sample
                // searches them front to back. Equal times fail too: with 0, 0.5, 0.5 the third
                // key is the fault.
                if (!track.keys.empty() && key.time <= track.keys.back().time) {
                    fail(k + ".time", "keys must be in rising time");
                }
                // A key without a rotation means zero rotation, not that of the key before it, so
                // the bone turns back towards rest as that key approaches. The same goes for the
                // offset.
                if (const json* r = optional(keys[i], "rotation")) {
                    key.rotation = vec3(*r, k + ".rotation");
                }
                if (const json* o = optional(keys[i], "offset")) {
                    key.offset = vec3(*o, k + ".offset");
                }
                track.keys.push_back(key);
            }
            s.tracks.push_back(std::move(track));
        }
    }

    void readBehaviours(const AnimatorLayer& layer, AnimatorState& s, const json& doc) const {
        const json* list = optional(doc, "behaviours");
        if (list == nullptr) {
            return;
        }
        const std::string entry = layer.name + "." + s.name + ".behaviours";
        if (!list->is_array()) {
            fail(entry, "expected a list");
        }
        for (std::size_t i = 0; i < list->size(); ++i) {
            // Each entry gets a fresh context because the registry rewrites its entry path while
            // reading fields.
            BehaviourParseContext ctx(out_->file_, indexed(entry, i), layer);
            // What is stored is a factory, not an instance, so Animators sharing this controller
            // can each make their own behaviours.
            s.behaviours.push_back(StateBehaviourRegistry::instance().parse((*list)[i], ctx));
        }
    }

    // With allowAny false, "Any" is looked up like other names and fails, since readState refuses
    // a state so called. That keeps kAnyState out of a transition's target and out of
    // defaultState.
    int stateIndex(const AnimatorLayer& layer, const json& v, const std::string& entry, bool allowAny) const {
        const std::string n = name(v, entry);
        if (allowAny && n == "Any") {
            return AnimatorTransition::kAnyState;
        }
        for (std::size_t i = 0; i < layer.states.size(); ++i) {
            if (layer.states[i].name == n) {
                return static_cast<int>(i);
            }
        }
        fail(entry, "no state named '" + n + "' in layer '" + layer.name + "'");
    }

    void readTransitions(AnimatorLayer& layer, const json& list, const std::string& entry) const {
        if (!list.is_array()) {
            fail(entry, "expected a list");
        }
        // Two lists put the "Any" transitions first while keeping file order within each group:
        // Idle to Run, Any to Hit, Run to Idle, Any to Die becomes Any to Hit, Any to Die, Idle to
        // Run, Run to Idle.
        std::vector<AnimatorTransition> fromAny, fromState;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string at = indexed(entry, i);
            const json& doc = list[i];
            allowOnly(doc, at, {"from", "to", "trigger", "exitTime", "duration"});
            AnimatorTransition t;
            t.from = stateIndex(layer, required(doc, "from", at), at + ".from", true);
            t.to = stateIndex(layer, required(doc, "to", at), at + ".to", false);
            if (const json* trigger = optional(doc, "trigger")) {
                const std::string n = name(*trigger, at + ".trigger");
                t.trigger = out_->triggerIndex(n);
                if (t.trigger < 0) {
                    fail(at + ".trigger", "no trigger parameter named '" + n + "'");
                }
            }
            if (const json* exit = optional(doc, "exitTime")) {
                // Read with number and not normalised, so an exit time may exceed 1, such as 2.5.
                t.exitTime = number(*exit, at + ".exitTime");
                if (*t.exitTime < 0) {
                    fail(at + ".exitTime", "expected zero or more");
                }
            }
            // The trigger is still -1 when none was given, and exitTime is an optional, so an exit
            // time of 0 counts as present.
            if (t.trigger < 0 && !t.exitTime) {
                fail(at, "a transition needs a trigger, an exit time or both");
            }
            if (const json* d = optional(doc, "duration")) {
                t.duration = number(*d, at + ".duration");
                if (t.duration < 0) {
                    fail(at + ".duration", "expected zero or more");
                }
            }
            (t.from == AnimatorTransition::kAnyState ? fromAny : fromState).push_back(t);
        }
        layer.transitions = std::move(fromAny);
        layer.transitions.insert(layer.transitions.end(), fromState.begin(), fromState.end());
    }

    const json& doc_;
    std::shared_ptr<AnimatorController> out_;
};

std::shared_ptr<AnimatorController> AnimatorController::parse(const json& document, const std::string& file) {
    return ControllerParser(document, file).run();
}

std::shared_ptr<AnimatorController> AnimatorController::loadFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        throw ControllerLoadError(path, "", "cannot open the file");
    }
    json doc;
    try {
        // Syntax faults are rethrown as ControllerLoadError, so callers have one type to catch for
        // them. The entry is empty because no part of the controller has been read yet.
        doc = parseJson(in);
    } catch (const JsonError& e) {
        throw ControllerLoadError(path, "", e.what());
    }
    return parse(doc, path);
}

int AnimatorController::triggerIndex(std::string_view name) const {
    for (std::size_t i = 0; i < triggers_.size(); ++i) {
        if (triggers_[i] == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int AnimatorController::findState(int layer, int hash) const {
    // The range test must precede the cast below, which would turn a negative layer into a huge
    // index.
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) {
        return -1;
    }
    const auto& states = layers_[static_cast<std::size_t>(layer)].states;
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].shortNameHash == hash || states[i].fullPathHash == hash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

BonePose AnimatorController::sample(const BoneTrack& track, float time) {
    const auto& keys = track.keys;
    if (keys.empty()) {
        return {};
    }
    if (time <= keys.front().time) {
        return {keys.front().rotation, keys.front().offset};
    }
    if (time >= keys.back().time) {
        return {keys.back().rotation, keys.back().offset};
    }
    // Here time lies strictly between the first and last key, so the search stops at the last key
    // at the latest, and keys[i - 1] exists because i starts at 1.
    std::size_t i = 1;
    while (keys[i].time < time) {
        ++i;
    }
    const PoseKey& a = keys[i - 1];
    const PoseKey& b = keys[i];
    // With keys at 0.2 and 0.6, a time of 0.3 gives u = 0.1 / 0.4 = 0.25, a quarter of the way
    // from a to b.
    const float u = (time - a.time) / (b.time - a.time);
    // Angles are mixed per component with no wrap at 360: halfway from 350 to 10 is 180, not 0.
    return {glm::mix(a.rotation, b.rotation, u), glm::mix(a.offset, b.offset, u)};
}

} // namespace turf
