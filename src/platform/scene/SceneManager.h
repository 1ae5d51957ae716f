#pragma once

#include <string>

namespace turf {

class Scene;

// Scene loading by name or build index. A requested load happens at the end of the
// current frame, after the deletion flush, so the frame that asked finishes first.
class SceneManager {
public:
    virtual ~SceneManager() = default;
    virtual void loadScene(const std::string& nameOrPath) = 0;
    virtual void loadScene(int buildIndex) = 0;
    virtual void reloadActiveScene() = 0;
    virtual Scene* activeScene() = 0;
    virtual std::string activeSceneName() const = 0;
    // The active scene's index in the build list, -1 for scenes outside it.
    virtual int activeSceneBuildIndex() const = 0;
    // Whether `name` is one of the scenes in the build list.
    virtual bool isBuildScene(const std::string& name) const = 0;
    virtual void quit() = 0;
};

} // namespace turf
