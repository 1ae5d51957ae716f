// A scripted input file (`--input FILE`), loaded and replayed into the input.
#include <sstream>
#include <string>

#include "FuzzTarget.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/input/ScriptedInputError.h"
#include "platform/scene/Screen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream file{std::string(turf::fuzz::text(data, size))};
    try {
        turf::ScriptedInput script = turf::ScriptedInput::parse(file, "fuzz.jsonl");
        turf::Screen screen;
        screen.setSize(1280, 720);
        turf::Input input(screen);
        // At most 20 passes, t = 0 to 9.5, so an event with a huge time cannot keep the loop
        // going; it ends sooner once the script is empty.
        for (double t = 0; t < 10 && !script.empty(); t += 0.5) {
            script.pump(t, input);
            input.beginFrame();
        }
    } catch (const turf::ScriptedInputError&) {
    } catch (const std::exception& e) {
        // ScriptedInputError is the one refusal accepted, whether it comes from parse or from
        // pump.
        turf::fuzz::unexpected(e);
    }
    return 0;
}
