// A frame's own work for a busy screen: a few hundred nodes, most of them moving, some on timers.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/actions/Actions.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

// Counting replacements of the global allocation functions, which pair malloc with free.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace engine {
namespace {

struct Blinker : Node {
    int ticks = 0;
    void tick(float) { ++ticks; }
};

Scene* busyScene(int nodes) {
    Scene* scene = Scene::create();
    for (int i = 0; i < nodes; ++i) {
        Node* group = Node::create();
        group->setPosition({float(i % 20) * 30, float(i / 20) * 40});
        scene->addChild(group, i % 3);
        auto* child = engine::create<Blinker>();
        child->setContentSize({20, 20});
        group->addChild(child);
        if (i % 4 != 0)
            child->run(repeatForever(sequence({moveBy(0.5f, {5, 0}), fadeTo(0.2f, 100), moveBy(0.5f, {-5, 0}),
                                               call([child] { ++child->ticks; }), fadeTo(0.2f, 255)})));
        if (i % 5 == 0) child->schedule(&Blinker::tick, 1 / 48.f);
    }
    return scene;
}

void FrameOfThreeHundredNodes(benchmark::State& state) {
    Director& director = Director::shared();
    director.setWinSize({640, 960}, {640, 960});
    director.runWithScene(busyScene(300));
    director.tick(0);
    Renderer renderer;
    long before = allocations, frames = 0;
    for (auto _ : state) {
        director.tick(1 / 60.f);
        director.runningScene()->visit(renderer, Affine{}, false);
        ++frames;
    }
    // The steady state should allocate nothing: what the frame needs is kept from one frame to the next.
    state.counters["allocations/frame"] = double(allocations - before) / double(frames);
    director.purge();
}
BENCHMARK(FrameOfThreeHundredNodes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
