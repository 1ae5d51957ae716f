#include "platform/engine/WindowFrontEnd.h"

#include <stdexcept>

namespace turf {

struct WindowFrontEnd::Impl {};

WindowFrontEnd::WindowFrontEnd(Runtime&, Input&, const EngineOptions&) {
    throw std::runtime_error("this build has no window yet; run with --headless");
}
WindowFrontEnd::~WindowFrontEnd() = default;
void WindowFrontEnd::pollEvents(bool&) {}
void WindowFrontEnd::draw(Scene&) {}
void WindowFrontEnd::saveScreenshot(const std::string&) {}

} // namespace turf
