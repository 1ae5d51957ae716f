/*
 * Grants, shows and settles the player's review prompt. A request hands out a numbered permit, and
 * a launch with the newest permit shows the dialog and parks its callback in pending_ until a
 * button is pressed. The answer then goes to the store or to a flag for this run, which later
 * requests and launches consult through whyNot().
 */
#include "platform/services/LocalReviewService.h"

#include <string>

#include "platform/base/Log.h"
#include "platform/services/ReviewDialog.h"
#include "platform/store/StoreView.h"

namespace turf {

void LocalReviewService::dropLaunchOfAGoneScene() {
    // A parked launch whose dialog is gone could never be answered and would keep every later
    // request at Busy.
    if (pending_ && !dialog_) {
        LaunchDone finished = std::move(pending_);
        pending_ = nullptr;
        finished(ReviewError::NotNow);
    }
}

ReviewError LocalReviewService::whyNot() const {
    // Order matters: a stored answer outranks a running flow, which outranks LATER.
    if (store_->hasKey(kAnswerKey)) {
        return ReviewError::AlreadyAnswered;
    }
    if (pending_) {
        return ReviewError::Busy;
    }
    return laterThisRun_ ? ReviewError::NotNow : ReviewError::None;
}

void LocalReviewService::requestReviewFlow(RequestDone done) {
    dropLaunchOfAGoneScene();
    const ReviewError error = whyNot();
    done(error, error == ReviewError::None ? ReviewInfo{++lastId_} : ReviewInfo{});
}

void LocalReviewService::launchReviewFlow(const ReviewInfo& info, LaunchDone done) {
    dropLaunchOfAGoneScene();
    // After requests yield ids 1 and 2, launching with 1 gives NotNow; a refused request leaves
    // lastId_ alone, so an earlier permit still matches.
    const ReviewError error = info.id == lastId_ ? whyNot() : ReviewError::NotNow;
    Scene* scene = activeScene_ ? activeScene_() : nullptr;
    if (error != ReviewError::None || scene == nullptr) {
        done(error != ReviewError::None ? error : ReviewError::NotNow);
        return;
    }
    if (!dialog_) {
        dialog_ = &ReviewDialog::create(*scene, words_);
        dialog_->onAnswer = [this](ReviewDialog::Answer answer, int stars) {
            if (answer == ReviewDialog::Answer::Rated) {
                store_->setString(kAnswerKey, "rated " + std::to_string(stars));
            } else if (answer == ReviewDialog::Answer::Never) {
                store_->setString(kAnswerKey, "never");
            } else {
                laterThisRun_ = true;
            }
            log::info("review: the player answered " + (answer == ReviewDialog::Answer::Later
                                                            ? std::string("later")
                                                            : store_->getString(kAnswerKey)));
            // pending_ is emptied before the call, so a callback that starts another request isn't
            // told Busy by its own finished launch.
            LaunchDone finished = std::move(pending_);
            pending_ = nullptr;
            finished(ReviewError::None);
        };
    }
    pending_ = std::move(done);
    dialog_->show(true);
}

void LocalReviewService::setWords(const ServiceWords& words) {
    // Kept even without a dialog, because the next one is built from words_.
    words_ = words;
    if (ReviewDialog* dialog = dialog_.get()) {
        dialog->setWords(words_);
    }
}

ReviewDialog* LocalReviewService::shownDialog() const {
    ReviewDialog* dialog = dialog_.get();
    return dialog != nullptr && dialog->shown() ? dialog : nullptr;
}

} // namespace turf
