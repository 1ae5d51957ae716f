// The Sandbox scene run headless by the turf executable, as a player would drive it:
// scripted presses on the HUD and the sound the run renders.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SandboxSupport.h"

namespace turf::apptest {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr double kFrame = 1.0 / 60.0;

struct Press {
    double time;
    int pointer;
    float x, y; // top-left pixels
};

std::string pointerLine(double t, const char* kind, int id, float x, float y) {
    std::ostringstream s;
    s << R"({"t": )" << t << R"(, "kind": ")" << kind << R"(", "id": )" << id << R"(, "x": )" << x
      << R"(, "y": )" << y << "}";
    return s.str();
}

// A press and release 0.1 s later at the same place, for each tap.
std::string taps(const std::vector<Press>& presses) {
    std::string out;
    for (const Press& p : presses) {
        out += pointerLine(p.time, "pointer-down", p.pointer, p.x, p.y) + "\n";
        out += pointerLine(p.time + 0.1, "pointer-up", p.pointer, p.x, p.y) + "\n";
    }
    return out;
}

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path) << text;
}

RunResult runSandbox(const TempDir& dir, int frames, const std::string& extra) {
    const std::string cmd = shellQuoted(paths().turf) + " --headless --scene Sandbox --assets " +
                            shellQuoted(paths().assets) + " --frames " + std::to_string(frames) +
                            " --fixed-dt " + std::to_string(kFrame) + " --screen " + std::to_string(kWidth) +
                            "x" + std::to_string(kHeight) + " --data-dir " + shellQuoted(dir.file("data")) +
                            " " + extra;
    return runCommand(cmd);
}

std::vector<std::string> matches(const std::string& text, const std::regex& pattern) {
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator();
         ++it) {
        out.push_back(it->str());
    }
    return out;
}

TEST(SandboxInput, TapsOnTheButtonAreCountedInItsLabel) {
    const SandboxScene scene;
    const PixelRect button = scene.rectOf("ClickButton", kWidth, kHeight);
    TempDir dir;
    // Mouse and touch taps on the button (one near its corner), with a tap just beside
    // it, on the 3D view, in between.
    const std::vector<Press> presses = {
        {0.5, -1, button.centerX(), button.centerY()},
        {0.9, 0, button.left - 30, button.centerY()},
        {1.3, 0, button.left + 8, button.top + 8},
        {1.7, -1, button.centerX() + 5, button.centerY() + 3},
    };
    writeFile(dir.file("taps.jsonl"), taps(presses));
    const RunResult run = runSandbox(dir, 150, "--input " + shellQuoted(dir.file("taps.jsonl")));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<std::string> counts = matches(run.output, std::regex("Clicks: [0-9]+"));
    EXPECT_EQ(counts, (std::vector<std::string>{"Clicks: 1", "Clicks: 2", "Clicks: 3"})) << run.output;
    EXPECT_EQ(run.output.find("warning"), std::string::npos) << run.output;
}

TEST(SandboxInput, ADragOverTheTouchAreaShowsItsLength) {
    const SandboxScene scene;
    const PixelRect area = scene.rectOf("TouchArea", kWidth, kHeight);
    TempDir dir;
    const float x = area.centerX(), y = area.centerY();
    // 60 + 60 px to the right, then 80 px up: 200 px of travel, ending 144 px away.
    std::string script = pointerLine(0.5, "pointer-down", 0, x, y) + "\n" +
                         pointerLine(0.6, "pointer-move", 0, x + 60, y) + "\n" +
                         pointerLine(0.7, "pointer-move", 0, x + 120, y) + "\n" +
                         pointerLine(0.8, "pointer-move", 0, x + 120, y - 80) + "\n" +
                         pointerLine(0.9, "pointer-up", 0, x + 120, y - 80) + "\n";
    // A press outside the area leaves it alone.
    script += taps({{1.2, 0, area.left - 40, area.bottom + 20}});
    writeFile(dir.file("drag.jsonl"), script);
    const RunResult run = runSandbox(dir, 120, "--input " + shellQuoted(dir.file("drag.jsonl")));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(matches(run.output, std::regex("Drag: [0-9]+ px")), std::vector<std::string>{"Drag: 200 px"})
        << run.output;
}

