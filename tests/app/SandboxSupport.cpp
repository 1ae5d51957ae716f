/*
 * Runs shell commands for the tests and predicts where HUD elements land on the screen. runCommand
 * merges both output streams and reports the exit code, with arguments made literal by
 * shellQuoted. SandboxScene parses the scene file named by paths(), so the asset folder must be
 * set before one is constructed. rectOf finds the chain from the root to an object, places each
 * rectangle inside the previous one in canvas units with y upwards, and only then converts to
 * pixels with y downwards.
 */
#include "SandboxSupport.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <sys/wait.h>
#include <vector>

namespace turf::apptest {

Paths& paths() {
    static Paths p;
    return p;
}

RunResult runCommand(const std::string& commandLine) {
    RunResult result;
    FILE* pipe = popen((commandLine + " 2>&1").c_str(), "r");
    if (pipe == nullptr) {
        // The result still has its defaults here: exit code -1 and no output.
        return result;
    }
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    // Drains the pipe before pclose, since closing it early could cut off a command that is still
    // writing.
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        result.output.append(buffer.data(), n);
    }
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// Nothing is special to the shell within single quotes but the quote itself, which is written by
// closing, escaping and reopening: it's becomes 'it'\''s'.
std::string shellQuoted(const std::string& argument) {
    std::string out = "'";
    for (char c : argument) {
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return out + "'";
}

bool onPath(const std::string& program) {
    return runCommand("command -v " + shellQuoted(program) + " >/dev/null").exitCode == 0;
}

// The accepted lengths include the leading sign: "#ff800080" gives 255, 128, 0, 128, and the short
// form gets alpha 255.
Rgba parseHexColor(const std::string& text) {
    if (text.size() != 7 && text.size() != 9) {
        throw std::invalid_argument("not a #rrggbb(aa) colour: " + text);
    }
    const auto channel = [&](std::size_t i) {
        return static_cast<float>(std::stoi(text.substr(i, 2), nullptr, 16));
    };
    return {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 255.0f};
}

SandboxScene::SandboxScene() {
    const std::string path = paths().assets + "/scenes/Sandbox.json";
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    doc_ = nlohmann::json::parse(in);
}

namespace {

// Depth-first search for an object by name; `chain` ends up root first, the object last.
bool findChain(const nlohmann::json& objects, const std::string& name,
               std::vector<const nlohmann::json*>& chain) {
    for (const auto& o : objects) {
        chain.push_back(&o);
        if (o.value("name", "") == name) {
            return true;
        }
        if (o.contains("children") && findChain(o["children"], name, chain)) {
            return true;
        }
        // Drops a branch without the name, so the chain holds ancestors only. With duplicate names
        // the first in depth-first order wins.
        chain.pop_back();
    }
    return false;
}

const nlohmann::json* componentOf(const nlohmann::json& object, const std::string& type) {
    const auto components = object.find("components");
    if (components == object.end()) {
        return nullptr;
    }
    for (const auto& c : *components) {
        if (c.value("type", "") == type) {
            return &c;
        }
    }
    return nullptr;
}

// Canvas units, origin at the bottom left.
struct UnitRect {
    float x = 0, y = 0, w = 0, h = 0;
};

float at(const nlohmann::json& pair, int i, float fallback) {
    return pair.is_array() ? pair[static_cast<std::size_t>(i)].get<float>() : fallback;
}

// Missing keys become null and take the fallbacks, which together give a 100-unit square centred
// in the parent.
UnitRect place(const nlohmann::json& rt, const UnitRect& parent) {
    const auto get = [&](const char* key) {
        return rt.contains(key) ? rt[key] : nlohmann::json();
    };
    const nlohmann::json amin = get("anchorMin"), amax = get("anchorMax"), pivot = get("pivot"),
                         size = get("sizeDelta"), pos = get("anchoredPosition");
    UnitRect r;
    for (int axis = 0; axis < 2; ++axis) {
        const float origin = axis == 0 ? parent.x : parent.y;
        const float extent = axis == 0 ? parent.w : parent.h;
        const float lo = origin + at(amin, axis, 0.5f) * extent;
        const float hi = origin + at(amax, axis, 0.5f) * extent;
        const float p = at(pivot, axis, 0.5f);
        // sizeDelta is added to the span between the anchors: anchors 0 and 1 in a 400-unit parent
        // with -20 give 380, while equal anchors leave sizeDelta alone.
        const float length = (hi - lo) + at(size, axis, 100.0f);
        // With both anchors and the pivot at 1, position -20 and length 100 in that parent, the
        // pivot is at 380 and the rectangle runs from 280 to 380.
        const float pivotAt = lo + (hi - lo) * p + at(pos, axis, 0.0f);
        (axis == 0 ? r.x : r.y) = pivotAt - p * length;
        (axis == 0 ? r.w : r.h) = length;
    }
    return r;
}

} // namespace

// The reference points into doc_, so it must not outlive this SandboxScene.
const nlohmann::json& SandboxScene::object(const std::string& name) const {
    std::vector<const nlohmann::json*> chain;
    if (!findChain(doc_["objects"], name, chain)) {
        throw std::runtime_error("Sandbox.json has no object named " + name);
    }
    return *chain.back();
}

PixelRect SandboxScene::rectOf(const std::string& name, int screenWidth, int screenHeight) const {
    std::vector<const nlohmann::json*> chain;
    if (!findChain(doc_["objects"], name, chain)) {
        throw std::runtime_error("Sandbox.json has no object named " + name);
    }
    const float unitsHigh = 1080.0f;
    // At 720 px high the scale is 2/3, so a 1280 px wide screen is 1920 units across.
    const float scale = static_cast<float>(screenHeight) / unitsHigh;
    UnitRect rect{0, 0, static_cast<float>(screenWidth) / scale, unitsHigh};
    bool inCanvas = false;
    for (const nlohmann::json* o : chain) {
        if (!inCanvas) {
            inCanvas = componentOf(*o, "Canvas") != nullptr;
            continue; // the root canvas covers the screen
        }
        if (const nlohmann::json* rt = componentOf(*o, "RectTransform")) {
            rect = place(*rt, rect);
        }
    }
    if (!inCanvas) {
        throw std::runtime_error(name + " is not under a canvas");
    }
    const float h = static_cast<float>(screenHeight);
    // Flips y: a rectangle 90 units high at the bottom of a 720 px screen gets top 660 and bottom
    // 720.
    return {rect.x * scale, h - (rect.y + rect.h) * scale, (rect.x + rect.w) * scale, h - rect.y * scale};
}

const nlohmann::json& SandboxScene::field(const std::string& name, const std::string& type,
                                          const std::string& key) const {
    const nlohmann::json* c = componentOf(object(name), type);
    if (c == nullptr || !c->contains(key)) {
        throw std::runtime_error(name + " has no " + type + "." + key);
    }
    return (*c)[key];
}

Rgba SandboxScene::imageColor(const std::string& name) const {
    return parseHexColor(field(name, "Image", "color").get<std::string>());
}

} // namespace turf::apptest
