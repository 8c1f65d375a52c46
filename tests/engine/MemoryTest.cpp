#include "engine/core/Memory.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <utility>
#include <vector>

#include "SceneFixture.h"

namespace engine {
namespace {

constexpr long kMegabyte = 1024 * 1024;

long residentBytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * ::sysconf(_SC_PAGESIZE);
}

// A block that is resident: every page written. Kept where the compiler can't see, so it is not elided.
void* volatile lastBlock = nullptr;
void* touched(std::size_t bytes) {
    void* block = std::malloc(bytes);
    if (block) std::memset(block, 1, bytes);
    lastBlock = block;
    return block;
}

// The C library's own accounting is what is measured; the sanitizers put an allocator of their own in its place.
bool measurable() {
#if defined(__SANITIZE_ADDRESS__) || !defined(__GLIBC__)
    return false;
#else
    return true;
#endif
}

// A sheet freed after a bigger one was: left alone, the library would have raised its mapping threshold past
// it, served it from the heap, and kept its pages behind the small block allocated after it.
TEST(Memory, APictureFreedAfterABiggerOneGoesBackToTheSystem) {
    if (!measurable()) GTEST_SKIP() << "another allocator";
    memory::tune();
    std::free(touched(30 * kMegabyte));
    const long before = residentBytes();
    void* sheet = touched(20 * kMegabyte);
    void* after = touched(256 * 1024);
    ASSERT_GT(residentBytes(), before + 16 * kMegabyte);
    std::free(sheet);
    EXPECT_LT(residentBytes(), before + 4 * kMegabyte);
    std::free(after);
}

class MemoryScenes : public testing::SceneTest {};

// The many small things of a screen that is gone leave holes between what stays; a change of scene hands
// the holes' pages back once the frames after it have run.
TEST_F(MemoryScenes, AChangeOfSceneHandsTheFreedHeapBack) {
    if (!measurable()) GTEST_SKIP() << "another allocator";
    std::vector<void*> blocks;
    for (int i = 0; i < 16000; ++i) blocks.push_back(touched(4000));
    for (std::size_t i = 0; i < blocks.size(); ++i)
        if (i % 32 != 0) std::free(std::exchange(blocks[i], nullptr));
    const long freed = residentBytes();

    tick();
    EXPECT_GT(residentBytes(), freed - 16 * kMegabyte) << "handed back without a change of scene";
    Director::shared().replaceScene(Scene::create());
    tick(testing::kFrame, 20);
    EXPECT_LT(residentBytes(), freed - 32 * kMegabyte);
    for (void* block : blocks) std::free(block);
}

}  // namespace
}  // namespace engine
