#pragma once

#include <cstdint>
#include <functional>

#include "platform/scene/Ref.h"
#include "platform/services/ReviewService.h"

namespace turf {

class ReviewDialog;
class Scene;
class StoreView;

// The review service of a desktop run: a service of our own that asks the player once.
// The first flow shows the "Enjoying Turf?" dialog in the running scene. A rating or
// NEVER is kept in the store under "ReviewAnswer" ("rated N" or "never") and no flow is
// ever allowed again; LATER keeps nothing and allows none for the rest of the run.
class LocalReviewService final : public ReviewService {
public:
    static constexpr const char* kAnswerKey = "ReviewAnswer";

    // `activeScene` tells where to build the dialog when it is needed.
    LocalReviewService(StoreView& store, std::function<Scene*()> activeScene)
        : store_(&store), activeScene_(std::move(activeScene)) {}

    void requestReviewFlow(RequestDone done) override;
    void launchReviewFlow(const ReviewInfo& info, LaunchDone done) override;
    void setWords(const ServiceWords& words) override;

    // The dialog while it shows, for players that press it by script; null otherwise.
    ReviewDialog* shownDialog() const;

private:
    ReviewError whyNot() const;
    // A dialog left in a scene that has since closed answers nothing: its launch ends.
    void dropLaunchOfAGoneScene();

    StoreView* store_;
    std::function<Scene*()> activeScene_;
    ServiceWords words_;
    Ref<ReviewDialog> dialog_;
    LaunchDone pending_; // the launch waiting for the player's answer
    std::uint64_t lastId_ = 0;
    bool laterThisRun_ = false;
};

} // namespace turf
