#include "Pool.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace bake {

namespace {

class Pool {
public:
    explicit Pool(unsigned count) {
        for (unsigned i = 0; i < count; ++i) workers_.emplace_back([this] { work(); });
    }

    ~Pool() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& worker : workers_) worker.join();
    }

    unsigned size() const { return unsigned(workers_.size()); }

    void run(size_t count, const std::function<void(size_t)>& task) {
        struct Batch {
            std::atomic<size_t> left;
            std::exception_ptr failure;
            std::mutex failureMutex;
        };
        auto batch = std::make_shared<Batch>();
        batch->left = count;
        {
            std::lock_guard lock(mutex_);
            for (size_t i = 0; i < count; ++i)
                queue_.push_back([batch, &task, i] {
                    try {
                        task(i);
                    } catch (...) {
                        std::lock_guard failureLock(batch->failureMutex);
                        if (!batch->failure) batch->failure = std::current_exception();
                    }
                    batch->left.fetch_sub(1);
                });
        }
        wake_.notify_all();
        done_.notify_all();  // other waiters may help with these too
        // Help until this batch is done; sleep only when there is nothing to help with.
        std::unique_lock lock(mutex_);
        while (batch->left.load() > 0) {
            if (!queue_.empty()) {
                std::function<void()> next = std::move(queue_.front());
                queue_.pop_front();
                lock.unlock();
                next();
                lock.lock();
                done_.notify_all();
            } else {
                done_.wait(lock, [&] { return batch->left.load() == 0 || !queue_.empty(); });
            }
        }
        lock.unlock();
        if (batch->failure) std::rethrow_exception(batch->failure);
    }

private:
    void work() {
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) return;
            std::function<void()> next = std::move(queue_.front());
            queue_.pop_front();
            lock.unlock();
            next();
            lock.lock();
            done_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::deque<std::function<void()>> queue_;
    std::vector<std::thread> workers_;
    bool stopping_ = false;
};

unsigned requested = 0;

Pool& pool() {
    static Pool shared(requested ? requested : std::max(1u, std::thread::hardware_concurrency()));
    return shared;
}

}  // namespace

void setWorkerCount(unsigned count) {
    requested = count;
}

unsigned workerCount() {
    return pool().size();
}

void parallelFor(size_t count, const std::function<void(size_t)>& task) {
    if (count == 0) return;
    if (count == 1) return task(0);
    pool().run(count, task);
}

}  // namespace bake
