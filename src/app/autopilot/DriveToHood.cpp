/*
 * Covers the long way to a hood by car, pressing the on-screen buttons instead of moving the car
 * itself. The player's seat decides the branch each frame: with a car in it the task drives,
 * without one it considers getting in, and a false there leaves the frame to the next task.
 * Getting in resets the path, the distance driven and the stuck check that driving then updates.
 * Driving turns the next corner into a bearing and the bearing into held pedals, until a stop is
 * decided.
 */
#include "app/autopilot/DriveToHood.h"

#include <cmath>
#include <string>

#include "app/autopilot/Hands.h"
#include "app/autopilot/Narration.h"
#include "app/autopilot/WalkToHood.h"
#include "game/player/PlayerMovement.h"
#include "game/territory/HoodBehaviour.h"
#include "game/vehicles/PlayerCar.h"
#include "game/vehicles/PlayerCarDetector.h"
#include "game/vehicles/PlayerUI_CarControls.h"
#include "game/vehicles/RavoltCarController.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace turf {

namespace {
// Each pedal has a finger of its own, so gas and steering can be held together.
constexpr int kGasFinger = Hands::kFirstHoldFinger;
constexpr int kLeftFinger = Hands::kFirstHoldFinger + 1;
constexpr int kRightFinger = Hands::kFirstHoldFinger + 2;
constexpr float kCruise = 30.0f;     // km/h on the straight
constexpr float kCornering = 15.0f;  // km/h while turning hard
constexpr float kStraightEnough = 6; // degrees off the path that need no steering

float flatDistance(Vec3 a, Vec3 b) {
    a.y = b.y = 0;
    return glm::distance(a, b);
}

// Degrees from the car's heading to `direction`, positive to the right.
float bearing(const Transform& car, const Vec3& direction) {
    Vec3 f = car.forward();
    Vec3 d = direction;
    f.y = d.y = 0;
    f = math::normalizedOrZero(f);
    d = math::normalizedOrZero(d);
    const float angle = math::unsignedAngle(f, d);
    // The sign of the cross product's y tells the side: heading +z with the direction along +x
    // gives y = 1 and so +90, a right turn.
    return glm::cross(f, d).y >= 0.0f ? angle : -angle;
}
} // namespace

bool DriveToHood::step(PilotFrame& frame) {
    if (frame.player == nullptr) {
        return false;
    }
    auto* seat = frame.player->getComponent<PlayerCar>();
    auto* controls = frame.player->getComponent<PlayerUI_CarControls>();
    if (seat == nullptr || controls == nullptr) {
        return false;
    }
    if (RavoltCarController* car = seat->CarController().get()) {
        return drive(frame, *controls, *car);
    }
    return getIn(frame, *controls);
}

bool DriveToHood::getIn(PilotFrame& frame, PlayerUI_CarControls& controls) {
    const Vec3 at = frame.player->transform().position();
    HoodBehaviour* hood = WalkToHood::pickHood(frame.hoods, at);
    auto* detector = frame.player->getComponent<PlayerCarDetector>();
    Button* enter = controls.carEnterButton.get();
    if (hood == nullptr || detector == nullptr || !detector->CarController() || enter == nullptr ||
        !enter->gameObject().activeInHierarchy()) {
        return false;
    }
    const float distance = flatDistance(hood->transform().position(), at);
    if (distance <= kWorthDriving) {
        return false;
    }
    frame.hands.releaseAll();
    frame.hands.tap(enter->gameObject());
    frame.narration.say("getting into the car: " + hood->gameObject().name() + " is " +
                        std::to_string(static_cast<int>(distance)) + " m away");
    // An empty path makes nextCorner plan at once. Distance and stuck check start from the car's
    // position, not the player's, so the steps to the car are not counted.
    path_.clear();
    driven_ = 0.0f;
    stopping_ = false;
    last_ = detector->CarController()->transform().position();
    progressMark_ = last_;
    progressTime_ = frame.now;
    return true;
}

