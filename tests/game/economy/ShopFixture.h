/*
 * Describes the test scene as nested JSON values and runs it in a GameWorld that tests drive from
 * code. The small builders stack: a plain UI element, then a button or a shop cell made from it,
 * then the whole scene, where elements find each other through "@" references that must match the
 * ids given lower down. ShopWorld hooks up the log and the counted reviews in SetUp, so both are
 * in place before a test calls start(). Nothing is loaded until then, so click() and the component
 * accessors need start() first.
 */
#pragma once
// A small play scene for the shop and the tutorial: open ground with one pillar, the
// player with a weapon hand and a wallet, the ally registry, a review component, the
// music, and a shop window holding two weapon cells and one or two ally cells. The log
// is kept so tests can read what the game said.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/economy/AlliasShopCell.h"
#include "game/economy/PlayerMoney.h"
#include "game/economy/Shop_UI.h"
#include "game/economy/WeaponShopCell.h"
#include "game/npc/AlliasController.h"
#include "platform/base/Log.h"
#include "platform/services/ReviewService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/GameWorld.h"

namespace turf::test {

// Counts the review requests; answers each at once, with or without a flow.
class CountingReviews : public ReviewService {
public:
    // Answers inside the call, before it returns. The count rises first, so the first request
    // carries id 1, and a refused request is counted and given an id too.
    void requestReviewFlow(RequestDone done) override {
        ++requests;
        done(refuse ? ReviewError::NotNow : ReviewError::None,
             ReviewInfo{static_cast<std::uint64_t>(requests)});
    }
    // Succeeds whatever `refuse` says, since that flag affects the request step alone.
    void launchReviewFlow(const ReviewInfo&, LaunchDone done) override {
        ++launches;
        done(ReviewError::None);
    }
    void setWords(const ServiceWords&) override {}
    int requests = 0;
    int launches = 0;
    bool refuse = false;
};

// `allyCost` is shared by all ally cells of the scene.
struct ShopSpec {
    float startMoney = 0;
    float allyCost = 100;
    int allyCells = 1;
};

inline nlohmann::json uiRect(const std::string& name, nlohmann::json components = nlohmann::json::array(),
                             nlohmann::json children = nlohmann::json::array()) {
    // Callers pass {} for "no components", which becomes a JSON null rather than an empty array,
    // and insert() throws on null.
    if (components.is_null()) {
        components = nlohmann::json::array();
    }
    components.insert(components.begin(),
                      nlohmann::json{{"type", "RectTransform"}, {"sizeDelta", {200, 100}}});
    // One string serves as both id and name, so it has to be unique within the scene for
    // references to it to be clear.
    return {{"id", name},
            {"name", name},
            {"components", components},
            {"children", children.is_null() ? nlohmann::json::array() : children}};
}

inline nlohmann::json uiButton(const std::string& name) {
    return uiRect(name, {{{"type", "Image"}, {"raycastTarget", true}}, {{"type", "Button"}}});
}

// The id is the stem of the cell's part names: "PipeCell" refers to PipeCellPrice, PipeCellBuy and
// PipeCellIcon, the three children built below, so a suffix must change in both places. The
// NotEnoughMoney label is one element shared by all cells.
inline nlohmann::json shopCell(const std::string& id, const std::string& kind, nlohmann::json fields) {
    nlohmann::json cell = {{"type", kind},
                           {"costText", "@" + id + "Price"},
                           {"buyButton", "@" + id + "Buy"},
                           {"cellImage", "@" + id + "Icon"},
                           {"notEnoughMoney", "@NotEnoughMoney"},
                           {"costColor", "#ffd24a"},
                           {"tooExpensiveColor", "#ff5a5a"}};
    // Adds what differs by kind, such as the prefab and cost; a key already set above is
    // overwritten.
    cell.update(fields);
    return uiRect(id, {cell},
                  {uiRect(id + "Price", {{{"type", "Text"}}}), uiButton(id + "Buy"),
                   uiRect(id + "Icon", {{{"type", "Image"}}})});
}

inline nlohmann::json shopScene(const ShopSpec& spec) {
    using nlohmann::json;
    // Starts as an explicit array so that zero cells still give an empty list of children, not
    // null.
    json allyCells = json::array();
    // Numbered from 0: with two cells the second one's buy button is AllyCell1Buy.
    for (int i = 0; i < spec.allyCells; ++i) {
        allyCells.push_back(shopCell("AllyCell" + std::to_string(i), "AlliasShopCell",
                                     {{"alliasPrefab", "Ally"}, {"cost", spec.allyCost}}));
    }
    json shop = uiRect(
        "Shop",
        {{{"type", "Canvas"}},
         {{"type", "Shop_UI"},
          {"shopImage", "@ShopWindow"},
          {"openButton", "@ShopButton"},
          {"closeButton", "@CloseButton"},
          {"weaponsMenuButton", "@WeaponsTab"},
          {"alliasMenuButton", "@AlliesTab"},
          {"weaponsMenu", "@WeaponsMenu"},
          {"alliasMenu", "@AlliesMenu"},
          {"openDuration", 0.2},
          {"openEase", "OutQuad"}}},
        {uiButton("ShopButton"),
         uiRect("ShopWindow", {},
                {uiButton("CloseButton"), uiButton("WeaponsTab"), uiButton("AlliesTab"),
                 uiRect("WeaponsMenu", {},
                        {shopCell("PipeCell", "WeaponShopCell", {{"weaponPrefab", "Pipe"}}),
                         shopCell("BatCell", "WeaponShopCell", {{"weaponPrefab", "Bat"}})}),
                 uiRect("AlliesMenu", {}, allyCells), uiRect("NotEnoughMoney", {{{"type", "Text"}}})})});
    // Found by position: child 1 of Shop is ShopWindow, after ShopButton, and child 4 of that is
    // AlliesMenu, after the close button, two tabs and WeaponsMenu. Inserting an element before
    // either one would scale down the wrong element.
    shop["children"][1]["children"][4]["scale"] = {0, 0, 1}; // the allies tab starts hidden
    // Heights are set so that everything meets at y = 0: the ground box is 1 thick and centred at
    // -0.5, the pillar is 3 high and centred at 1.5, and the player's capsule is 1.8 high and
    // centred at 0.9.
    return {{"name", "ShopTest"},
            {"settings", {{"navigation", {{"agentRadius", 0.35}}}}},
            {"objects",
             {{{"name", "Ground"},
               {"position", {0, -0.5, 0}},
               {"components", {{{"type", "BoxCollider"}, {"size", {80, 1, 80}}}}}},
              {{"name", "Pillar"},
               {"layer", 3},
               {"position", {10, 1.5, 0}},
               {"components", {{{"type", "BoxCollider"}, {"size", {0.8, 3, 0.8}}}}}},
              {{"name", "Installer"},
               {"components",
                {{{"type", "PlayerComponentsInstaller"},
                  {"playerMovement", "@Player"},
                  {"weaponInventory", "@Player"},
                  {"playerMoney", "@Player#PlayerMoney"}}}}},
              {{"name", "Economy"}, {"components", {{{"type", "CatchedHoodsPayout"}}}}},
              {{"name", "Allies"}, {"components", {{{"type", "AlliasController"}}}}},
              {{"name", "Review"}, {"components", {{{"type", "Review"}}}}},
              {{"name", "Music"},
               {"components",
                {{{"type", "AudioSource"}},
                 {{"type", "BackgroundMusic"},
                  {"calmBg", "sounds/music_calm.ogg"},
                  {"shopBg", "sounds/music_shop.ogg"},
                  {"fightBG", "sounds/music_fight.ogg"}}}}},
              {{"name", "Player"},
               {"layer", 8},
               {"components",
                {{{"type", "CapsuleCollider"}, {"center", {0, 0.9, 0}}, {"radius", 0.4}, {"height", 1.8}},
                 {{"type", "Rigidbody"}, {"isKinematic", true}, {"useGravity", false}},
                 {{"type", "PlayerMovement"}},
                 {{"type", "PlayerMoney"}, {"startMoney", spec.startMoney}},
                 {{"type", "PlayerWeaponInventory"}, {"weaponHolder", "@Hand"}}}},
               {"children", {{{"id", "Hand"}, {"name", "Hand"}}}}},
              shop}}};
}

class ShopWorld : public ::testing::Test {
protected:
    void SetUp() override {
        log::setMuted(true);
        // Keeps lines of every level, copied into strings because the view need not outlive the
        // call.
        log::setSink([this](log::Level, std::string_view line) { logged.emplace_back(line); });
        game.world.runtime.setReviews(&reviews);
    }
    void TearDown() override {
        // The sink holds `this` and the log outlives the fixture, so it must be removed before the
        // members are destroyed.
        log::setSink({});
        log::setMuted(false);
    }

