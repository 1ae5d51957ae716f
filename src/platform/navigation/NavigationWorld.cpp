#include "platform/navigation/NavigationWorld.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include "platform/base/Log.h"
#include "platform/navigation/AgentSlots.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshBuilder.h"
#include "platform/navigation/NavMeshCache.h"
#include "platform/navigation/StaticGeometry.h"
#include "platform/navigation/detail/NavMeshImpl.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace turf {
namespace {

// The crowd keeps routes of fewer than 256 polygons; longer ones are cut and extended
// on the way.
constexpr int kCorridorPolys = 250;
// Polygons left on a cut route when the next stretch is planned.
constexpr int kExtendAhead = 8;
// Agents aim this far inside their stopping distance, so that they come to rest within
// it (callers test "within reach" against the stopping distance itself).
constexpr float kArrivalTolerance = 0.05f;
// Below this, a re-sent target counts as the same one (agents re-send every frame).
constexpr float kSameTarget = 1e-4f;
// A transform further than this from where the agent put it was moved by someone else
// (a teleport); smaller nudges, such as a physics step settling a body, are overridden.
constexpr float kMovedElsewhere = 0.05f;
// Braking never drops below this speed, so that an agent arrives in finite time.
constexpr float kCreepSpeed = 0.3f;
// Slower than this the agent keeps its heading instead of turning to follow jitter.
constexpr float kTurnMinSpeed = 0.05f;
// The crowd starts with this many places and doubles when they are all taken, up to
// settings.navigation.maxAgents: each crowd step walks every place it has, taken or not,
// so a scene of ten agents should not pay for the room of a thousand.
constexpr int kFirstCrowdPlaces = 64;

Vec3 up(float v) {
    return {0.0f, v, 0.0f};
}

float yawOf(const Vec3& v) {
    return std::atan2(v.x, v.z) * math::kRad2Deg;
}

// The crowd's avoidance presets: a small crowd steers with the fine one, a dense crowd
// (NavigationSettings::denseCrowdFrom) with the coarse one.
constexpr unsigned char kFineAvoidance = 0;
constexpr unsigned char kCoarseAvoidance = 1;

// Seven directions on two rings, refined `depth` times around the best sample so far.
dtObstacleAvoidanceParams avoidanceParams(unsigned char depth) {
    dtObstacleAvoidanceParams avoidance{};
    avoidance.velBias = 0.5f;
    avoidance.weightDesVel = 2.0f;
    avoidance.weightCurVel = 0.75f;
    avoidance.weightSide = 0.75f;
    avoidance.weightToi = 2.5f;
    avoidance.horizTime = 2.5f;
    avoidance.gridSize = 33;
    avoidance.adaptiveDivs = 7;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = depth;
    return avoidance;
}

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

struct NavigationWorld::Crowd {
    struct Deleter {
        void operator()(dtCrowd* c) const { dtFreeCrowd(c); }
    };
    std::unique_ptr<dtCrowd, Deleter> crowd;
    int places = 0; // the agents it has room for
    AgentSlots slots;
    std::vector<dtPolyRef> route = std::vector<dtPolyRef>(nav::kMaxRoutePolys);

