/*
 * Turns the command line into an EngineOptions, or throws a StartupError with a message about what
 * was wrong. CLI11 matches the option names and fills flags and plain text straight into the
 * result, while numbers, lists and named choices are first kept as typed in TypedValues.
 * applyTypedValues then converts each one given through its own ...From function, and
 * checkCombination runs last, because it compares values that must already be converted. An option
 * that was not given leaves the default member value of EngineOptions in place.
 */
#include "platform/engine/EngineOptions.h"

#include <charconv>
#include <cmath>
#include <iostream>
#include <string_view>

#include <CLI/CLI.hpp>

#include "platform/base/StartupError.h"
#include "platform/scene/Time.h"
#include "platform/store/SaveDirectory.h"

#ifndef TURF_DEFAULT_ASSETS
// Used only when the build does not define the folder itself. Being relative, it is then looked up
// from the working directory.
#define TURF_DEFAULT_ASSETS "assets"
#endif

namespace turf {

namespace {

// The largest accepted screen has 16384 * 16384 = 268435456 pixels, which still fits a 32-bit int.
// The limit is repeated as text in the --screen message, so change both together.
constexpr int kMaxScreenSide = 16384; // pixels; beyond any display, and keeps w*h in range
constexpr int kMaxFps = 1000;

// Option values as typed, checked after CLI11 has matched the names, so that every
// message says which option and what form it wants.
struct TypedValues {
    // Each string starts empty, and applyTypedValues reads empty as "not given".
    std::string frames, fixedDt, seed, screen, safeArea, ads, clockOffset, maxFps, shadows, renderScale;
};

// Never returns, so the converters may dereference their optional after the check, and may end
// with this call instead of a return.
[[noreturn]] void reject(const std::string& option, const std::string& expected, const std::string& given) {
    throw StartupError(option + " expects " + expected + ", not '" + given + "'");
}

// The whole text must be the number: "720junk" and "" are not numbers.
template <typename Number> std::optional<Number> numberFrom(std::string_view text) {
    // std::from_chars ignores the locale and skips neither spaces nor a leading '+'. For an
    // unsigned Number it refuses a minus sign too, so a seed of "-1" fails instead of wrapping to
    // a huge value.
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // A number too large for the type arrives here as an error, and trailing text shows as stop
    // short of end: "720junk" stops at the 'j'.
    if (error != std::errc() || stop != end || text.empty()) {
        return std::nullopt;
    }
    if constexpr (std::is_floating_point_v<Number>) {
        // from_chars reads "inf" and "nan" as valid floating-point numbers. A NaN would also slip
        // through the callers' range checks, since every comparison with it is false.
        if (!std::isfinite(value)) {
            return std::nullopt;
        }
    }
    return value;
}

// Gives one part more than there are separators and keeps empty ones: "1280x" becomes "1280" and
// "", and the empty part then fails in numberFrom. The parts are views into `text`, so the string
// behind it must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// Refusing negative values keeps -1 free to mean "no limit" in EngineOptions::frames.
long long framesFrom(const std::string& text) {
    const auto n = numberFrom<long long>(text);
    if (!n || *n < 0) {
        reject("--frames", "a whole number of frames, 0 or more", text);
    }
    return *n;
}

float fixedDtFrom(const std::string& text) {
    const auto dt = numberFrom<float>(text);
    // Longer frames would be cut to Time::kMaxFrameTime anyway, so the run would not be
    // what was asked for.
    if (!dt || *dt <= 0 || *dt > Time::kMaxFrameTime) {
        // The 0.333 here and in the help text is written by hand beside Time::kMaxFrameTime, so a
        // new limit must be changed in all three places.
        reject("--fixed-dt", "seconds per frame, more than 0 and at most 0.333 (for example 0.02)", text);
    }
    return *dt;
}

int maxFpsFrom(const std::string& text) {
    const auto fps = numberFrom<int>(text);
    if (!fps || *fps < 1 || *fps > kMaxFps) {
        reject("--max-fps", "a whole number of frames per second, 1 to 1000", text);
    }
    return *fps;
}

std::uint64_t seedFrom(const std::string& text) {
    const auto seed = numberFrom<std::uint64_t>(text);
    if (!seed) {
        reject("--seed", "a whole number, 0 or more", text);
    }
    return *seed;
}

// Writes both sides only after both have passed, so a refused size leaves `o` untouched.
void screenFrom(const std::string& text, EngineOptions& o) {
    const auto sides = split(text, 'x');
    // The count is tested before indexing: "1280" gives one part and "1x2x3" gives three, and both
    // end up as missing numbers that the check below refuses.
    const auto w = sides.size() == 2 ? numberFrom<int>(sides[0]) : std::nullopt;
    const auto h = sides.size() == 2 ? numberFrom<int>(sides[1]) : std::nullopt;
    if (!w || !h || *w < 1 || *h < 1 || *w > kMaxScreenSide || *h > kMaxScreenSide) {
        reject("--screen", "WxH in pixels, 1 to 16384 each (for example 1280x720)", text);
    }
    o.screenWidth = *w;
    o.screenHeight = *h;
}

std::vector<float> safeAreaFrom(const std::string& text) {
    std::vector<float> rect;
    for (std::string_view part : split(text, ',')) {
        const auto v = numberFrom<float>(part);
        if (!v) {
            // Emptying the list makes the size test below fail, so a bad number and a wrong count
            // of numbers share one message.
            rect.clear();
            break;
        }
        rect.push_back(*v);
    }
    if (rect.size() != 4 || rect[0] < 0 || rect[1] < 0 || rect[2] <= 0 || rect[3] <= 0) {
        reject("--safe-area", "x,y,w,h in pixels, x and y 0 or more, w and h more than 0", text);
    }
    return rect;
}

AdFill adFillFrom(const std::string& text) {
    static const std::pair<const char*, AdFill> names[] = {{"ready", AdFill::Ready},
                                                           {"no-fill", AdFill::NoFill},
                                                           {"fail-show", AdFill::FailShow},
                                                           {"slow", AdFill::Slow}};
    // The comparison is exact, so "Ready" is refused. A new mode needs an entry in this table, and
    // its name in the message below and in the help text.
    for (const auto& [name, fill] : names) {
        if (text == name) {
            return fill;
        }
    }
    reject("--ads", "one of ready, no-fill, fail-show, slow", text);
}

// "3600", "90m", "-2d": seconds, or a whole number with s, m, h or d.
long long clockOffsetFrom(const std::string& text) {
    constexpr long long kMaxSeconds = 100LL * 365 * 86400; // a century either way
    // A view that is narrowed from both ends below, while `text` stays whole for the error
    // message.
    std::string_view number = text;
    long long unit = 1;
    if (!number.empty()) {
        switch (number.back()) {
        case 's':
            unit = 1;
            break;
        case 'm':
            unit = 60;
            break;
        case 'h':
            unit = 3600;
            break;
        case 'd':
            unit = 86400;
            break;
        default:
            // Zero marks "no unit letter", usually because the last character is a digit. The
            // character is then kept and the unit goes back to 1, so an unknown letter as in "90x"
            // stays in the number and makes it fail.
            unit = 0;
            break;
        }
        if (unit != 0) {
            number.remove_suffix(1);
        } else {
            unit = 1;
        }
    }
    if (!number.empty() && number.front() == '+') {
        // numberFrom does not accept a plus sign, so it is taken off here to let "+90m" work like
        // "90m".
        number.remove_prefix(1);
    }
    const auto n = numberFrom<long long>(number);
    // The limit is divided by the unit before anything is multiplied, so the product below cannot
    // overflow. For days the bound is 3153600000 / 86400 = 36500 either way. "-2d" passes and
    // returns -2 * 86400 = -172800.
    if (!n || *n > kMaxSeconds / unit || *n < -kMaxSeconds / unit) {
        reject("--clock-offset",
               "a whole number of seconds, or with s, m, h or d, within a century "
               "(for example 90m or -2d)",
               text);
    }
    return *n * unit;
}

GraphicsQuality::Shadows shadowsFrom(const std::string& text) {
    // Uses the same parser as the stored setting in EngineSettings, so both accept the same words.
    // Here unknown text is an error, while there it is ignored.
    if (const auto shadows = shadowsFromText(text)) {
        return *shadows;
    }
    reject("--shadows", "off, low or high", text);
}

float renderScaleFrom(const std::string& text) {
    if (const auto scale = renderScaleFromText(text)) {
        return *scale;
    }
    reject("--render-scale", "auto or a whole percentage from 50 to 100", text);
}

std::string defaultDataDir() {
    const std::string rule = "$XDG_DATA_HOME/turf or ~/.local/share/turf";
    try {
        // Builds the help text for --data-dir, and runs on each parse, even when a folder is
        // given. A failure to resolve the default folder is therefore caught, and costs only the
        // "here:" part rather than the whole start.
        return rule + "; here: " + SaveDirectory::resolve({}).string();
    } catch (const std::exception&) {
        return rule;
    }
}

// CLI11 keeps references to the fields of `o` and `typed` and writes them during app.parse, so
// both must still exist then. The defaults named in the descriptions are help text only and set
// nothing: without --scene, o.scene stays empty.
void declareOptions(CLI::App& app, EngineOptions& o, TypedValues& typed) {
    app.add_flag("--headless", o.headless, "Run without a window or sound device (needs --frames)");
    app.add_option("--scene", o.scene,
                   std::string("Scene name under the assets' scenes folder, or a scene file (default: ") +
                       kDefaultScene + ")")
        ->type_name("NAME|FILE");
    app.add_option("--frames", typed.frames,
                   "Stop after N frames, 0 or more (default: until you quit, which only a window can do)")
        ->type_name("N");
    app.add_option("--fixed-dt", typed.fixedDt,
                   "Fixed seconds per frame, up to 0.333, for repeatable runs "
                   "(default: real time in a window, 1/60 headless)")
        ->type_name("SECONDS");
    app.add_option("--seed", typed.seed, "Seed of the random generator (default: 1)")->type_name("N");
    app.add_option("--data-dir", o.dataDir,
                   "Save folder of the store and analytics (default: " + defaultDataDir() + ")")
        ->type_name("DIR");
    app.add_flag("--dump-store", o.dumpStore, "Print the saved key-value store as JSON lines and exit");
    app.add_option("--input", o.inputFile,
                   "Replay scripted input events from a JSON-lines file (default: none)")
        ->type_name("FILE");
    app.add_option("--screenshot", o.screenshot, "With --frames N in a window: save the last frame as PNG")
        ->type_name("FILE.png");
    app.add_option("--audio-out", o.audioOut, "Render the mixed sound of the run into a WAV file")
        ->type_name("FILE.wav");
    app.add_option("--screen", typed.screen,
                   "Screen size WxH in pixels, also the window's (default: 1280x720)")
        ->type_name("WxH");
    app.add_option("--safe-area", typed.safeArea,
                   "Simulated safe area x,y,w,h in pixels (default: the whole screen)")
        ->type_name("x,y,w,h");
    app.add_option("--shadows", typed.shadows,
                   "Sun shadows: off (a soft spot under each figure), low or high (default: low)")
        ->type_name("off|low|high");
    app.add_option("--render-scale", typed.renderScale,
                   "Size of the 3D view as a percentage of the window's, 50 to 100, scaled up under the "
                   "sharp UI; auto lowers it while frames are slow, except with --fixed-dt unless named here "
                   "(default: the stored setting, else auto)")
        ->type_name("auto|PERCENT");
    app.add_flag("--autopilot", o.autopilot, "Let the game play itself through scripted input");
    app.add_option("--ads", typed.ads,
                   "How the local advertisement network fills requests: ready, no-fill, fail-show or slow "
                   "(default: ready)")
        ->type_name("MODE");
    app.add_option("--clock-offset", typed.clockOffset,
                   "Move the wall clock the game reads by this much, as seconds or with s, m, h or d "
                   "(for example 90m or -2d; default: 0)")
        ->type_name("OFFSET");
    app.add_option("--max-fps", typed.maxFps,
                   "Draw at most N frames a second, 1 to 1000 (default: the display's rate in a window, "
                   "60 when unknown; no cap headless or with --frames)")
        ->type_name("N");
    app.add_flag("--report-first-frame", o.reportFirstFrame,
                 "Print the monotonic clock and the processor time used when the first frame is shown");
    app.add_option("--assets", o.assetRoot, std::string("Asset folder (default: ") + defaultAssetRoot() + ")")
        ->type_name("DIR");
    // The codes repeat the constants in ExitCode.h as text, so the two must change together.
    app.footer(
        "Exit codes: 0 the run ended (or --help was shown); 2 a bad option, file, save folder or scene\n"
        "data, named on one line of stderr; 1 an unexpected internal failure.");
}

// The conversions run in this order and the first bad value throws, so a command line with several
// mistakes reports one of them.
void applyTypedValues(const TypedValues& typed, EngineOptions& o) {
    if (!typed.frames.empty()) {
        o.frames = framesFrom(typed.frames);
    }
    if (!typed.fixedDt.empty()) {
        o.fixedDt = fixedDtFrom(typed.fixedDt);
    }
    if (!typed.seed.empty()) {
        o.seed = seedFrom(typed.seed);
    }
    if (!typed.maxFps.empty()) {
        o.maxFps = maxFpsFrom(typed.maxFps);
    }
    if (!typed.screen.empty()) {
        screenFrom(typed.screen, o);
    }
    if (!typed.safeArea.empty()) {
        o.safeArea = safeAreaFrom(typed.safeArea);
    }
    if (!typed.ads.empty()) {
        o.ads = adFillFrom(typed.ads);
    }
    if (!typed.clockOffset.empty()) {
        o.clockOffsetSeconds = clockOffsetFrom(typed.clockOffset);
    }
    if (!typed.shadows.empty()) {
        o.shadows = shadowsFrom(typed.shadows);
        // Records that the option was given, which the value alone cannot show when it equals the
        // default.
        o.shadowsChosen = true;
    }
    if (!typed.renderScale.empty()) {
        o.renderScale = renderScaleFrom(typed.renderScale);
    }
}

void checkCombination(const EngineOptions& o) {
    if (o.dumpStore) {
        // Dumping the store prints and exits without running frames, so the rules about frames and
        // windows do not apply.
        return;
    }
    // Without a window there is nothing to close, so the run would never end.
    if (o.headless && o.frames < 0) {
        throw StartupError("--headless needs --frames N: a run without a window cannot be quit");
    }
    // frames < 1 covers both -1, an open-ended run with no known last frame, and 0, a run that
    // draws none.
    if (!o.screenshot.empty() && (o.headless || o.frames < 1)) {
        throw StartupError("--screenshot needs a window and --frames N (1 or more): it saves the last frame");
    }
}

} // namespace

const char* defaultAssetRoot() {
    return TURF_DEFAULT_ASSETS;
}

std::optional<EngineOptions> parseEngineOptions(int argc, const char* const* argv) {
    CLI::App app{"Turf: capture the city's hoods, one fight at a time."};
    EngineOptions options;
    TypedValues typed;
    declareOptions(app, options, typed);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return std::nullopt;
    } catch (const CLI::ParseError& e) {
        throw StartupError(std::string(e.what()) + " (see --help)");
    }
    // Stays outside the try block: these steps throw StartupError with a finished message that
    // needs no rewording.
    applyTypedValues(typed, options);
    checkCombination(options);
    return options;
}

} // namespace turf