bool DriveToHood::drive(PilotFrame& frame, PlayerUI_CarControls& controls, RavoltCarController& car) {
    const Transform& body = car.transform();
    const Vec3 at = body.position();
    driven_ += flatDistance(at, last_);
    last_ = at;
    HoodBehaviour* hood = WalkToHood::pickHood(frame.hoods, at);
    const float toHood = hood != nullptr ? flatDistance(hood->transform().position(), at) : 0.0f;
    // Stuck against something for three seconds: walk the rest.
    if (frame.now - progressTime_ > 3.0) {
        // Marks are compared about every three seconds, and less than a metre between them sets
        // the flag. The "or" keeps an earlier stop, which is cleared only in getIn.
        stopping_ = stopping_ || glm::distance(progressMark_, at) < 1.0f;
        progressMark_ = at;
        progressTime_ = frame.now;
    }
    if (hood == nullptr || toHood < kGetOutAt || stopping_) {
        // Latching the stop keeps a car that rolls back past kGetOutAt from being given gas again.
        stopping_ = true;
        pedals(frame, controls, false, 0.0f);
        const auto* rb = car.getComponent<Rigidbody>();
        // The way out is tapped once the car has nearly stopped; a car without a Rigidbody counts
        // as stopped.
        if (rb == nullptr || glm::length(rb->velocity()) < 0.5f) {
            if (Button* exit = controls.carExitButton.get();
                exit != nullptr && exit->gameObject().activeInHierarchy()) {
                frame.hands.tap(exit->gameObject());
                frame.narration.say(
                    "out of the car after " + std::to_string(static_cast<int>(driven_)) + " m of driving, " +
                    std::to_string(static_cast<int>(toHood)) + " m from " +
                    (hood != nullptr ? hood->gameObject().name() : std::string("the last hood")));
            }
        }
        return true;
    }
    frame.narration.say("driving to " + hood->gameObject().name());
    const Vec3 next = nextCorner(frame, at, hood->transform().position());
    const float turn = bearing(body, next - at);
    const float limit = std::fabs(turn) > 20.0f ? kCornering : kCruise;
    // At 30 degrees off, the limit is 15 km/h, so the gas is held at 12 and let go at 18. From 60
    // degrees on the car rolls without gas while it steers.
    pedals(frame, controls, std::fabs(car.carSpeed) < limit && std::fabs(turn) < 60.0f, turn);
    return true;
}

void DriveToHood::pedals(PilotFrame& frame, PlayerUI_CarControls& controls, bool gas, float turn) {
    auto press = [&](const Ref<GameObject>& button, int finger, bool held) {
        if (GameObject* b = button.get()) {
            frame.hands.hold(*b, finger, held);
        }
    };
    press(controls.ThrottleButton, kGasFinger, gas);
    press(controls.TurnLeftButton, kLeftFinger, turn < -kStraightEnough);
    press(controls.TurnRightButton, kRightFinger, turn > kStraightEnough);
}

Vec3 DriveToHood::nextCorner(PilotFrame& frame, const Vec3& at, const Vec3& goal) {
    NavigationWorld* navigation = NavigationWorld::find(frame.scene);
    if (navigation != nullptr && (path_.empty() || frame.now >= nextPlan_)) {
        path_ = navigation->findPath(at, goal).corners;
        // Corner 0 is passed over as the place the path starts from, unless it is the only one.
        corner_ = path_.size() > 1 ? 1 : 0;
        nextPlan_ = frame.now + 1.0;
    }
    // A car cuts corners: aim past the ones already close.
    while (corner_ + 1 < path_.size() && flatDistance(path_[corner_], at) < 5.0f) {
        // The last corner is not skipped. With corners 0, 3 and 12 m away, the index starts at 1,
        // moves to 2 and stays.
        ++corner_;
    }
    // With no navigation or an empty path the car steers straight at the hood.
    return corner_ < path_.size() ? path_[corner_] : goal;
}

} // namespace turf
