/*
 * Takes components through their life: attach, create, enable, start, per-frame passes, disable,
 * destroy. A new component is created at once, or when the outermost creation batch ends, and then
 * waits in pendingStart_ for update() to start it. setLive() flips the live flag and
 * refreshRunning() turns it into membership of the run lists, so the frame passes visit live,
 * started components. Destroy requests queue until flushDestroyed(), which runs the handlers
 * before it frees memory. The start and destroy queues hold Refs, so an entry whose target is
 * already gone reads as empty.
 */
#include "platform/scene/Scene.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>
#include <utility>

#include "platform/scene/Runtime.h"

namespace turf {

namespace {
// Removes the `count` entries `doomed` accepts. Objects destroyed soon after they were
// made are the newest, so the search starts from the back and stops at the oldest one.
template <class T, class Doomed> void eraseNewest(std::vector<T>& list, std::size_t count, Doomed doomed) {
    auto first = list.end();
    // `count` must be the exact number of matches, since a larger one sends the search to the
    // front. With 1000 entries and the last two doomed, the other 998 are neither tested nor
    // moved.
    for (std::size_t found = 0; found < count && first != list.begin();) {
        --first;
        if (doomed(*first)) {
            ++found;
        }
    }
    list.erase(std::remove_if(first, list.end(), doomed), list.end());
}
} // namespace

Scene::Scene(Runtime& runtime, std::string name) : runtime_(&runtime), name_(std::move(name)) {}

Scene::~Scene() {
    // Set before any handler runs: from here destroy() ignores requests and refreshRunning()
    // neither queues starts nor adds to the run lists.
    tearingDown_ = true;
    // Disable everything first, then destroy: onDestroy handlers may still read neighbours.
    for (const auto& o : objects_) {
        o->destroyPending_ = true;
    }
    for (const auto& o : objects_) {
        for (const auto& c : o->components_) {
            if (c->live_) {
                c->live_ = false;
                c->onDisable();
            }
        }
    }
    for (const auto& o : objects_) {
        for (const auto& c : o->components_) {
            if (c->created_) {
                c->onDestroy();
            }
        }
    }
    // Drops the stored callables while the objects they may point to still exist.
    scheduled_.clear();
    // The clear below frees objects one at a time, so the links between transforms are cut first
    // and none is left pointing at a freed neighbour.
    for (const auto& o : objects_) {
        o->transform_->parent_ = nullptr;
        o->transform_->children_.clear();
    }
    objects_.clear();
    components_.clear();
    // Systems outlive all objects and go from the back, so a later one never outlives an earlier
    // one.
    while (!systems_.empty()) {
        systems_.pop_back();
    }
}

GameObject& Scene::createObject(std::string name, Transform* parent) {
    // The constructor attaches the transform, so componentAttached() runs for it before the object
    // is in objects_.
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& object = *owned;
    objects_.push_back(std::move(owned));
    if (parent != nullptr) {
        object.transform().setParent(parent, false);
    }
    return object;
}

void Scene::missingSystem(std::string_view what) const {
    throw std::logic_error("scene '" + name_ + "' has no " + std::string(what));
}

void Scene::componentAttached(Component& component) {
    component.order_ = nextOrder_++;
    components_.push_back(&component);
    // Inside a batch neither the injector nor onCreate() runs yet; endCreationBatch() hands the
    // collected components to its callback and then creates them.
    if (batchDepth_ > 0) {
        batch_.push_back(&component);
        return;
    }
    if (injector_) {
        injector_(component);
    }
    createComponent(component);
}

void Scene::createComponent(Component& component) {
    if (component.created_ || component.object_->destroyPending_) {
        return;
    }
    // Set before onCreate(), so an activation change inside the handler can already switch the
    // component live. The live_ test below then keeps onEnable() from running a second time.
    component.created_ = true;
    component.onCreate();
    if (!component.live_ && component.enabled_ && component.object_->activeInHierarchy() &&
        !component.object_->destroyPending_) {
        setLive(component, true);
    }
}

void Scene::setLive(Component& component, bool live) {
    // Flag and run lists are settled before the handler, so a handler that switches the component
    // again starts from current state.
    component.live_ = live;
    refreshRunning(component);
    if (live) {
        component.onEnable();
    } else {
        component.onDisable();
    }
}

void Scene::refreshRunning(Component& c) {
    // awaitingStart_ keeps a component that is switched off and on before its start from being
    // queued twice. One that has already started skips the queue and goes straight back into the
    // run lists.
    if (c.live_ && c.created_ && !c.started_ && !c.awaitingStart_ && !tearingDown_) {
        c.awaitingStart_ = true;
        pendingStart_.emplace_back(&c);
    }
    setRunning(c, c.live_ && c.started_ && !tearingDown_);
}

void Scene::setRunning(Component& c, bool run) {
    // This test keeps a component in each list at most once, as RunList requires. The run key must
    // stay the same while running_ is true, because remove() finds the entry by that key alone.
    if (run == c.running_) {
        return;
    }
    c.running_ = run;
    const auto apply = [&c, run](RunList& list, std::uint8_t moment) {
        if ((c.moments_ & moment) == 0) {
            return;
        }
        if (run) {
            list.add(c, c.runKey());
        } else {
            list.remove(c.runKey());
        }
    };
    apply(updates_, kOnUpdate);
    apply(fixedUpdates_, kOnFixedUpdate);
    apply(lateUpdates_, kOnLateUpdate);
}

void Scene::beginCreationBatch() {
    // Batches nest, and the outermost one notes the first order number that its components can
    // get.
    if (batchDepth_++ == 0) {
        batchFrom_ = nextOrder_;
    }
}

void Scene::endCreationBatch(const std::function<void(const std::vector<Component*>&)>& beforeCreate) {
    // An end without a begin is ignored, and an inner end only counts down: depth 2 becomes 1 and
    // returns, depth 1 becomes 0 and goes on.
    if (batchDepth_ == 0 || --batchDepth_ > 0) {
        return;
    }
    // Refs are taken before the callback runs, so a component destroyed by it or by an earlier
    // creation step is skipped.
    std::vector<Ref<Component>> batch;
    batch.reserve(batch_.size());
    for (Component* c : batch_) {
        batch.emplace_back(c);
    }
    // Emptied before any callback, so a batch opened inside one collects into a fresh list.
    std::vector<Component*> raw = std::move(batch_);
    batch_.clear();
    if (beforeCreate) {
        beforeCreate(raw);
    }
    runCreationSteps(batch, batchFrom_);
}

void Scene::runCreationSteps(const std::vector<Ref<Component>>& batch, std::uint64_t from) {
    // A step may spawn objects of its own: that batch runs its steps (and releases its
    // discards) inside this one, and this one's window comes back afterwards.
    struct Window {
        std::uint64_t& slot;
        std::uint64_t outer;
        // A destructor restores the outer window even when a handler throws.
        ~Window() { slot = outer; }
    } window{creatingFrom_, std::exchange(creatingFrom_, from)};
    // Discards below this index belong to an enclosing batch. With two already waiting, this batch
    // releases from index 2 on and leaves those two alone.
    const std::size_t firstDiscard = discarded_.size();
    for (const Ref<Component>& c : batch) {
        if (Component* live = c.get()) {
            createComponent(*live);
        }
    }
    releaseDiscarded(firstDiscard);
}

void Scene::releaseDiscarded(std::size_t from) {
    // Copied out and cut back before destroying, because onDestroy() handlers may discard more
    // objects and grow the list. An object already freed with its parent's tree reads as null
    // below.
    std::vector<Ref<GameObject>> released(discarded_.begin() + static_cast<std::ptrdiff_t>(from),
                                          discarded_.end());
    discarded_.resize(from);
    for (const Ref<GameObject>& ref : released) {
        if (GameObject* o = ref.get()) {
            destroyNow(*o);
        }
    }
}

void Scene::discard(GameObject& object) {
    // The transform is the first component attached, so its order number dates the object. With a
    // window from 40, an object numbered 42 is released when the batch ends, while one numbered 37
    // takes the ordinary destroy queue.
    if (creatingFrom_ == 0 || object.transform_->order_ < creatingFrom_ || object.destroyPending_ ||
        tearingDown_) {
        destroy(object);
        return;
    }
    // Marked at once, so the creation steps still to come skip its components.
    markForDestroy(object);
    discarded_.emplace_back(&object);
}

void Scene::runStarts() {
    // Starting may create objects whose own starts then run in the same pass.
    for (std::size_t guard = 0; guard < 64 && !pendingStart_.empty(); ++guard) {
        // At most 64 rounds run per call, so starts that keep creating new starts cannot hang the
        // frame; the rest stay pending for the next update().
        std::vector<Component*> round;
        round.reserve(pendingStart_.size());
        for (const Ref<Component>& ref : pendingStart_) {
            if (Component* c = ref.get()) {
                // Cleared here so that a component skipped below for being off can be queued again
                // by refreshRunning() once it is live.
                c->awaitingStart_ = false;
                round.push_back(c);
            }
        }
        pendingStart_.clear();
        // Components switched on in tree order still start in creation order.
        const auto byOrder = [](const Component* a, const Component* b) {
            return a->order_ < b->order_;
        };
        if (!std::is_sorted(round.begin(), round.end(), byOrder)) {
            std::sort(round.begin(), round.end(), byOrder);
        }
        bool progressed = false;
        for (Component* c : round) {
            if (c->started_ || !c->live_) {
                continue; // one that is switched on again later comes back
            }
            // Marked and listed before onStart(), so a handler that switches its own component off
            // takes it out of the lists again, and one that stays on gets onUpdate() in the same
            // frame.
            c->started_ = true;
            refreshRunning(*c);
            progressed = true;
            c->onStart();
        }
        if (!progressed) {
            break;
        }
    }
}

namespace {
// For the rare application broadcasts; the frame's own passes use the scene's lists.
template <class Fn> void forEachListening(const std::vector<Component*>& components, Fn fn) {
    std::vector<Ref<Component>> snapshot;
    for (Component* c : components) {
        if ((c->callMoments() & kOnApplicationEvents) != 0) {
            snapshot.emplace_back(c);
        }
    }
    for (const Ref<Component>& ref : snapshot) {
        // Checked at its turn, since an earlier handler may have destroyed or stopped this one.
        if (Component* c = ref.get(); c != nullptr && c->isRunning()) {
            fn(*c);
        }
    }
}
} // namespace

void Scene::fixedUpdate() {
    fixedUpdates_.forEach([](Component& c) { c.onFixedUpdate(); });
}

void Scene::update() {
    // Components enter the run lists only by starting, so onStart() comes before the first call of
    // any pass.
    runStarts();
    updates_.forEach([](Component& c) { c.onUpdate(); });
}

void Scene::lateUpdate() {
    lateUpdates_.forEach([](Component& c) { c.onLateUpdate(); });
}

void Scene::runDeferred(float deltaTime) {
    clock_ += deltaTime;
    // Actions may schedule or cancel while this runs. The copy keeps the iteration valid, and
    // entries added now are first looked at in the next call.
    const std::vector<std::shared_ptr<Scheduled>> snapshot = scheduled_;
    for (const auto& s : snapshot) {
        if (s->cancelled) {
            continue;
        }
        if (HandleTable::instance().resolve(s->owner) == nullptr) {
            s->cancelled = true;
            continue;
        }
        // A conditional entry is polled once per call and fires a single time; its due time plays
        // no part.
        if (s->condition) {
            if (s->condition()) {
                s->cancelled = true;
                s->action();
            }
            continue;
        }
        // The small margin absorbs rounding in the summed clock, so a timer due at 1.0 fires at
        // 0.9999999995 instead of a frame later.
        if (s->due > clock_ + 1e-9) {
            continue;
        }
        if (s->repeatRate > 0) {
            // Counted from the due time, not the clock, so repeats do not drift. At most one fires
            // per call: with rate 0.5, due 1.0 and clock 2.0, the action runs once and due becomes
            // 1.5, leaving the next to the following call.
            s->due += s->repeatRate;
        } else {
            // Marked before the action, so isScheduled() no longer counts this entry inside it and
            // the action may schedule the same name again.
            s->cancelled = true;
        }
        s->action();
    }
    std::erase_if(scheduled_, [](const auto& s) { return s->cancelled; });
}

void Scene::schedule(Component& owner, std::string name, float delay, float repeatRate,
                     std::function<void()> action) {
    auto s = std::make_shared<Scheduled>();
    s->owner = owner.handle();
    s->name = std::move(name);
    // A negative delay counts as zero and comes due at the next runDeferred().
    s->due = clock_ + std::max(0.0f, delay);
    s->repeatRate = repeatRate;
    s->action = std::move(action);
    scheduled_.push_back(std::move(s));
}

// The entry has no name, so cancelScheduled() passes over it; it ends when its condition holds or
// its owner is gone.
void Scene::scheduleWhen(Component& owner, std::function<bool()> condition, std::function<void()> action) {
    auto s = std::make_shared<Scheduled>();
    s->owner = owner.handle();
    s->condition = std::move(condition);
    s->action = std::move(action);
    scheduled_.push_back(std::move(s));
}

// A null name cancels all named entries of the owner. They are only marked here and erased by
// runDeferred(), so an action may call this during that loop.
void Scene::cancelScheduled(const Component& owner, const std::string* name) {
    for (auto& s : scheduled_) {
        if (s->owner == owner.handle() && !s->name.empty() && (name == nullptr || s->name == *name)) {
            s->cancelled = true;
        }
    }
}

bool Scene::isScheduled(const Component& owner, const std::string& name) const {
    return std::any_of(scheduled_.begin(), scheduled_.end(), [&](const auto& s) {
        return !s->cancelled && s->owner == owner.handle() && s->name == name;
    });
}

void Scene::destroy(GameObject& object) {
    if (object.destroyPending_ || tearingDown_) {
        return;
    }
    // Only queued: the object stays active and can be found until flushDestroyed(). A second
    // request is harmless, as its Ref is empty by then.
    destroyQueue_.emplace_back(&object);
}

void Scene::destroy(Component& component) {
    // An object cannot exist without its transform, so destroying that means destroying the whole
    // object.
    if (dynamic_cast<Transform*>(&component) != nullptr) {
        destroy(component.gameObject());
        return;
    }
    componentDestroyQueue_.emplace_back(&component);
}

void Scene::markForDestroy(GameObject& object) {
    // The flag stops createComponent() and refreshLiveState() from bringing components to life and
    // hides the object from find().
    object.destroyPending_ = true;
    for (Transform* child : object.transform().children()) {
        markForDestroy(child->gameObject());
    }
}

void Scene::flushDestroyed() {
    // Components first.
    auto componentQueue = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (const Ref<Component>& ref : componentQueue) {
        Component* c = ref.get();
        if (c == nullptr) {
            continue;
        }
        GameObject& owner = c->gameObject();
        if (c->live_) {
            setLive(*c, false);
        }
        if (c->created_) {
            c->onDestroy();
        }
        // The plain pointer leaves the scene's list before the owner frees the component.
        std::erase(components_, c);
        std::erase_if(owner.components_, [c](const auto& p) { return p.get() == c; });
    }

    // Left over only when a creation step threw before its batch could release them.
    releaseDiscarded(0);
    auto queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (const Ref<GameObject>& ref : queue) {
        GameObject* o = ref.get();
        if (o == nullptr || o->destroyPending_) {
            continue;
        }
        markForDestroy(*o);
        destroyNow(*o);
    }
}

void Scene::detachTree(GameObject& object) {
    object.transform().detachFromParent();
}

// Works in whole-tree phases: all components are disabled, then all get onDestroy(), and only then
// is the tree detached and freed. Handlers can therefore still reach parents, children and sibling
// components.
void Scene::destroyNow(GameObject& root) {
    std::vector<GameObject*> tree;
    std::function<void(GameObject&)> collect = [&](GameObject& o) {
        tree.push_back(&o);
        for (Transform* child : o.transform().children()) {
            collect(child->gameObject());
        }
    };
    collect(root);
    for (GameObject* o : tree) {
        for (const auto& c : o->components_) {
            if (c->live_) {
                setLive(*c, false);
            }
        }
    }
    for (GameObject* o : tree) {
        for (const auto& c : o->components_) {
            // A discarded object may hold components whose creation step never ran; they get no
            // onDestroy().
            if (c->created_) {
                c->onDestroy();
            }
        }
    }
    detachTree(root);
    // Counted after the handlers, so components they added to these objects are included and
    // eraseNewest() gets an exact number.
    std::size_t doomedComponents = 0;
    for (GameObject* o : tree) {
        o->released_ = true;
        doomedComponents += o->components_.size();
    }
    // Must come before the objects are erased, because the test reads each component's owner.
    eraseNewest(components_, doomedComponents, [](const Component* c) { return c->object_->released_; });
    for (GameObject* o : tree) {
        o->transform_->children_.clear();
        o->transform_->parent_ = nullptr;
    }
    eraseNewest(objects_, tree.size(), [](const auto& o) { return o->released_; });
}

GameObject* Scene::find(std::string_view name) const {
    for (const auto& o : objects_) {
        // The first match in list order wins, and inactive objects count too.
        if (o->name() == name && !o->destroyPending_) {
            return o.get();
        }
    }
    return nullptr;
}

std::vector<GameObject*> Scene::rootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& o : objects_) {
        if (o->transform().parent() == nullptr) {
            roots.push_back(o.get());
        }
    }
    return roots;
}

