/*
 * Checks how weapons reach the player's hand, take turns there, add to the damage of a blow and
 * change the punch animation, all inside the loaded city scene. cityWithWeapons edits the scene's
 * JSON first, adding a holder, an inventory and two buttons when the player has none; the fixture
 * loads the result and runs one frame before a test body begins. Tests then add weapons through
 * the inventory or let the player touch a pickup, and read the outcome from the weapon list, the
 * active flags, the attack's damage and the animator. ItemRotator is tested at the end on an
 * object of its own.
 */
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/player/ItemRotator.h"
#include "game/player/PickableWeapon.h"
#include "game/player/PlayerAnimator.h"
#include "game/player/PlayerAttack.h"
#include "game/player/PlayerUIController.h"
#include "game/player/PlayerWeaponInventory.h"
#include "game/player/WeaponBehaviour.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/Button.h"
#include "support/GameWorld.h"

namespace turf::test {
namespace {

using nlohmann::json;

// Searches depth first, a node before its children, and returns the first match or null. The
// pointer leads into the document itself, so edits through it change the scene, and it dangles
// once an array that holds the node grows.
json* findNode(json& nodes, const std::string& name) {
    for (json& node : nodes) {
        if (node.value("name", "") == name) {
            return &node;
        }
        if (node.contains("children")) {
            if (json* found = findNode(node["children"], name)) {
                return found;
            }
        }
    }
    return nullptr;
}

// Returns a reference into the node so that callers can rewrite the component's fields in place. A
// missing component throws, which stops the test with the type and node name instead of editing
// nothing.
json& componentOf(json& node, const std::string& type) {
    for (json& c : node["components"]) {
        if (c["type"] == type) {
            return c;
        }
    }
    throw std::runtime_error("no " + type + " on " + node.value("name", ""));
}

bool hasComponent(json& node, const std::string& type) {
    for (json& c : node["components"]) {
        if (c["type"] == type) {
            return true;
        }
    }
    return false;
}

// Copies the punch button so that the new button keeps its other components, then gives it an id,
// a name and a place of its own. The children are dropped, so nothing below the punch button
// appears twice under the same id.
json weaponButton(const json& punch, const std::string& name, float x) {
    json b = punch;
    b["id"] = name;
    b["name"] = name;
    b.erase("children");
    for (json& c : b["components"]) {
        if (c["type"] == "RectTransform") {
            c["sizeDelta"] = {140, 140};
            c["anchoredPosition"] = {x, 440};
        }
    }
    return b;
}

// The city with the player's weapon inventory wired the way the scene carries it: the
// hand under the right forearm, the installer's binding and the two HUD buttons. A city
// that has them already is left as it is.
json cityWithWeapons() {
    json doc = json::parse(std::ifstream(std::string(TURF_TEST_ASSETS) + "/scenes/Play.json"));
    json& objects = doc["objects"];
    json* player = findNode(objects, "Player");
    // The inventory component stands for the whole wiring: if the player has it, the holder and
    // the buttons are taken to be there too and nothing is added.
    if (player == nullptr || hasComponent(*player, "PlayerWeaponInventory")) {
        return doc;
    }
    json* forearm = findNode((*player)["children"], "ForearmR");
    json* punch = findNode(objects, "PunchButton");
    json* installer = findNode(objects, "Installer");
    // All three are checked before the first edit, so a scene that lacks one fails with a clear
    // message and not on a null pointer.
    if (forearm == nullptr || punch == nullptr || installer == nullptr) {
        throw std::runtime_error("the city lacks the forearm, the punch button or the installer");
    }
    (*forearm)["children"].push_back({{"id", "WeaponHolder"}, {"name", "WeaponHolder"}});
    (*player)["components"].push_back({{"type", "PlayerWeaponInventory"}, {"weaponHolder", "@WeaponHolder"}});
    componentOf(*installer, "PlayerComponentsInstaller")["weaponInventory"] = "@Player";
    // Taken after the inventory was pushed: growing the components array can move its elements and
    // would leave an earlier reference dangling.
    json& ui = componentOf(*player, "PlayerUIController");
    ui["NextWeaponButton"] = "@NextWeaponButton";
    ui["PrevWeaponButton"] = "@PrevWeaponButton";
    json* hud = nullptr;
    // Nodes hold no link to their parent, so this walks the tree again for the node whose direct
    // child is the punch button. It is a std::function because the lambda has to call itself by
    // name.
    std::function<bool(json&)> parentOfPunch = [&](json& nodes) {
        for (json& node : nodes) {
            if (!node.contains("children")) {
                continue;
            }
            for (json& child : node["children"]) {
                if (child.value("name", "") == "PunchButton") {
                    hud = &node;
                    return true;
                }
            }
            if (parentOfPunch(node["children"])) {
                return true;
            }
        }
        return false;
    };
    parentOfPunch(objects);
    // Both copies are made before either is pushed, because punch points into the array that is
    // about to grow. Centres at -120 and -320 lie 200 apart, which leaves 60 between two buttons
    // 140 wide.
    json next = weaponButton(*punch, "NextWeaponButton", -120);
    json prev = weaponButton(*punch, "PrevWeaponButton", -320);
    // A punch button at the top level has no parent node, so hud stays null and the new buttons
    // join the top-level objects instead.
    json& siblings = hud != nullptr ? (*hud)["children"] : objects;
    siblings.push_back(next);
    siblings.push_back(prev);
    return doc;
}

// A blow's damage with each weapon in hand: the city's 15 bare-handed and the template's bonus.
const std::map<std::string, int> kDamageWith = {{"Bat", 25}, {"Pipe", 21}};

class WeaponTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Log muting is global, so TearDown has to lift it again or later tests would run silent.
        log::setMuted(true);
        game.load(cityWithWeapons(), std::string(TURF_TEST_ASSETS) + "/scenes/Play.json");
        // The button test expects the weapon buttons to be hidden by the time this frame is over.
        game.frame();
    }
    void TearDown() override { log::setMuted(false); }

