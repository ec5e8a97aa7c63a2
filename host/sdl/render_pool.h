// A few threads that draw pictures by code side by side, so a screen full of new design pictures is ready
// sooner. They are made once and sleep between batches; each keeps its own text engine warm.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace zarnavel::sdl {

class RenderPool {
  public:
    /// `threads` workers; each first runs `warm` once, so that its first real job is as fast as the rest.
    RenderPool(int threads, std::function<void()> warm);
    ~RenderPool();
    RenderPool(const RenderPool&) = delete;
    RenderPool& operator=(const RenderPool&) = delete;

    /// Runs job(0) to job(count - 1) on the workers and returns when all are done. Jobs must not throw.
    void run(size_t count, const std::function<void(size_t)>& job);

    /// As many workers as there are cores to spare, at least one and at most four.
    static int fittingThreads();

  private:
    void work(const std::function<void()>& warm);

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    const std::function<void(size_t)>* job_ = nullptr;
    size_t count_ = 0, next_ = 0, finished_ = 0;
    bool leaving_ = false;
    std::vector<std::thread> threads_;
};

} // namespace zarnavel::sdl
