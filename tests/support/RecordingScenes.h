#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/scene/SceneManager.h"

namespace turf::test {

// A scene manager that loads nothing and records what the game asked of it: the names
// loaded in `loads`, and every request in order in `calls` ("name Play", "index 1",
// "reload", "quit"). The active scene reads as "Play", build index 1.
class RecordingScenes final : public SceneManager {
public:
    void loadScene(const std::string& name) override {
        loads.push_back(name);
        calls.push_back("name " + name);
    }
    void loadScene(int index) override { calls.push_back("index " + std::to_string(index)); }
    void reloadActiveScene() override { calls.push_back("reload"); }
    Scene* activeScene() override { return nullptr; }
    std::string activeSceneName() const override { return "Play"; }
    int activeSceneBuildIndex() const override { return 1; }
    bool isBuildScene(const std::string& name) const override {
        return buildScenes.empty() || buildScenes.count(name) > 0;
    }
    void quit() override {
        if (onQuit) {
            onQuit();
        }
        calls.push_back("quit");
    }

    // The names isBuildScene accepts; empty accepts every name.
    std::set<std::string> buildScenes;
    // Runs when the game asks to quit, to look at what it left behind at that moment.
    std::function<void()> onQuit;
    std::vector<std::string> loads;
    std::vector<std::string> calls;
};

} // namespace turf::test