// 16-bit PCM samples of a WAV file, channels interleaved.
struct Wav {
    int rate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;
};

Wav readWav(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Wav wav;
    const auto u32 = [&](std::size_t at) {
        std::uint32_t v = 0;
        std::memcpy(&v, bytes.data() + at, 4);
        return v;
    };
    const auto u16 = [&](std::size_t at) {
        std::uint16_t v = 0;
        std::memcpy(&v, bytes.data() + at, 2);
        return v;
    };
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        return wav;
    }
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::size_t size = u32(at + 4);
        if (id == "fmt ") {
            wav.channels = u16(at + 10);
            wav.rate = static_cast<int>(u32(at + 12));
            EXPECT_EQ(u16(at + 22), 16) << "bits per sample";
        } else if (id == "data") {
            const std::size_t n = std::min(size, bytes.size() - at - 8) / 2;
            wav.samples.resize(n);
            std::memcpy(wav.samples.data(), bytes.data() + at + 8, n * 2);
        }
        at += 8 + size + (size & 1);
    }
    return wav;
}

// Root mean square, 0..1, of the frames between two times (seconds); `other` is
// subtracted sample by sample when given.
double rms(const Wav& wav, double from, double to, const Wav* other = nullptr) {
    const auto first = static_cast<std::size_t>(from * wav.rate) * static_cast<std::size_t>(wav.channels);
    auto last = static_cast<std::size_t>(to * wav.rate) * static_cast<std::size_t>(wav.channels);
    last = std::min(last, wav.samples.size());
    if (other != nullptr) {
        last = std::min(last, other->samples.size());
    }
    double sum = 0;
    for (std::size_t i = first; i < last; ++i) {
        const double v = wav.samples[i] - (other != nullptr ? other->samples[i] : 0);
        sum += v * v;
    }
    return last > first ? std::sqrt(sum / static_cast<double>(last - first)) / 32768.0 : 0.0;
}

TEST(SandboxAudio, TheCityHumsFromTheStartAndATapClicks) {
    const SandboxScene scene;
    const PixelRect button = scene.rectOf("ClickButton", kWidth, kHeight);
    TempDir dir;
    constexpr int kFrames = 450; // 7.5 s: past the end of the 6 s ambient clip
    constexpr double kTap = 2.0;
    writeFile(dir.file("tap.jsonl"), taps({{kTap, 0, button.centerX(), button.centerY()}}));

    const RunResult quiet = runSandbox(dir, kFrames, "--audio-out " + shellQuoted(dir.file("quiet.wav")));
    ASSERT_EQ(quiet.exitCode, 0) << quiet.output;
    const RunResult tapped = runSandbox(dir, kFrames,
                                        "--audio-out " + shellQuoted(dir.file("tapped.wav")) + " --input " +
                                            shellQuoted(dir.file("tap.jsonl")));
    ASSERT_EQ(tapped.exitCode, 0) << tapped.output;
    EXPECT_NE(tapped.output.find("Clicks: 1"), std::string::npos) << tapped.output;

    const Wav a = readWav(dir.file("quiet.wav"));
    const Wav b = readWav(dir.file("tapped.wav"));
    ASSERT_GT(a.rate, 0);
    ASSERT_GT(a.channels, 0);
    const double seconds = static_cast<double>(a.samples.size()) / a.channels / a.rate;
    EXPECT_NEAR(seconds, kFrames * kFrame, 0.05);
    ASSERT_EQ(a.samples.size(), b.samples.size());

    // The looping ambience: heard in the first quarter second and still after its first pass.
    EXPECT_GT(rms(a, 0.0, 0.25), 0.005);
    EXPECT_GT(rms(a, 6.5, 7.4), 0.005);
    // The tap changes nothing before it, and adds the click just after the release.
    EXPECT_EQ(rms(b, 0.0, kTap, &a), 0.0);
    EXPECT_GT(rms(b, kTap, kTap + 0.3, &a), 0.01);
    EXPECT_EQ(rms(b, kTap + 0.5, seconds, &a), 0.0);
}

} // namespace
} // namespace turf::apptest
