#pragma once
// A UI picture: a sprite (or a plain rectangle of its colour when it has none) tinted
// by its colour and alpha. A filled image shows only the fillAmount part of itself,
// growing from one edge (horizontal, vertical) or sweeping around its centre (radial);
// tweens drive its alpha (Fadable) and its fill amount (Fillable).

#include <memory>

#include "platform/tween/Tweenable.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace turf {

class Image final : public Graphic, public Fillable {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial };

    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }

    Type type() const { return type_; }
    void setType(Type t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod m) { fillMethod_ = m; }
    // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    // Radial: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(int origin) { fillOrigin_ = origin; }
    // Radial fills sweep clockwise unless this is false.
    bool fillClockwise() const { return fillClockwise_; }
    void setFillClockwise(bool v) { fillClockwise_ = v; }

    // 0–1; values outside are clamped when set.
    float fillAmount() const override { return fillAmount_; }
    void setFillAmount(float amount) override;

private:
    std::shared_ptr<const Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float fillAmount_ = 1.0f;
};

} // namespace turf
