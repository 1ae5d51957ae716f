#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Component.h"

namespace turf {

class Image;
class Sprite;

// Cycles the cross-promotion pictures on this object's image, one every two seconds. With
// no pictures (or no image) it shows nothing and leaves the image as it is.
class CrossShow : public Behaviour {
public:
    std::vector<std::shared_ptr<const Sprite>> _promos; // scene data
    float showSeconds = 2;

    void onCreate() override;
    void onUpdate() override;

    int PromosCount() const { return _promosCount; }

private:
    Ref<Image> _image;
    int _promosCount = 0;
    float _timer = 0;
};

} // namespace turf