    dtCrowdAgent* agent(NavAgentHandle h) const {
        return slots.isCurrent(h) ? crowd->getEditableAgent(h.index) : nullptr;
    }
};

NavigationWorld::NavigationWorld(Scene& scene, NavigationSettings settings)
    : scene_(&scene), settings_(settings) {}

NavigationWorld::~NavigationWorld() {
    for (NavMeshAgent* agent : agents_) {
        agent->world_ = nullptr;
        agent->agent_ = {};
    }
}

NavigationWorld& NavigationWorld::of(const Scene& scene) {
    return scene.requireSystem<NavigationWorld>("navigation world");
}

NavigationWorld& NavigationWorld::of(const Component& component) {
    return of(component.scene());
}

NavigationWorld* NavigationWorld::find(const Scene& scene) {
    return scene.system<NavigationWorld>();
}

void NavigationWorld::build() {
    std::vector<Vec3> vertices;
    std::vector<int> triangles;
    collectStaticGeometry(*scene_, vertices, triangles);
    const std::optional<std::filesystem::path> file = NavMeshCache::fileFor(scene_->source());
    if (!file) {
        build(vertices, triangles);
        return;
    }
    const NavMeshCache cache(*file, NavMeshCache::keyOf(vertices, triangles, settings_));
    const auto start = std::chrono::steady_clock::now();
    if (std::unique_ptr<NavMesh> kept = cache.read(settings_)) {
        lastBuildMs_ = millisecondsSince(start);
        log::info("navigation: the mesh of " + scene_->name() + " read from " + file->string() + " in " +
                  std::to_string(static_cast<int>(std::lround(lastBuildMs_))) + " ms");
        installMesh(std::move(kept));
        return;
    }
    build(vertices, triangles);
    if (!mesh_) {
        return;
    }
    log::info("navigation: built the mesh of " + scene_->name() + " in " +
              std::to_string(static_cast<int>(std::lround(lastBuildMs_))) + " ms (" +
              std::to_string(mesh_->tileCount()) + " tiles)");
    std::string error;
    if (!cache.write(*mesh_, error)) {
        log::warning("navigation: cannot keep the mesh in " + file->string() + " (" + error +
                     "); it is built at every load");
    }
}

void NavigationWorld::build(const std::vector<Vec3>& vertices, const std::vector<int>& triangles) {
    const auto start = std::chrono::steady_clock::now();
    std::unique_ptr<NavMesh> mesh = NavMeshBuilder(settings_).build(vertices, triangles);
    lastBuildMs_ = millisecondsSince(start);
    installMesh(std::move(mesh));
}

void NavigationWorld::installMesh(std::unique_ptr<NavMesh> mesh) {
    // Agents keep what they were heading for and plan it again on the new mesh.
    for (NavMeshAgent* agent : agents_) {
        if (agent->hasPath_) {
            agent->wantsDestination_ = true;
        }
        agent->agent_ = {};
        agent->hasPath_ = agent->arrived_ = agent->truncated_ = agent->holding_ = false;
        agent->velocity_ = Vec3(0.0f);
        agent->remaining_ = 0.0f;
    }
    crowd_.reset(); // before the mesh it points into
    mesh_ = std::move(mesh);
    if (!mesh_) {
        return;
    }
    crowd_ = makeCrowd(std::min(settings_.maxAgents, kFirstCrowdPlaces));
    if (!crowd_) {
        log::warning("navigation: cannot set up the crowd");
        return;
    }
    const std::vector<NavMeshAgent*> agents = agents_;
    for (NavMeshAgent* agent : agents) {
        place(*agent, agent->transform().position() - up(agent->baseOffset));
    }
}

std::unique_ptr<NavigationWorld::Crowd> NavigationWorld::makeCrowd(int places) const {
    auto crowd = std::make_unique<Crowd>();
    crowd->crowd.reset(dtAllocCrowd());
    const float maxRadius = std::max(settings_.agentRadius, 0.5f) * 2.0f;
    if (!crowd->crowd || !crowd->crowd->init(places, maxRadius, mesh_->impl().mesh.get())) {
        return nullptr;
    }
    crowd->places = places;
    const dtObstacleAvoidanceParams fine = avoidanceParams(5);
    const dtObstacleAvoidanceParams coarse = avoidanceParams(2);
    crowd->crowd->setObstacleAvoidanceParams(kFineAvoidance, &fine);
    crowd->crowd->setObstacleAvoidanceParams(kCoarseAvoidance, &coarse);
    return crowd;
}

namespace {

// Everything of an agent's crowd state that the next crowd step does not work out again.
void carryOver(const dtCrowdAgent& from, dtCrowdAgent& to, dtNavMeshQuery& query,
               const dtQueryFilter& filter) {
    to.corridor.reset(from.corridor.getFirstPoly(), from.corridor.getPos());
    if (from.corridor.getPathCount() > 0) {
        to.corridor.setCorridor(from.corridor.getTarget(), from.corridor.getPath(),
                                from.corridor.getPathCount());
    }
    to.state = from.state;
    to.partial = from.partial;
    to.topologyOptTime = from.topologyOptTime;
    to.desiredSpeed = from.desiredSpeed;
    dtVcopy(to.npos, from.npos);
    dtVcopy(to.disp, from.disp);
    dtVcopy(to.dvel, from.dvel);
    dtVcopy(to.nvel, from.nvel);
    dtVcopy(to.vel, from.vel);
    to.targetState = from.targetState;
    to.targetRef = from.targetRef;
    dtVcopy(to.targetPos, from.targetPos);
    to.targetPathqRef = DT_PATHQ_INVALID; // routes are planned outside the crowd's queue
    to.targetReplan = from.targetReplan;
    to.targetReplanTime = from.targetReplanTime;
    // The walls it steers along, gathered around the same point as before.
    const float* center = from.boundary.getCenter();
    if (center[0] != FLT_MAX && to.corridor.getFirstPoly() != 0) {
        to.boundary.update(to.corridor.getFirstPoly(), center, from.params.collisionQueryRange, &query,
                           &filter);
    }
}

} // namespace

bool NavigationWorld::growCrowd() {
    const int places = std::min(settings_.maxAgents, crowd_->places * 2);
    if (places <= crowd_->places || crowd_->slots.held() != crowd_->places) {
        return false;
    }
    std::unique_ptr<Crowd> bigger = makeCrowd(places);
    if (!bigger) {
        return false;
    }
    // Every place is taken, so adding the agents in place order gives each the same
    // place in the bigger crowd, and the agents' handles stay good.
    for (int i = 0; i < crowd_->places; ++i) {
        const dtCrowdAgent& agent = *crowd_->crowd->getAgent(i);
        if (!agent.active || bigger->crowd->addAgent(agent.npos, &agent.params) != i) {
            return false;
        }
        carryOver(agent, *bigger->crowd->getEditableAgent(i), *mesh_->impl().query,
                  *bigger->crowd->getFilter(agent.params.queryFilterType));
    }
    bigger->slots = std::move(crowd_->slots);
    crowd_ = std::move(bigger);
    return true;
}

std::optional<Vec3> NavigationWorld::samplePosition(const Vec3& point, float maxDistance) const {
    return mesh_ ? mesh_->samplePosition(point, maxDistance) : std::nullopt;
}

std::optional<Vec3> NavigationWorld::reachablePointNear(const Vec3& from, const Vec3& point,
                                                        float maxDistance) const {
    return mesh_ ? mesh_->reachablePointNear(from, point, maxDistance) : std::nullopt;
}

NavMeshPath NavigationWorld::findPath(const Vec3& from, const Vec3& to) const {
    return mesh_ ? mesh_->findPath(from, to) : NavMeshPath{};
}

NavMeshAgent* NavigationWorld::agentAt(NavAgentHandle handle) const {
    return crowd_ ? crowd_->slots.owner(handle) : nullptr;
}

// --- agents joining and leaving -------------------------------------------------------

void NavigationWorld::attach(NavMeshAgent& agent) {
    agents_.push_back(&agent);
    agent.world_ = this;
    place(agent, agent.transform().position() - up(agent.baseOffset));
}

void NavigationWorld::detach(NavMeshAgent& agent) {
    unplace(agent);
    std::erase(agents_, &agent);
    agent.world_ = nullptr;
    agent.hasPath_ = agent.arrived_ = agent.truncated_ = agent.holding_ = agent.wantsDestination_ = false;
    agent.remaining_ = 0.0f;
}

namespace {

dtCrowdAgentParams crowdParams(const NavMeshAgent& agent, float maxSpeed, bool walking, bool finalStretch,
                               bool denseCrowd) {
    dtCrowdAgentParams p{};
    p.radius = agent.radius;
    p.height = agent.height;
    p.maxAcceleration = agent.acceleration;
    p.maxSpeed = maxSpeed;
    p.collisionQueryRange = agent.radius * 12.0f;
    p.pathOptimizationRange = agent.radius * 30.0f;
    // A standing agent plans no velocity at all, so that it stays exactly still while
    // the others steer around it.
    p.updateFlags = 0;
    if (walking) {
        p.updateFlags =
            DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_SEPARATION | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
        // Avoidance keeps agents off the mesh's edges, so on the last stretch it would
        // never let one reach a destination that lies on an edge (the nearest point to a
        // target off the mesh). Overlaps are still pushed apart.
        if (!finalStretch) {
            p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
        }
    }
    p.obstacleAvoidanceType = denseCrowd ? kCoarseAvoidance : kFineAvoidance;
    p.queryFilterType = 0;
    p.separationWeight = 2.0f;
    p.userData = nullptr;
    return p;
}

} // namespace

bool NavigationWorld::place(NavMeshAgent& agent, const Vec3& position) {
    if (!crowd_) {
        return false;
    }
    if (crowd_->slots.held() >= settings_.maxAgents ||
        (crowd_->slots.held() >= crowd_->places && !growCrowd())) {
        warnCrowdFull(agent); // and no search of the mesh or the crowd for a place
        return false;
    }
    const float reach = std::max({settings_.agentHeight, agent.height, 1.0f});
    const std::optional<Vec3> onMesh = mesh_->samplePosition(position, reach);
    if (!onMesh) {
        if (!agent.placeWarned_) {
            log::warning("navigation: agent '" + agent.gameObject().name() +
                         "' is not near the navigation mesh");
            agent.placeWarned_ = true;
        }
        return false;
    }
    float p[3];
    nav::toDetour(*onMesh, p);
    const dtCrowdAgentParams params = crowdParams(agent, agent.speed, false, false, false);
    const int index = crowd_->crowd->addAgent(p, &params);
    if (index < 0) {
        warnCrowdFull(agent);
        return false;
    }
    agent.agent_ = crowd_->slots.acquire(index, agent);
    agent.placeWarned_ = false;
    agent.hasPath_ = agent.arrived_ = agent.truncated_ = agent.holding_ = false;
    agent.velocity_ = Vec3(0.0f);
    agent.remaining_ = 0.0f;
    agent.transform().setPosition(*onMesh + up(agent.baseOffset));
    agent.written_ = agent.transform().position();
    if (agent.wantsDestination_) {
        plan(agent, agent.goal_);
    }
    return true;
}

void NavigationWorld::warnCrowdFull(const NavMeshAgent& agent) {
    if (!crowdFullWarned_) {
        log::warning("navigation: the crowd is full (" + std::to_string(settings_.maxAgents) +
                     " agents, settings.navigation.maxAgents); '" + agent.gameObject().name() +
                     "' and any more wait until a place frees");
        crowdFullWarned_ = true;
    }
}

void NavigationWorld::unplace(NavMeshAgent& agent) {
    if (crowd_ && crowd_->slots.isCurrent(agent.agent_)) {
        crowd_->crowd->removeAgent(agent.agent_.index);
        crowd_->slots.release(agent.agent_);
    }
    agent.agent_ = {};
    agent.velocity_ = Vec3(0.0f);
}

// --- routes ---------------------------------------------------------------------------

bool NavigationWorld::requestDestination(NavMeshAgent& agent, const Vec3& target) {
    if (!crowd_ || !crowd_->slots.isCurrent(agent.agent_)) {
        agent.goal_ = agent.destination_ = target;
        agent.wantsDestination_ = true;
        return false;
    }
    return plan(agent, target);
}

bool NavigationWorld::plan(NavMeshAgent& agent, const Vec3& target) {
    dtCrowdAgent* ag = crowd_ ? crowd_->agent(agent.agent_) : nullptr;
    if (ag == nullptr) {
        return false;
    }
    const NavMesh::Impl& mesh = mesh_->impl();
    Vec3 end;
    const dtPolyRef endRef = mesh.nearestAnywhere(target, end);
    if (endRef == 0) {
        return false;
    }
    agent.wantsDestination_ = false;
    if (agent.hasPath_ && glm::distance(end, agent.goal_) <= kSameTarget) {
        return true;
    }
    // A target that moved within the polygon the route ends in (a chased character
    // shuffling about) only moves the end of the route.
    if (agent.hasPath_ && !agent.arrived_ && !agent.truncated_ && !agent.holding_ &&
        ag->targetState == DT_CROWDAGENT_TARGET_VALID && ag->targetRef == endRef &&
        ag->corridor.getLastPoly() == endRef) {
        float e[3];
        nav::toDetour(end, e);
        ag->corridor.moveTargetPosition(e, mesh.query.get(), &mesh.filter);
        if (dtVdistSqr(ag->corridor.getTarget(), e) <= kSameTarget * kSameTarget &&
            ag->corridor.getLastPoly() == endRef) {
            dtVcopy(ag->targetPos, ag->corridor.getTarget());
            agent.goal_ = agent.destination_ = end;
            agent.remaining_ = measureRemaining(agent);
            return true;
        }
    }

    Vec3 reached;
    bool partial = false;
    const Vec3 start = nav::fromDetour(ag->npos);
    int count = mesh.route(ag->corridor.getFirstPoly(), start, endRef, end, crowd_->route.data(),
                           nav::kMaxRoutePolys, reached, partial);
    if (count == 0) {
        stand(agent);
        agent.hasPath_ = false;
        agent.remaining_ = 0.0f;
        return false;
    }
    agent.truncated_ = count > kCorridorPolys;
    float corridorEnd[3];
    nav::toDetour(reached, corridorEnd);
    if (agent.truncated_) {
        count = kCorridorPolys;
        float r[3];
        nav::toDetour(reached, r);
        mesh.query->closestPointOnPoly(crowd_->route[static_cast<std::size_t>(count - 1)], r, corridorEnd,
                                       nullptr);
    }
    // The route is planned here in one go and handed to the crowd as if its own search
    // had found it; the crowd then only follows it and steers. Its own search starts
    // with a short greedy probe, and agents that re-send their target every frame would
    // only ever follow that probe, straight into the nearest wall.
    ag->corridor.setCorridor(corridorEnd, crowd_->route.data(), count);
    ag->boundary.reset();
    ag->partial = partial;
    ag->targetRef = crowd_->route[static_cast<std::size_t>(count - 1)];
    dtVcopy(ag->targetPos, corridorEnd);
    ag->targetPathqRef = DT_PATHQ_INVALID;
    ag->targetReplan = false;
    ag->targetReplanTime = 0.0f;
    ag->targetState = DT_CROWDAGENT_TARGET_VALID;

    agent.goal_ = end;
    agent.destination_ = reached;
    agent.hasPath_ = true;
    agent.arrived_ = false;
    agent.remaining_ = measureRemaining(agent);
    if (!agent.truncated_ && agent.remaining_ <= std::max(agent.stoppingDistance, kArrivalTolerance)) {
        agent.arrived_ = true;
        stand(agent);
    }
    return true;
}

void NavigationWorld::stand(NavMeshAgent& agent) {
    dtCrowdAgent* ag = crowd_ ? crowd_->agent(agent.agent_) : nullptr;
    if (ag == nullptr) {
        return;
    }
    // The corridor stays, so the rest of the route can still be measured.
    crowd_->crowd->resetMoveTarget(agent.agent_.index);
    dtVset(ag->vel, 0, 0, 0);
    dtVset(ag->nvel, 0, 0, 0);
    dtVset(ag->dvel, 0, 0, 0);
    agent.velocity_ = Vec3(0.0f);
}

void NavigationWorld::resetPath(NavMeshAgent& agent) {
    agent.hasPath_ = agent.arrived_ = agent.truncated_ = agent.wantsDestination_ = false;
    agent.remaining_ = 0.0f;
    if (crowd_ && crowd_->slots.isCurrent(agent.agent_)) {
        crowd_->crowd->resetMoveTarget(agent.agent_.index);
    }
}

bool NavigationWorld::warp(NavMeshAgent& agent, const Vec3& position) {
    agent.hasPath_ = agent.arrived_ = agent.truncated_ = agent.wantsDestination_ = false;
    agent.remaining_ = 0.0f;
    unplace(agent);
    agent.transform().setPosition(position);
    agent.written_ = agent.transform().position();
    return place(agent, position - up(agent.baseOffset));
}

float NavigationWorld::measureRemaining(const NavMeshAgent& agent) const {
    const dtCrowdAgent* ag = crowd_ ? crowd_->agent(agent.agent_) : nullptr;
    if (ag == nullptr || !agent.hasPath_ || ag->corridor.getPathCount() == 0) {
        return 0.0f;
    }
    constexpr int kMaxCorners = 32;
    std::array<float, kMaxCorners * 3> verts{};
    std::array<unsigned char, kMaxCorners> flags{};
    std::array<dtPolyRef, kMaxCorners> refs{};
    int n = 0;
    const NavMesh::Impl& mesh = mesh_->impl();
    mesh.query->findStraightPath(ag->npos, ag->corridor.getTarget(), ag->corridor.getPath(),
                                 ag->corridor.getPathCount(), verts.data(), flags.data(), refs.data(), &n,
                                 kMaxCorners, 0);
    float total = 0.0f;
    const float* previous = ag->npos;
    for (int i = 0; i < n; ++i) {
        const float* corner = &verts[static_cast<std::size_t>(i) * 3];
        total += dtVdist(previous, corner);
        previous = corner;
    }
    if (n == kMaxCorners && !(flags[n - 1] & DT_STRAIGHTPATH_END)) {
        total += dtVdist(previous, ag->corridor.getTarget()); // the rest, as the crow flies
    }
    if (agent.truncated_) {
        total += glm::distance(nav::fromDetour(ag->corridor.getTarget()), agent.destination_);
    }
    return total;
}

// --- the frame ------------------------------------------------------------------------

void NavigationWorld::update(float deltaTime) {
    if (!(deltaTime > 0.0f) || !crowd_) {
        return;
    }
    // A copy, in case an agent joins or leaves while the frame is stepped; kept from
    // frame to frame so that it is not allocated again.
    stepping_.assign(agents_.begin(), agents_.end());
    for (NavMeshAgent* agent : stepping_) {
        prepare(*agent);
    }
    crowd_->crowd->update(deltaTime, nullptr);
    for (NavMeshAgent* agent : stepping_) {
        finish(*agent, deltaTime);
    }
}

void NavigationWorld::prepare(NavMeshAgent& agent) {
    if (!crowd_->slots.isCurrent(agent.agent_)) {
        place(agent, agent.transform().position() - up(agent.baseOffset));
        return;
    }
    // Someone else moved the object (a teleport, a spawn pose): the agent follows and
    // plans its route again from there.
    if (glm::distance(agent.transform().position(), agent.written_) > kMovedElsewhere) {
        agent.wantsDestination_ = agent.wantsDestination_ || agent.hasPath_;
        const Vec3 position = agent.transform().position();
        unplace(agent);
        if (!place(agent, position - up(agent.baseOffset))) {
            return;
        }
    }
    dtCrowdAgent* ag = crowd_->agent(agent.agent_);
    if (ag == nullptr) {
        return;
    }

    if (agent.isStopped && !agent.holding_) {
        agent.holding_ = true;
    }
    if (agent.holding_) {
        if (agent.isStopped) {
            if (ag->targetState != DT_CROWDAGENT_TARGET_NONE || dtVlenSqr(ag->vel) > 0.0f) {
                stand(agent);
            }
        } else {
            agent.holding_ = false;
            if (agent.hasPath_ && !agent.arrived_) {
                agent.hasPath_ = false; // plan again from where it stands
                plan(agent, agent.goal_);
            }
        }
    }
    if (agent.arrived_ && !agent.holding_) {
        // Pushed well away from its stop by other agents: walk back.
        agent.remaining_ = measureRemaining(agent);
        if (agent.remaining_ > agent.stoppingDistance + std::max(agent.radius, kArrivalTolerance)) {
            agent.hasPath_ = false;
            plan(agent, agent.goal_);
        }
    }
    if (agent.truncated_ && !agent.holding_ && ag->corridor.getPathCount() < kExtendAhead) {
        agent.hasPath_ = false;
        plan(agent, agent.goal_);
    }

    const bool walking = agent.hasPath_ && !agent.arrived_ && !agent.holding_;
    float maxSpeed = agent.speed;
    if (walking && !agent.truncated_) {
        // Brake so as to come to rest at the stopping distance.
        const float left =
            std::max(agent.remaining_ - std::max(agent.stoppingDistance - kArrivalTolerance, 0.0f), 0.0f);
        const float braking = std::sqrt(2.0f * std::max(agent.acceleration, 0.0f) * left);
        maxSpeed = std::min(agent.speed, std::max(braking, kCreepSpeed));
        // The crowd slows agents within two radii of the route's end by itself; undo
        // that so that the braking above decides.
        if (ag->ncorners > 0 && (ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END)) {
            const float toEnd = dtVdist2D(ag->npos, &ag->cornerVerts[(ag->ncorners - 1) * 3]);
            const float scale = std::clamp(toEnd / (2.0f * std::max(agent.radius, 0.01f)), 0.1f, 1.0f);
            maxSpeed /= scale;
        }
    }
    const bool finalStretch = !agent.truncated_ && agent.remaining_ < agent.radius * 2.0f;
    const dtCrowdAgentParams params =
        crowdParams(agent, maxSpeed, walking, finalStretch, crowd_->slots.held() >= settings_.denseCrowdFrom);
    crowd_->crowd->updateAgentParameters(agent.agent_.index, &params);
}

void NavigationWorld::finish(NavMeshAgent& agent, float deltaTime) {
    dtCrowdAgent* ag = crowd_->agent(agent.agent_);
    if (ag == nullptr) {
        agent.velocity_ = Vec3(0.0f);
        return;
    }
    if (agent.hasPath_) {
        agent.remaining_ = measureRemaining(agent);
        if (!agent.arrived_ && !agent.truncated_ && !agent.holding_ &&
            agent.remaining_ <= std::max(agent.stoppingDistance, kArrivalTolerance)) {
            agent.arrived_ = true;
            stand(agent);
        }
    }
    const bool standing = agent.arrived_ || agent.holding_;
    agent.velocity_ = standing ? Vec3(0.0f) : nav::fromDetour(ag->vel);

    Transform& transform = agent.transform();
    transform.setPosition(nav::fromDetour(ag->npos) + up(agent.baseOffset));
    agent.written_ = transform.position();

    const Vec3 heading{agent.velocity_.x, 0.0f, agent.velocity_.z};
    if (glm::length(heading) > kTurnMinSpeed && agent.angularSpeed > 0.0f) {
        const Vec3 forward = transform.forward();
        float turn = yawOf(heading) - yawOf({forward.x, 0.0f, forward.z});
        turn = std::remainder(turn, 360.0f);
        const float maxTurn = agent.angularSpeed * deltaTime;
        turn = std::clamp(turn, -maxTurn, maxTurn);
        transform.setRotation(math::angleAxis(turn, math::kUp) * transform.rotation());
    }
}

} // namespace turf
