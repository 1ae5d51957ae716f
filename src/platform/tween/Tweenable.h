#pragma once
// What fade and fill tweens drive. UI images implement both.

namespace turf {

class Fadable {
public:
    virtual ~Fadable() = default;
    virtual float alpha() const = 0;
    virtual void setAlpha(float alpha) = 0; // 0–1
};

class Fillable {
public:
    virtual ~Fillable() = default;
    virtual float fillAmount() const = 0;
    virtual void setFillAmount(float amount) = 0; // clamped to 0–1 by the implementer
};

} // namespace turf
