#pragma once
// Shared by the tests that run the turf executable on the Sandbox scene: where the
// executable and the scene are, running it, temporary folders, and where the scene's
// HUD elements should land on the screen, worked out from the scene file's anchors
// independently of the engine's layout code.

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "support/TempDir.h"

namespace turf::apptest {

// Set by main from the command line: <turf executable> <asset folder>.
struct Paths {
    std::string turf;
    std::string assets;
};
Paths& paths();

struct RunResult {
    int exitCode = -1;
    std::string output; // standard output and standard error together
};
// Runs a shell command line, capturing everything it prints.
RunResult runCommand(const std::string& commandLine);
// Quotes one argument for the shell.
std::string shellQuoted(const std::string& argument);
// True when `program` is found on the PATH.
bool onPath(const std::string& program);

// A fresh folder removed with everything in it when the test ends.
using TempDir = test::TempDir;

// Pixels with the origin at the top left, as PNG rows and scripted input use them.
struct PixelRect {
    float left = 0, top = 0, right = 0, bottom = 0;
    float width() const { return right - left; }
    float height() const { return bottom - top; }
    float centerX() const { return (left + right) / 2; }
    float centerY() const { return (top + bottom) / 2; }
};

struct Rgba {
    float r = 0, g = 0, b = 0, a = 1; // 0..255 each
};
// "#rrggbb" or "#rrggbbaa".
Rgba parseHexColor(const std::string& text);

// The Sandbox scene file as the tests read it.
class SandboxScene {
public:
    SandboxScene(); // reads <assets>/scenes/Sandbox.json
    const nlohmann::json& object(const std::string& name) const;
    // The screen rectangle of a UI object on a screen of the given size: a root canvas
    // matched by height to its 1080-unit reference, then each RectTransform down to the
    // object (objects without one fill their parent).
    PixelRect rectOf(const std::string& name, int screenWidth, int screenHeight) const;
    // The colour of the object's Image.
    Rgba imageColor(const std::string& name) const;
    // A field of the first component of `type` on the object.
    const nlohmann::json& field(const std::string& name, const std::string& type,
                                const std::string& key) const;

private:
    nlohmann::json doc_;
};

} // namespace turf::apptest
