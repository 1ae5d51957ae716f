#pragma once
// The city itself for the player's tests: "Play" loaded headless with its first frame
// run, and pointer events given in bottom-left pixels as the UI reports them.

#include <string>

#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "platform/ui/RectTransform.h"
#include "support/GameWorld.h"

namespace turf::test {

class PlayFixture : public ::testing::Test {
protected:
    void SetUp() override {
        log::setMuted(true);
        load();
    }
    void TearDown() override { log::setMuted(false); }
    void load() {
        game.loadFile(std::string(TURF_TEST_ASSETS) + "/scenes/Play.json");
        game.frame();
    }

    Vec2 centreOf(const std::string& name) {
        return game.object(name).getComponent<RectTransform>()->screenRect().center();
    }
    // Pointer events in the top-left pixels that the window and scripted input use.
    void pointer(InputEvent::Kind kind, int id, Vec2 bottomLeft) {
        InputEvent e;
        e.kind = kind;
        e.pointerId = id;
        e.x = bottomLeft.x;
        e.y = static_cast<float>(game.world.runtime.screen().height()) - bottomLeft.y;
        game.input.push(e);
    }
    void press(int id, Vec2 at) { pointer(InputEvent::Kind::PointerDown, id, at); }
    void drag(int id, Vec2 to) { pointer(InputEvent::Kind::PointerMove, id, to); }
    void lift(int id, Vec2 at) { pointer(InputEvent::Kind::PointerUp, id, at); }
    void tap(int id, const std::string& button) {
        press(id, centreOf(button));
        game.frame();
        lift(id, centreOf(button));
        game.frame();
    }

    GameWorld game;
};

} // namespace turf::test