    // Loads the scene and runs its first frame (every cell's start step).
    void start(const ShopSpec& spec) {
        game.load(shopScene(spec));
        game.frame();
    }
    // Makes no pointer event, so a test needs no screen position for the button.
    void click(const std::string& button) { game.component<Button>(button).click(); }
    PlayerMoney& wallet() { return game.component<PlayerMoney>("Player"); }
    AlliasController& allies() { return game.component<AlliasController>("Allies"); }
    Shop_UI& shop() { return game.component<Shop_UI>("Shop"); }
    KeyValueStore& store() { return game.world.store; }
    // One entry per matching report, in order, so the size is also the count. Each entry is the
    // report's first parameter value, or "" when it has none; further parameters are left out.
    std::vector<std::string> reported(const std::string& event) const {
        std::vector<std::string> values;
        for (const auto& r : game.world.analytics.reports()) {
            if (r.event == event) {
                values.push_back(r.parameters.empty() ? "" : r.parameters.begin()->second);
            }
        }
        return values;
    }
    // Matches part of a line, anywhere in what was logged since SetUp, including loading and the
    // first frame.
    bool loggedLine(const std::string& part) const {
        for (const std::string& line : logged) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // Declared before `game` so that it is destroyed after it, as the runtime was given its
    // address.
    CountingReviews reviews;
    GameWorld game;
    std::vector<std::string> logged;
};

} // namespace turf::test
