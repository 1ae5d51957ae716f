#include "app/Autopilot.h"

#include <algorithm>
#include <limits>

#include "game/combat/Health.h"
#include "game/npc/EnemyMovement.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerHealth_UI.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerUIController.h"
#include "game/territory/HoodBehaviour.h"
#include "game/territory/HoodsController.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/input/ScriptedInput.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/render/Camera.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"

namespace turf {

namespace {
constexpr float kReach = 1.5f;        // metres at which a punch lands
constexpr float kEngageRange = 14.0f; // enemies closer than this are fought
constexpr float kPunchEvery = 0.6f;   // seconds: about one swing of the attack animation
constexpr int kJoystickFinger = 0;
constexpr int kPunchFinger = 1;
constexpr int kMouse = -1; // the look area is dragged with the mouse

Vec3 flat(Vec3 v) {
    v.y = 0;
    return v;
}

UiRect screenRectOf(GameObject& o) {
    auto* rect = o.getComponent<RectTransform>();
    return rect != nullptr ? rect->screenRect() : UiRect{};
}
} // namespace

void Autopilot::say(const std::string& line) {
    if (line != lastLine_) {
        log::info("autopilot: " + line);
        lastLine_ = line;
    }
}

void Autopilot::down(int id, Vec2 p) {
    const float h = static_cast<float>(engine_->runtime().screen().height());
    engine_->scriptedInput().pointerDown(engine_->runtime().time().time(), id, p.x, h - p.y);
}
void Autopilot::move(int id, Vec2 p) {
    const float h = static_cast<float>(engine_->runtime().screen().height());
    engine_->scriptedInput().pointerMove(engine_->runtime().time().time(), id, p.x, h - p.y);
}
void Autopilot::up(int id, Vec2 p) {
    const float h = static_cast<float>(engine_->runtime().screen().height());
    engine_->scriptedInput().pointerUp(engine_->runtime().time().time(), id, p.x, h - p.y);
}

void Autopilot::tap(GameObject& button, int id) {
    const Vec2 c = screenRectOf(button).center();
    down(id, c);
    const float h = static_cast<float>(engine_->runtime().screen().height());
    engine_->scriptedInput().pointerUp(engine_->runtime().time().time() + 0.04, id, c.x, h - c.y);
}

void Autopilot::steer(const Vec3& worldDirection) {
    Scene* scene = engine_->activeScene();
    auto* player = scene->findObjectOfType<PlayerMovement>();
    Joystick* stick = player != nullptr ? player->playerJoystick.get() : nullptr;
    Camera* camera = Camera::main();
    if (stick == nullptr || camera == nullptr) {
        return;
    }
    const Vec3 forward = math::normalizedOrZero(flat(camera->transform().forward()));
    const Vec3 right(forward.z, 0, -forward.x);
    const Vec3 d = math::normalizedOrZero(flat(worldDirection));
    const Vec2 reading(glm::dot(d, right), glm::dot(d, forward));
    const UiRect area = screenRectOf(stick->gameObject());
    const Vec2 target = area.center() + reading * (0.45f * area.width);
    if (!joystick_.held) {
        down(kJoystickFinger, area.center());
        joystick_.held = true;
    }
    move(kJoystickFinger, target);
    joystick_.position = target;
}

void Autopilot::releaseJoystick() {
    if (joystick_.held) {
        up(kJoystickFinger, joystick_.position);
        joystick_.held = false;
    }
}

void Autopilot::turnViewTowards(const Vec3& worldDirection, float dt) {
    Camera* camera = Camera::main();
    Scene* scene = engine_->activeScene();
    GameObject* field = scene->find("TouchField");
    if (camera == nullptr || field == nullptr || dt <= 0) {
        return;
    }
    const Vec3 forward = math::normalizedOrZero(flat(camera->transform().forward()));
    const Vec3 want = math::normalizedOrZero(flat(worldDirection));
    // Signed yaw from the camera's heading to the wanted one; positive turns right.
    const float error =
        std::atan2(forward.z * want.x - forward.x * want.z, glm::dot(forward, want)) * math::kRad2Deg;
    if (std::abs(error) < 3.0f) {
        releaseLook();
        return;
    }
    const UiRect area = screenRectOf(*field);
    if (!look_.held) {
        look_.position = area.center();
        down(kMouse, look_.position);
        look_.held = true;
        return;
    }
    // The look turns sensitivity × pixels × dt degrees; ask for a fraction of the error.
    const float pixels = std::clamp(error * 0.3f / (2.5f * dt), -60.0f, 60.0f);
    look_.position.x += pixels;
    move(kMouse, look_.position);
    if (!area.contains(look_.position + Vec2(pixels * 2, 0))) {
        releaseLook();
    }
}

void Autopilot::releaseLook() {
    if (look_.held) {
        up(kMouse, look_.position);
        look_.held = false;
    }
}

HoodBehaviour* Autopilot::pickHood(Scene& scene, const Vec3& from) {
    auto* registry = scene.findObjectOfType<HoodsController>();
    if (registry == nullptr) {
        return nullptr;
    }
    HoodBehaviour* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& hood : registry->HoodsBehaviours()) {
        if (!hood || hood->IsCatch()) {
            continue;
        }
        const float d = glm::distance(flat(hood->transform().position()), flat(from));
        if (d < bestDistance) {
            bestDistance = d;
            best = hood.get();
        }
    }
    return best;
}

