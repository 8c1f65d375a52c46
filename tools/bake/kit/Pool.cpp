/*
 * Runs tasks on one shared set of threads, made when first needed. A task joins a single queue
 * together with the batch it counts for; a worker or a waiting caller takes it from the front,
 * runs it with the queue unlocked and lowers the batch's count. parallelFor waits for its batch
 * before it returns, while TaskGroup keeps one batch open until it is destroyed.
 */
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

// A set of tasks that someone waits for.
struct Batch {
    // Goes up before the task is queued, so a waiter cannot see zero while a task is still on its
    // way in.
    std::atomic<size_t> left = 0;
    std::exception_ptr failure;
    std::mutex failureMutex;
};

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

    void submit(const std::shared_ptr<Batch>& batch, std::function<void()> task) {
        batch->left.fetch_add(1);
        {
            std::lock_guard lock(mutex_);
            queue_.push_back([batch, task = std::move(task)] {
                try {
                    task();
                } catch (...) {
                    std::lock_guard failureLock(batch->failureMutex);
                    if (!batch->failure) batch->failure = std::current_exception();
                }
                // Comes after the failure is stored, so a waiter that sees zero sees the failure
                // too. The thread that ran the task then takes the mutex before notifying done_,
                // so the wake cannot fall between a waiter's check and its sleep.
                batch->left.fetch_sub(1);
            });
        }
        wake_.notify_one();
        done_.notify_all();  // waiters may help with it too
    }

    // Helps with queued work until the batch is done; sleeps only when there is nothing to help with.
    void wait(const std::shared_ptr<Batch>& batch) {
        std::unique_lock lock(mutex_);
        while (batch->left.load() > 0) {
            if (!queue_.empty()) {
                // May belong to another batch, so wait can return some time after its own batch is
                // done.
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
    }

private:
    void work() {
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            // Stopping alone does not end a worker: what is still queued runs first.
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
    // hardware_concurrency may give 0. The count is read once, here, so a later setWorkerCount
    // changes nothing.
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
    auto batch = std::make_shared<Batch>();
    // Holding task by reference works because the wait below outlasts the queued calls.
    for (size_t i = 0; i < count; ++i) pool().submit(batch, [&task, i] { task(i); });
    pool().wait(batch);
    if (batch->failure) std::rethrow_exception(batch->failure);
}

struct TaskGroup::State : Batch {};

TaskGroup::TaskGroup() : state_(std::make_shared<State>()) {}

TaskGroup::~TaskGroup() {
    pool().wait(state_);
}

void TaskGroup::run(std::function<void()> task) {
    pool().submit(state_, std::move(task));
}

void TaskGroup::wait() {
    pool().wait(state_);
    std::exception_ptr failure;
    {
        std::lock_guard lock(state_->failureMutex);
        // Taken out of the state, so a later wait on the same group does not throw it again.
        std::swap(failure, state_->failure);
    }
    if (failure) std::rethrow_exception(failure);
}

}  // namespace bake
