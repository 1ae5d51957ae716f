/*
 * Registers what a scene needs to use the UI: component types with their named properties, a
 * system factory and a sprite loader. Each property pairs a scene-file key with a small function
 * that passes the parsed value to a setter, so the keys are part of the file format. Image,
 * RawImage and Text share their common properties through one helper. The lambdas capture nothing,
 * so they can be kept and run after this call has ended.
 */
#include "platform/ui/UiModule.h"

#include "platform/di/SceneSetup.h"
#include "platform/scene/Scene.h"
#include "platform/scenefile/AssetLibrary.h"
#include "platform/scenefile/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonShortcut.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EntryCall.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/PointerTrigger.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiCodecs.h"
#include "platform/ui/UiSystem.h"

namespace turf {

namespace {

// Adds the properties common to everything drawn. T must offer setColor() and setRaycastTarget();
// the `template` keyword is needed because the builder's type depends on T.
template <class T> void graphicFields(ComponentTypeBuilder<T>& b) {
    b.template property<Color>("color", [](T& g, const Color& c) {
         g.setColor(c);
     }).template property<bool>("raycastTarget", [](T& g, const bool& v) { g.setRaycastTarget(v); });
}

} // namespace

void registerUi(Registration& r) {
    // Renaming a key here breaks scene files that use it, while renaming the setter does not.
    r.registry.add<Canvas>("Canvas")
        .property<Vec2>("referenceResolution", [](Canvas& c, const Vec2& v) { c.setReferenceResolution(v); })
        .property<int>("sortingOrder", [](Canvas& c, const int& v) { c.setSortingOrder(v); });

    // Each property is passed on by itself, with no check that combines several, such as anchorMin
    // against anchorMax.
    r.registry.add<RectTransform>("RectTransform")
        .property<Vec2>("anchorMin", [](RectTransform& t, const Vec2& v) { t.setAnchorMin(v); })
        .property<Vec2>("anchorMax", [](RectTransform& t, const Vec2& v) { t.setAnchorMax(v); })
        .property<Vec2>("pivot", [](RectTransform& t, const Vec2& v) { t.setPivot(v); })
        .property<Vec2>("sizeDelta", [](RectTransform& t, const Vec2& v) { t.setSizeDelta(v); })
        .property<Vec2>("anchoredPosition",
                        [](RectTransform& t, const Vec2& v) { t.setAnchoredPosition(v); });

    // The builder is kept in a variable because graphicFields() takes it by non-const reference
    // and the rest of the chain continues on it.
    auto image = r.registry.add<Image>("Image");
    graphicFields(image);
    image
        .property<std::shared_ptr<const Sprite>>(
            "sprite", [](Image& i, const std::shared_ptr<const Sprite>& s) { i.setSprite(s); })
        .property<Image::Type>("imageType", [](Image& i, const Image::Type& t) { i.setType(t); })
        .property<Image::FillMethod>("fillMethod",
                                     [](Image& i, const Image::FillMethod& m) { i.setFillMethod(m); })
        .property<int>("fillOrigin", [](Image& i, const int& v) { i.setFillOrigin(v); })
        .property<bool>("fillClockwise", [](Image& i, const bool& v) { i.setFillClockwise(v); })
        .property<float>("fillAmount", [](Image& i, const float& v) { i.setFillAmount(v); });

    // Takes a render texture where Image takes a sprite. The uv rectangle is one Vec4: lower
    // corner first, then extent, as the mesh builder reads it.
    auto raw = r.registry.add<RawImage>("RawImage");
    graphicFields(raw);
    raw.property<std::shared_ptr<const RenderTexture>>(
           "texture", [](RawImage& i, const std::shared_ptr<const RenderTexture>& t) { i.setTexture(t); })
        .property<Vec4>("uvRect", [](RawImage& i, const Vec4& v) { i.setUvRect(v); });

    // The alignment is written as a name such as "upper-left", not a number, and an unknown name
    // is reported while parsing.
    auto text = r.registry.add<Text>("Text");
    graphicFields(text);
    text.property<std::string>("text", [](Text& t, const std::string& v) { t.setText(v); })
        .property<int>("fontSize", [](Text& t, const int& v) { t.setFontSize(v); })
        .property<TextAlignment>("alignment", [](Text& t, const TextAlignment& a) { t.setAlignment(a); })
        .property<bool>("wrap", [](Text& t, const bool& v) { t.setWrap(v); })
        .property<float>("lineSpacing", [](Text& t, const float& v) { t.setLineSpacing(v); });

    // onClick takes a whole list, so one button can carry several calls, handed to the setter
    // together.
    r.registry.add<Button>("Button")
        .property<bool>("interactable", [](Button& b, const bool& v) { b.setInteractable(v); })
        .property<std::vector<EntryCall>>(
            "onClick", [](Button& b, const std::vector<EntryCall>& c) { b.setClickCalls(c); })
        .property<Color>("normalColor", [](Button& b, const Color& c) { b.setNormalColor(c); })
        .property<Color>("pressedColor", [](Button& b, const Color& c) { b.setPressedColor(c); })
        .property<Color>("disabledColor", [](Button& b, const Color& c) { b.setDisabledColor(c); });

    // Press and release have separate lists of the same call type, so either can be given without
    // the other.
    r.registry.add<PointerTrigger>("PointerTrigger")
        .property<std::vector<EntryCall>>(
            "onPointerDown", [](PointerTrigger& t, const std::vector<EntryCall>& c) { t.setDownCalls(c); })
        .property<std::vector<EntryCall>>(
            "onPointerUp", [](PointerTrigger& t, const std::vector<EntryCall>& c) { t.setUpCalls(c); });

    // Keys are plain strings here and are not checked at this point. The prompt is a reference to
    // a Text component rather than a string.
    r.registry.add<ButtonShortcut>("ButtonShortcut")
        .property<std::vector<std::string>>(
            "keys", [](ButtonShortcut& s, const std::vector<std::string>& k) { s.setKeys(k); })
        .property<bool>("whilePaused", [](ButtonShortcut& s, const bool& v) { s.setWhilePaused(v); })
        .property<Ref<Text>>("prompt", [](ButtonShortcut& s, const Ref<Text>& t) { s.setPrompt(t); });
    // The handle is another element's RectTransform, given by reference; range and dead zone are
    // passed on unchecked.
    r.registry.add<Joystick>("Joystick")
        .property<Ref<RectTransform>>("handle",
                                      [](Joystick& j, const Ref<RectTransform>& h) { j.setHandle(h); })
        .property<float>("handleRange", [](Joystick& j, const float& v) { j.setHandleRange(v); })
        .property<float>("deadZone", [](Joystick& j, const float& v) { j.setDeadZone(v); });

    // The scene definition is ignored, so the system is added whether or not the scene contains
    // any UI. The scene is passed on to the system's constructor.
    r.setup.addSystemFactory([](Scene& scene, const SceneDef&) { scene.addSystem<UiSystem>(scene); });

    // A sprite loader set earlier is kept, so code that wants its own must set it before this
    // runs.
    if (!r.assets.hasLoader<Sprite>()) {
        // loadFile() yields a pointer to a const sprite while the loader has to return a non-const
        // one. The cast only satisfies that type: the sprite property above takes it as const
        // again.
        r.assets.setLoader<Sprite>(
            [](const std::string& path) { return std::const_pointer_cast<Sprite>(Sprite::loadFile(path)); });
    }
}

} // namespace turf