void Scene::broadcastApplicationPause(bool paused) {
    forEachListening(components_, [paused](Component& c) { c.onApplicationPause(paused); });
}

void Scene::broadcastApplicationQuit() {
    forEachListening(components_, [](Component& c) { c.onApplicationQuit(); });
}

std::vector<std::unique_ptr<GameObject>> Scene::releaseSurvivors() {
    std::vector<std::unique_ptr<GameObject>> out;
    // Roots are collected first because the loop below takes entries out of objects_.
    std::vector<GameObject*> roots;
    for (const auto& o : objects_) {
        if (o->survivesLoad_ && o->transform().parent() == nullptr && !o->destroyPending_) {
            roots.push_back(o.get());
        }
    }
    for (GameObject* root : roots) {
        std::vector<GameObject*> tree;
        std::function<void(GameObject&)> collect = [&](GameObject& o) {
            tree.push_back(&o);
            for (Transform* child : o.transform().children()) {
                collect(child->gameObject());
            }
        };
        collect(*root);
        std::unordered_set<GameObject*> moving(tree.begin(), tree.end());
        for (GameObject* o : tree) {
            for (const auto& c : o->components_) {
                // Leaves the run lists without onDisable(): live_, created_ and started_ keep
                // their values, so adopt() can resume the component without repeating its
                // handlers.
                setRunning(*c, false);
                c->awaitingStart_ = false;
            }
        }
        std::erase_if(components_, [&](Component* c) { return moving.contains(&c->gameObject()); });
        for (auto& o : objects_) {
            // Moving an entry out leaves a null behind, which must stay until the loop ends and is
            // erased after it.
            if (o && moving.contains(o.get())) {
                out.push_back(std::move(o));
            }
        }
        std::erase_if(objects_, [](const auto& o) { return !o; });
    }
    return out;
}

void Scene::adopt(std::unique_ptr<GameObject> object) {
    object->scene_ = this;
    for (const auto& c : object->components_) {
        // The new number changes the run key, so the component must already be out of all run
        // lists, as releaseSurvivors() leaves it.
        c->order_ = nextOrder_++; // after everything the new scene made, as before the move
        components_.push_back(c.get());
        // Started components that are live rejoin the passes here; live ones still waiting are
        // queued for this scene's next runStarts().
        refreshRunning(*c);
    }
    objects_.push_back(std::move(object));
}

} // namespace turf