    // Looked up on every call and not kept, because one test loads the scene again halfway
    // through.
    PlayerWeaponInventory& inventory() { return game.component<PlayerWeaponInventory>("Player"); }
    PlayerAttack& attack() { return game.component<PlayerAttack>("Player"); }
    Prefab<WeaponBehaviour> weapon(const std::string& name) {
        return Prefab<WeaponBehaviour>{game.world.templates.get(name), name};
    }
    // One flag per carried weapon, in list order. It reads the weapon's own flag, so exactly one
    // true means one weapon in hand and the rest put away.
    std::vector<bool> activity() {
        std::vector<bool> out;
        for (const auto& w : inventory().Weapons()) {
            out.push_back(w->gameObject().activeSelf());
        }
        return out;
    }
    GameObject& sphere(const std::string& name, Vec3 at, bool trigger) {
        GameObject& o = game.scene().createObject(name);
        o.transform().setPosition(at);
        // A solid sphere gets a kinematic body, so gravity and pushes leave it where it was
        // placed.
        if (!trigger) {
            o.addComponent<Rigidbody>().setIsKinematic(true);
        }
        auto& c = o.addComponent<SphereCollider>();
        c.setRadius(0.5f);
        c.setIsTrigger(trigger);
        return o;
    }
    // Offers a Bat, the same weapon the pickup test already carries, so that taking it shows how
    // duplicates are treated.
    GameObject& pickup(const std::string& name, Vec3 at) {
        GameObject& o = sphere(name, at, true);
        o.addComponent<PickableWeapon>().weapon = weapon("Bat");
        return o;
    }
    Vec3 playerAt() { return game.object("Player").transform().position(); }

    GameWorld game;
};

