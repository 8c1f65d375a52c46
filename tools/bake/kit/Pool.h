#pragma once
// One pool of worker threads for the whole bake. Work may start more work: a caller that waits for its tasks
// runs queued tasks meanwhile, so nesting never starves the pool.
#include <cstddef>
#include <functional>
#include <memory>

namespace bake {

// Uses that many workers from now on (0: one for each core). Call it before the first parallelFor.
void setWorkerCount(unsigned count);
unsigned workerCount();

// Runs task(0) .. task(count - 1) on the pool and returns when all are done; rethrows the first failure.
void parallelFor(size_t count, const std::function<void(size_t)>& task);

// Work that runs on the pool while its caller goes on; wait() helps with it until it is all done, then
// rethrows the first failure. The tasks must own what they use.
class TaskGroup {
public:
    TaskGroup();
    ~TaskGroup();  // waits, and drops any failure
    TaskGroup(const TaskGroup&) = delete;
    TaskGroup& operator=(const TaskGroup&) = delete;

    void run(std::function<void()> task);
    void wait();

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace bake
