// An animation controller file, loaded and then played on a small rig with every
// trigger pulled, as an Animator in a scene would.
#include "FuzzTarget.h"
#include "platform/animation/AnimationModule.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/ControllerLoadError.h"
#include "platform/base/Log.h"
#include "platform/scenefile/JsonFile.h"
#include "support/TestWorld.h"

// Both the parsing and the playing sit in one try block, so a JsonError or ControllerLoadError
// from either counts as a refusal; any other std::exception aborts through unexpected().
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    turf::log::setMuted(true);
    try {
        const nlohmann::json doc = turf::parseJson(turf::fuzz::text(data, size));
        auto controller = turf::AnimatorController::parse(doc, "fuzz.json");
        turf::test::TestWorld world({turf::registerAnimation});
        // The rig is the same for every input, so a finding can be replayed from the controller
        // file's bytes alone.
        turf::Scene& scene = world.load(nlohmann::json::parse(R"({"objects": [{"name": "Model",
            "components": [{"type": "Animator"}],
            "children": [{"name": "Hips", "children": [{"name": "ArmL"}, {"name": "Head"}]}]}]})"));
        auto* animator = scene.find("Model")->getComponent<turf::Animator>();
        animator->setController(controller);
        for (int frame = 0; frame < 8; ++frame) {
            // Guards the remainder below, which would divide by zero for a controller without
            // triggers. The frames take the triggers in turn: with three of them, the eight frames
            // pull 0, 1, 2, 0, 1, 2, 0, 1.
            if (!controller->triggers().empty()) {
                animator->setTrigger(
                    controller->triggers()[static_cast<std::size_t>(frame) % controller->triggers().size()]);
            }
            world.frame(0.1f);
            scene.system<turf::AnimationSystem>()->update(0.1f);
        }
    } catch (const turf::JsonError&) {
    } catch (const turf::ControllerLoadError&) {
    } catch (const std::exception& e) {
        turf::fuzz::unexpected(e);
    }
    return 0;
}