TEST_F(WeaponTest, TheFirstWeaponGoesIntoTheHandAndLendsItsBonus) {
    ASSERT_FALSE(inventory().IsEquipped());
    inventory().AddWeapon(weapon("Bat"));
    ASSERT_EQ(inventory().Weapons().size(), 1u);
    WeaponBehaviour& bat = *inventory().Weapons()[0];
    // The hierarchy is asked, not just the weapon's own flag, so an inactive holder or arm would
    // fail here as well.
    EXPECT_TRUE(bat.gameObject().activeInHierarchy());
    EXPECT_EQ(bat.transform().parent(), &game.object("WeaponHolder").transform());
    EXPECT_EQ(attack().TrueDamage(), kDamageWith.at("Bat"));
    EXPECT_TRUE(inventory().IsEquipped());
    const Vec3 pos = bat.transform().localPosition();
    const Vec3 rot = bat.transform().localEulerAngles();
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(pos[i], bat.inHandPosition[i], 1e-4f);
        // Compares angles around the circle: a stored -90 read back as 270 differs by 360, and
        // (360 + 540) mod 360 - 180 gives 0.
        EXPECT_NEAR(glm::mod(rot[i] - bat.inHandRotation[i] + 540.0f, 360.0f) - 180.0f, 0.0f, 1e-2f);
    }
}

// The second weapon hangs under the holder at once but stays inactive, so the index, the visible
// weapon and the damage all still belong to the Bat.
TEST_F(WeaponTest, ALaterWeaponJoinsTheListButLeavesTheHandAlone) {
    inventory().AddWeapon(weapon("Bat"));
    inventory().AddWeapon(weapon("Pipe"));
    EXPECT_EQ(activity(), (std::vector<bool>{true, false}));
    EXPECT_EQ(inventory().CurrentIndex(), 0);
    EXPECT_EQ(inventory().Weapons()[1]->transform().parent(), &game.object("WeaponHolder").transform());
    EXPECT_EQ(attack().TrueDamage(), kDamageWith.at("Bat"));
}

TEST_F(WeaponTest, NextAndPreviousWrapAroundTheList) {
    // indices[i] is the index expected after step i, so steps and indices must be equally long.
    // From 0 with three weapons, "pnp" goes back to 2, forward to 0 and back to 2.
    struct Case {
        std::vector<std::string> carried;
        std::string steps; // 'n' next, 'p' previous
        std::vector<int> indices;
    };
    const std::vector<Case> cases = {
        {{"Bat", "Pipe", "Bat"}, "nnn", {1, 2, 0}},
        {{"Bat", "Pipe", "Bat"}, "p", {2}},
        {{"Bat", "Pipe", "Bat"}, "pnp", {2, 0, 2}},
        {{"Pipe"}, "np", {0, 0}},
        {{}, "np", {0, 0}},
    };
    for (const Case& c : cases) {
        // Loads a fresh city for this case, so that weapons and index from the case before do not
        // carry over.
        SetUp();
        for (const std::string& name : c.carried) {
            inventory().AddWeapon(weapon(name));
        }
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE(c.steps + " step " + std::to_string(i) + " with " +
                         std::to_string(c.carried.size()));
            // Disturb the hand so that every step has to put pose and bonus back.
            for (const auto& w : inventory().Weapons()) {
                w->transform().setLocalPosition({5, 5, 5});
            }
            // A bonus far above the real ones: the damage must come back to exactly 25 or 21, so a
            // step that merely added its bonus on top would fail. This also covers the lone Pipe,
            // where a step leads back to the same weapon.
            attack().AddDamageBonus(1000);
            c.steps[i] == 'n' ? inventory().NextWeapon() : inventory().PrevWeapon();
            EXPECT_EQ(inventory().CurrentIndex(), c.indices[i]);
            // With nothing carried a step must leave the index at 0 and equip nothing, and there
            // is no held weapon to look at further.
            if (c.carried.empty()) {
                EXPECT_FALSE(inventory().IsEquipped());
                continue;
            }
            std::vector<bool> expected(c.carried.size(), false);
            expected[static_cast<std::size_t>(c.indices[i])] = true;
            EXPECT_EQ(activity(), expected);
            WeaponBehaviour& held = *inventory().Weapons()[static_cast<std::size_t>(c.indices[i])];
            EXPECT_NEAR(glm::distance(held.transform().localPosition(), held.inHandPosition), 0.0f, 1e-4f);
            // The Bat's 25 is 15 bare-handed plus 10, the Pipe's 21 is 15 plus 6.
            EXPECT_EQ(attack().TrueDamage(),
                      kDamageWith.at(c.carried[static_cast<std::size_t>(c.indices[i])]));
        }
    }
}

