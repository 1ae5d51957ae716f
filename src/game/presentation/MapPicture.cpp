/*
 * Compares the watched transforms and the camera's size with those stored in the previous frame,
 * and enables the camera only on a difference.
 */
#include "game/presentation/MapPicture.h"

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace turf {

void MapPicture::onLateUpdate() {
    Camera* camera = miniMapCamera.get();
    if (camera == nullptr) {
        return;
    }
    // Called on its own line, before the zoom test, so the snapshot is refreshed during a zoom
    // too; skipping it would report an old move later.
    const bool changed = WatchedChanged();
    const float size = camera->orthographicSize();
    const bool zoomed = size != _drawnSize;
    _drawnSize = size;
    camera->setEnabled(changed || zoomed);
}

bool MapPicture::WatchedChanged() {
    const bool first = _seen.size() != watched.size();
    _seen.resize(watched.size());
    bool changed = first;
    for (std::size_t i = 0; i < watched.size(); ++i) {
        const Transform* t = watched[i].get();
        // A missing object counts as hidden at the origin.
        const Seen now = t != nullptr ? Seen{t->position(), t->gameObject().activeInHierarchy()} : Seen{};
        changed = changed || now != _seen[i];
        _seen[i] = now;
    }
    return changed;
}

} // namespace turf