void Autopilot::beforeFrame() {
    Scene* scene = engine_->activeScene();
    PlayerMovement* player = scene != nullptr ? scene->findObjectOfType<PlayerMovement>() : nullptr;
    if (player == nullptr) {
        return;
    }
    if (handleDeath(*player)) {
        return;
    }
    if (fightNearestEnemy(*scene, *player)) {
        return;
    }
    walkToNextHood(*scene, *player);
}

bool Autopilot::handleDeath(PlayerMovement& player) {
    const double now = engine_->runtime().time().time();
    if (PlayerHealth* health = PlayerHealth::Instance.get(); health != nullptr && health->IsDead()) {
        releaseJoystick();
        releaseLook();
        if (deathSeen_ < 0) {
            deathSeen_ = now;
            say("died after " + std::to_string(punches_) + " punches; will press restart");
        }
        auto* ui = player.gameObject().getComponent<PlayerHealth_UI>();
        if (!restartPressed_ && now - deathSeen_ > 1.5 && ui != nullptr && ui->restartButton) {
            tap(ui->restartButton->gameObject(), kPunchFinger);
            restartPressed_ = true;
        }
        return true;
    }
    if (deathSeen_ >= 0) { // a new scene after the restart
        deathSeen_ = -1;
        restartPressed_ = false;
        joystick_ = {};
        look_ = {};
        path_.clear();
        say("restarted");
    }
    return false;
}

bool Autopilot::fightNearestEnemy(Scene& scene, PlayerMovement& player) {
    const Vec3 at = player.transform().position();
    EnemyMovement* enemy = nullptr;
    float enemyDistance = kEngageRange;
    for (EnemyMovement* e : scene.findObjectsOfType<EnemyMovement>()) {
        auto* h = e->gameObject().getComponent<Health>();
        if (h == nullptr || h->IsDead()) {
            continue;
        }
        const float d = glm::distance(flat(e->transform().position()), flat(at));
        if (d < enemyDistance) {
            enemyDistance = d;
            enemy = e;
        }
    }
    if (enemy == nullptr) {
        fighting_ = false;
        return false;
    }
    if (!fighting_) {
        say("fighting an enemy " + std::to_string(static_cast<int>(enemyDistance)) + " m away");
        fighting_ = true;
    }
    const Vec3 toEnemy = enemy->transform().position() - at;
    turnViewTowards(toEnemy, engine_->runtime().time().frameTime());
    if (enemyDistance > kReach) {
        steer(toEnemy);
        return true;
    }
    // Punches are refused while walking, and walking is seen a frame late: stand first.
    releaseJoystick();
    const double now = engine_->runtime().time().time();
    auto* ui = player.gameObject().getComponent<PlayerUIController>();
    if (now >= nextPunch_ && !player.IsMove() && ui != nullptr && ui->PunchButton) {
        tap(ui->PunchButton->gameObject(), kPunchFinger);
        ++punches_;
        nextPunch_ = now + kPunchEvery;
    }
    return true;
}

void Autopilot::walkToNextHood(Scene& scene, PlayerMovement& player) {
    const Vec3 at = player.transform().position();
    HoodBehaviour* hood = pickHood(scene, at);
    if (hood == nullptr) {
        releaseJoystick();
        releaseLook();
        say("every hood is captured");
        return;
    }
    const std::string name = hood->gameObject().name();
    if (!hood_.empty() && name != hood_) {
        ++captures_;
        say(hood_ + " captured (" + std::to_string(captures_) + " so far)");
    }
    const Vec3 centre = hood->transform().position();
    const float toCentre = glm::distance(flat(centre), flat(at));
    if (name != hood_) {
        hood_ = name;
        path_.clear();
        say("walking to " + name + ", " + std::to_string(static_cast<int>(toCentre)) + " m away");
    }
    if (toCentre < 3.0f || (hood->IsCatching() && toCentre < 10.0f)) {
        releaseJoystick();
        releaseLook();
        if (!waiting_) {
            say("in " + name + ", waiting for its enemies");
            waiting_ = true;
        }
        return;
    }
    waiting_ = false;
    const Vec3 next = nextCorner(scene, at, centre);
    turnViewTowards(next - at, engine_->runtime().time().frameTime());
    steer(next - at);
}

Vec3 Autopilot::nextCorner(Scene& scene, const Vec3& at, const Vec3& goal) {
    const double now = engine_->runtime().time().time();
    NavigationWorld* navigation = NavigationWorld::find(scene);
    if (navigation != nullptr && (path_.empty() || now >= nextPlan_)) {
        path_ = navigation->findPath(at, goal).corners;
        corner_ = path_.size() > 1 ? 1 : 0;
        nextPlan_ = now + 2.0;
    }
    while (corner_ + 1 < path_.size() && glm::distance(flat(path_[corner_]), flat(at)) < 0.8f) {
        ++corner_;
    }
    // Unstick: when hardly any ground was covered in three seconds, plan afresh.
    if (now - progressTime_ > 3.0) {
        if (glm::distance(progressMark_, at) < 0.5f) {
            path_.clear();
        }
        progressMark_ = at;
        progressTime_ = now;
    }
    return corner_ < path_.size() ? path_[corner_] : goal;
}

} // namespace turf
