/*
 * Builds UI objects in code, in layers: element() makes a child object with its rectangle, paint()
 * and write() put a graphic on an object that already exists, and label(), button() and
 * modalLayer() combine these. The makers return references into the scene, which owns the objects.
 * The two setters take a Ref instead, so a service can hold on to a label and still update it
 * after its object may have gone.
 */
#include "platform/ui/UiParts.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace turf::ui_parts {

GameObject& element(Transform& parent, const std::string& name, const Box& box) {
    GameObject& o = parent.gameObject().scene().createObject(name, &parent);
    auto& rect = o.addComponent<RectTransform>();
    rect.setAnchorMin(box.anchorMin);
    rect.setAnchorMax(box.anchorMax);
    rect.setPivot(box.pivot);
    rect.setSizeDelta(box.size);
    rect.setAnchoredPosition(box.position);
    return o;
}

Image& paint(GameObject& o, const Color& color, bool catchesPointers) {
    auto& image = o.addComponent<Image>();
    image.setColor(color);
    image.setRaycastTarget(catchesPointers);
    return image;
}

Text& write(GameObject& o, std::string value, int size, const Color& color, TextAlignment alignment) {
    auto& text = o.addComponent<Text>();
    text.setText(std::move(value));
    text.setFontSize(size);
    text.setColor(color);
    text.setAlignment(alignment);
    text.setRaycastTarget(false);
    return text;
}

Text& label(Transform& parent, const std::string& name, const Box& box, std::string value, int size,
            const Color& color, TextAlignment alignment) {
    return write(element(parent, name, box), std::move(value), size, color, alignment);
}

Button& button(Transform& parent, const std::string& name, const Box& box, const Color& color,
               std::string caption, int size, const Color& captionColor) {
    GameObject& o = element(parent, name, box);
    // The painted image is what a pointer hits; write() turns raycasts off for the caption, so the
    // text never stands in for it.
    paint(o, color, true);
    auto& pressable = o.addComponent<Button>();
    // The caption is a child object filling the button, which is where setCaption() later finds
    // it.
    label(o.transform(), name + "Label", kFill, std::move(caption), size, captionColor);
    return pressable;
}

void setText(const Ref<Text>& label, std::string value) {
    if (Text* text = label.get()) {
        text->setText(std::move(value));
    }
}

void setCaption(const Ref<Button>& pressable, std::string caption) {
    if (const Button* b = pressable.get()) {
        // Takes the first Text found, so a button given further texts has to keep its caption
        // ahead of them.
        if (Text* text = b->gameObject().getComponentInChildren<Text>(true)) {
            text->setText(std::move(caption));
        }
    }
}

GameObject& modalLayer(Transform& root, const std::string& name, const Color& backdrop) {
    GameObject& layer = element(root, name, kFill);
    paint(layer, backdrop, true);
    // Hidden last, once the layer is complete; the caller fills it and activates it when needed.
    layer.setActive(false);
    return layer;
}

} // namespace turf::ui_parts
