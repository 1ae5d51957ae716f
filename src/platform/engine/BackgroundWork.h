#pragma once
// Work done off the main thread so that it does not wait for it later: decoding the
// pictures the first frame uploads while the scene is set up, and the sounds after the
// first frame, before they are first played. Tasks run one at a time, in the order given,
// on one thread of their own; each must be safe to run beside the main thread (the assets'
// own decode-once guards make a main-thread caller wait for, or do, the same work).

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace turf {

class BackgroundWork {
public:
    BackgroundWork() = default;
    // Drops the tasks not started and waits for the one running.
    ~BackgroundWork();
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    // The thread starts with the first task.
    void add(std::function<void()> task);
    // Blocks until every task given so far has run (for tests).
    void drain();

private:
    void run(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> tasks_;
    bool busy_ = false;
    std::jthread thread_; // last: stopped and joined before the queue goes
};

} // namespace turf
