/*
 * Builds the rating card once and then only toggles the layer that holds it. create() lays out the
 * objects with empty texts and fills them through setWords(), which can run again at any time to
 * change the wording. Each button leads to answer(), which hides the layer and passes the choice
 * to onAnswer.
 */
#include "platform/services/ReviewDialog.h"

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiParts.h"

namespace turf {

namespace {

using namespace ui_parts;

constexpr Color kDim{0, 0, 0, 0.7f};
constexpr Color kStar{0.83f, 0.63f, 0.09f, 0.92f};
constexpr Color kSoft{0.67f, 0.7f, 0.77f, 1};
constexpr float kStarPitch = 170;

} // namespace

ReviewDialog& ReviewDialog::create(Scene& scene, const ServiceWords& words) {
    GameObject& root = scene.createObject("ReviewDialog");
    root.addComponent<Canvas>().setSortingOrder(kSortingOrder);
    ReviewDialog& dialog = root.addComponent<ReviewDialog>();
    dialog.build();
    // Must follow build(), which creates the labels and buttons that receive the words.
    dialog.setWords(words);
    return dialog;
}

void ReviewDialog::build() {
    GameObject& layer = modalLayer(transform(), "ReviewLayer", kDim);
    layer_ = &layer;
    GameObject& card =
        element(layer.transform(), "ReviewCard", {{0.5f, 0.5f}, {0.5f, 0.5f}, {1040, 600}, {0, 0}});
    paint(card, kCard, true);
    Transform& c = card.transform();
    title_ = &label(c, "ReviewTitle", {{0.5f, 1}, {0.5f, 1}, {960, 90}, {0, -70}}, "", 64, kWhite);
    line_ = &label(c, "ReviewLine", {{0.5f, 1}, {0.5f, 1}, {960, 60}, {0, -160}}, "", 36, kSoft);
    for (int i = 0; i < kStars; ++i) {
        const int stars = i + 1;
        const std::string name = "ReviewStar" + std::to_string(stars);
        // The 2 is the middle index of five, so the row is centred: offsets run -340, -170, 0,
        // 170, 340. A pitch of 170 leaves 30 between buttons 140 wide. Another kStars needs a new
        // middle index and a check against the card's width of 1040.
        Button& star = button(c, name, {{0.5f, 0.5f}, {0.5f, 0.5f}, {140, 140}, {(i - 2) * kStarPitch, 10}},
                              kStar, std::to_string(stars), 64);
        // Captures stars by value, since the click comes long after the loop has ended.
        star.onClick().add([this, stars] { answer(Answer::Rated, stars); });
        stars_[static_cast<std::size_t>(i)] = &star;
    }
    Button& later =
        button(c, "ReviewLaterButton", {{0.5f, 0}, {0.5f, 0}, {380, 110}, {-220, 80}}, kGrey, "", 46);
    later.onClick().add([this] { answer(Answer::Later, 0); });
    later_ = &later;
    Button& never =
        button(c, "ReviewNeverButton", {{0.5f, 0}, {0.5f, 0}, {380, 110}, {220, 80}}, kGrey, "", 46);
    never.onClick().add([this] { answer(Answer::Never, 0); });
    never_ = &never;
}

void ReviewDialog::setWords(const ServiceWords& words) {
    setText(title_, words.reviewTitle);
    setText(line_, words.reviewLine);
    setCaption(later_, words.later);
    setCaption(never_, words.never);
}

void ReviewDialog::show(bool shown) {
    if (GameObject* layer = layer_.get()) {
        layer->setActive(shown);
    }
}

bool ReviewDialog::shown() const {
    const GameObject* layer = layer_.get();
    // A layer that no longer exists counts as not shown.
    return layer != nullptr && layer->activeSelf();
}

Button* ReviewDialog::starButton(int stars) const {
    // Ratings start at 1 and the array at 0, so 5 reads index 4, while 0 or 6 gives null.
    return stars >= 1 && stars <= kStars ? stars_[static_cast<std::size_t>(stars - 1)].get() : nullptr;
}

void ReviewDialog::answer(Answer answer, int stars) {
    // Hiding comes first: if the handler launches another flow and shows the dialog again, hiding
    // afterwards would close it.
    show(false);
    if (onAnswer) {
        onAnswer(answer, stars);
    }
}

} // namespace turf
