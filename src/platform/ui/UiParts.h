#pragma once
// Building blocks for UI made in code rather than scene data (the overlays of the
// platform's services): a rectangle in a parent, painted, written on, pressable.

#include <string>

#include "platform/math/MathUtil.h"
#include "platform/scene/Ref.h"
#include "platform/ui/TextAlignment.h"

namespace turf {

class Button;
class GameObject;
class Image;
class Text;
class Transform;

namespace ui_parts {

constexpr Color kWhite{1, 1, 1, 1};
// The engine's own panels (advertisements, the review dialog) share the HUD's dark card
// and its grey button.
constexpr Color kCard{0.11f, 0.13f, 0.16f, 0.96f};
constexpr Color kGrey{0.33f, 0.36f, 0.38f, 0.88f};

// Where a rectangle sits in its parent, as a RectTransform takes it.
struct Box {
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 size{0.0f};
    Vec2 position{0.0f};
    Vec2 pivot{0.5f};
};

constexpr Box kFill{{0, 0}, {1, 1}};

GameObject& element(Transform& parent, const std::string& name, const Box& box);
Image& paint(GameObject& o, const Color& color, bool catchesPointers = false);
Text& write(GameObject& o, std::string value, int size, const Color& color,
            TextAlignment alignment = TextAlignment::MiddleCenter);
Text& label(Transform& parent, const std::string& name, const Box& box, std::string value, int size,
            const Color& color, TextAlignment alignment = TextAlignment::MiddleCenter);
Button& button(Transform& parent, const std::string& name, const Box& box, const Color& color,
               std::string caption, int size, const Color& captionColor = kWhite);
// Rewrite a label, or the caption of a button made by button(); nothing when it is gone.
void setText(const Ref<Text>& label, std::string value);
void setCaption(const Ref<Button>& pressable, std::string caption);
// A full-screen layer that catches every pointer (nothing behind it can be pressed),
// hidden until shown.
GameObject& modalLayer(Transform& root, const std::string& name, const Color& backdrop);

} // namespace ui_parts
} // namespace turf
