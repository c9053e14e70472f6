#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/render/PicturePages.h"

namespace engine {

/// A picture to be developed once, by whichever thread comes to it first.
class Development {
public:
    using Paint = std::function<void(Image&)>;

    /// `paint` must be safe to run on another thread.
    explicit Development(Paint paint) : paint_(std::move(paint)) {}

    void run();
    bool isDone() const { return done_.load(std::memory_order_acquire); }
    /// Develops the picture here unless another thread has done so or is doing so, in which case it waits for it.
    /// Throws what painting threw. Once only.
    DevelopedPicture take();

private:
    Paint paint_;
    std::once_flag once_;
    std::atomic<bool> done_ = false;
    DevelopedPicture picture_;
    std::exception_ptr error_;
};

/// Develops pictures on threads of their own, in the order they were handed in, so that decoding a large picture
/// does not hold up a frame.
class BackgroundDeveloper {
public:
    explicit BackgroundDeveloper(int threads);
    /// Finishes the pictures under way and drops the rest.
    ~BackgroundDeveloper();
    BackgroundDeveloper(const BackgroundDeveloper&) = delete;
    BackgroundDeveloper& operator=(const BackgroundDeveloper&) = delete;

    /// A picture that nobody holds any longer when its turn comes is skipped.
    std::shared_ptr<Development> develop(Development::Paint paint);

private:
    void work(std::stop_token stop);

    std::mutex mutex_;
    std::condition_variable_any wakeUp_;
    std::deque<std::shared_ptr<Development>> waiting_;
    std::vector<std::jthread> threads_;
};

}  // namespace engine
