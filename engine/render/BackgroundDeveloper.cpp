/*
 * Paints each picture at most once, on a worker or on the thread that first asks for it. develop()
 * queues a job shared with the caller, work() takes jobs from the front, and take() runs a job
 * that nobody has begun, without waiting for its turn.
 */
#include "engine/render/BackgroundDeveloper.h"

namespace engine {

void Development::run() {
    std::call_once(once_, [this] {
        try {
            picture_ = PicturePages::develop(paint_);
        } catch (...) {
            // Kept for take(), since an exception that escaped call_once would leave the flag
            // unset and the painting open to a second run.
            error_ = std::current_exception();
        }
        paint_ = nullptr;
        done_.store(true, std::memory_order_release);
    });
}

DevelopedPicture Development::take() {
    run();
    if (error_) std::rethrow_exception(error_);
    return std::move(picture_);
}

BackgroundDeveloper::BackgroundDeveloper(int threads) {
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this](std::stop_token stop) { work(stop); });
}

BackgroundDeveloper::~BackgroundDeveloper() {
    for (std::jthread& thread : threads_) thread.request_stop();
    wakeUp_.notify_all();
    threads_.clear();
}

std::shared_ptr<Development> BackgroundDeveloper::develop(Development::Paint paint) {
    auto development = std::make_shared<Development>(std::move(paint));
    {
        const std::lock_guard lock(mutex_);
        waiting_.push_back(development);
    }
    wakeUp_.notify_one();
    return development;
}

void BackgroundDeveloper::work(std::stop_token stop) {
    for (;;) {
        std::shared_ptr<Development> development;
        {
            std::unique_lock lock(mutex_);
            wakeUp_.wait(lock, stop, [this] { return !waiting_.empty(); });
            if (stop.stop_requested()) return;
            development = std::move(waiting_.front());
            waiting_.pop_front();
        }
        // A count of 1 means that only this local pointer is left.
        if (development.use_count() > 1) development->run();
    }
}

}  // namespace engine
