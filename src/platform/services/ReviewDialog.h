#pragma once

#include <array>
#include <functional>

#include "platform/scene/Component.h"
#include "platform/services/ServiceWords.h"

namespace turf {

class Button;
class GameObject;
class Scene;
class Text;

// The local review service's rating card ("Enjoying Turf?" in English), on a canvas of
// its own above the game's and below the advertisements: five rating buttons, LATER and
// NEVER. Every pointer on the screen goes to it while it shows.
class ReviewDialog final : public Component {
public:
    enum class Answer { Later, Never, Rated };
    static constexpr int kSortingOrder = 900;
    static constexpr int kStars = 5;

    // Builds the dialog as a new root object of `scene`, hidden, in `words`.
    static ReviewDialog& create(Scene& scene, const ServiceWords& words);

    // Set by the service; `stars` is 1 to 5 for a rating, 0 otherwise.
    std::function<void(Answer answer, int stars)> onAnswer;

    void show(bool shown);
    bool shown() const;
    void setWords(const ServiceWords& words);

    // For players that press them by script (the autopilot, tests).
    Button* starButton(int stars) const;
    Button* laterButton() const { return later_.get(); }
    Button* neverButton() const { return never_.get(); }

private:
    void build();
    void answer(Answer answer, int stars);

    Ref<GameObject> layer_;
    Ref<Text> title_;
    Ref<Text> line_;
    std::array<Ref<Button>, kStars> stars_;
    Ref<Button> later_;
    Ref<Button> never_;
};

} // namespace turf