TEST_F(WeaponTest, TheWeaponButtonsAppearWithTheFirstWeaponAndStepThroughTheList) {
    PlayerUIController& ui = game.component<PlayerUIController>("Player");
    ASSERT_TRUE(ui.NextWeaponButton && ui.PrevWeaponButton);
    GameObject& next = ui.NextWeaponButton->gameObject();
    GameObject& prev = ui.PrevWeaponButton->gameObject();
    EXPECT_FALSE(next.activeSelf());
    EXPECT_FALSE(prev.activeSelf());
    // Switched on by force, so that the next frame has something to undo; otherwise the check
    // could not tell hiding once from hiding in each frame.
    next.setActive(true);
    prev.setActive(true);
    game.frame();
    EXPECT_FALSE(next.activeSelf()) << "hidden again in every frame while no weapon is carried";
    EXPECT_FALSE(prev.activeSelf());

    inventory().AddWeapon(weapon("Bat"));
    inventory().AddWeapon(weapon("Pipe"));
    game.frame();
    EXPECT_TRUE(next.activeSelf());
    EXPECT_TRUE(prev.activeSelf());
    // The click goes through the button's own listeners and must change the index at once, with no
    // frame in between.
    ui.NextWeaponButton->click();
    EXPECT_EQ(inventory().CurrentIndex(), 1);
    ui.PrevWeaponButton->click();
    EXPECT_EQ(inventory().CurrentIndex(), 0);
}

TEST_F(WeaponTest, OnlyThePlayerTakesAPickupAndACarriedWeaponComesTwice) {
    inventory().AddWeapon(weapon("Bat"));
    // Stands 8 units from the player and shares its centre with the far pickup, so the two surely
    // overlap while the player is well out of reach.
    GameObject& stranger = sphere("Stranger", playerAt() + Vec3(0, 1, 8), false);
    GameObject& untouched = pickup("FarPickup", stranger.transform().position());
    GameObject& taken = pickup("NearPickup", playerAt() + Vec3(0, 0.9f, 0));
    // Leaves the physics several frames to report the overlaps before the pickups are looked at.
    game.frames(5);
    EXPECT_TRUE(untouched.activeSelf()) << "a collider without an inventory leaves the pickup in place";
    EXPECT_FALSE(taken.activeSelf());
    ASSERT_EQ(inventory().Weapons().size(), 2u);
    // Different pointers show that the second Bat is an instance of its own and not the first one
    // listed again.
    EXPECT_NE(inventory().Weapons()[0].get(), inventory().Weapons()[1].get());
    EXPECT_EQ(activity(), (std::vector<bool>{true, false}));
}

TEST_F(WeaponTest, ThePunchSwingsTheWeaponOnceOneIsEquipped) {
    Animator* animator = game.component<PlayerAnimator>("Player").GetAnimator();
    ASSERT_NE(animator, nullptr);
    inventory().AddWeapon(weapon("Pipe"));
    attack().Punch();
    // Read before any frame runs, so this sees the triggers just as Punch left them; the state
    // they lead to is checked after the frames below.
    EXPECT_TRUE(animator->isTriggerSet("IsMeleeAttack"));
    EXPECT_FALSE(animator->isTriggerSet("IsAttack"));
    game.frames(15);
    EXPECT_EQ(animator->currentStateInfo().shortNameHash, Animator::stringToHash("MeleeAttack"));
}

TEST_F(WeaponTest, ARotatorTurnsItsObjectAFixedStepEveryFrame) {
    GameObject& o = game.scene().createObject("Spinner");
    o.transform().setLocalEulerAngles({0, 30, 0});
    o.addComponent<ItemRotator>().rotateAngle = {0, 2, 0};
    // The second frame is five times as long as the first, yet both turn the object by 2 degrees,
    // from 30 to 34. A step scaled by time would give unequal turns.
    game.frame(0.02f);
    game.frame(0.1f);
    EXPECT_NEAR(o.transform().localEulerAngles().y, 30.0f + 2 * 2.0f, 1e-3f)
        << "one step per frame, whatever its length";
}

} // namespace
} // namespace turf::test
