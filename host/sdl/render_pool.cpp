/*
 * Shares batches of numbered jobs among worker threads. run() publishes a batch under the mutex
 * and sleeps until the workers have counted every job finished; it takes one caller at a time, as
 * the batch fields are shared.
 */
#include "host/sdl/render_pool.h"

#include <algorithm>

namespace zarnavel::sdl {

RenderPool::RenderPool(int threads, std::function<void()> warm) {
    for (int k = 0; k < threads; ++k)
        threads_.emplace_back([this, warm] { work(warm); });
}

RenderPool::~RenderPool() {
    {
        std::lock_guard lock(mutex_);
        leaving_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

int RenderPool::fittingThreads() {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    // An unknown core count is reported as 0, and 0 - 1 is raised to 1.
    return std::clamp(cores - 1, 1, 4);
}

void RenderPool::run(size_t count, const std::function<void(size_t)>& job) {
    if (count == 0) return;
    std::unique_lock lock(mutex_);
    job_ = &job;
    count_ = count;
    next_ = finished_ = 0;
    wake_.notify_all();
    done_.wait(lock, [this] { return finished_ == count_; });
    job_ = nullptr;
}

void RenderPool::work(const std::function<void()>& warm) {
    if (warm) warm();
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return leaving_ || (job_ && next_ < count_); });
        if (leaving_) return;
        const size_t k = next_++;
        const std::function<void(size_t)>& job = *job_;
        // Jobs run unlocked, side by side; `job` stays valid because run() cannot return before
        // this one is counted.
        lock.unlock();
        job(k);
        lock.lock();
        if (++finished_ == count_) done_.notify_one();
    }
}

} // namespace zarnavel::sdl
