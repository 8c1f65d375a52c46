// A frame's own work for a busy screen: a few hundred nodes, most of them moving, some on timers.
#include <benchmark/benchmark.h>

#include "engine/actions/Actions.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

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
            child->run(repeatForever(
                sequence({moveBy(0.5f, {5, 0}), fadeTo(0.2f, 100), moveBy(0.5f, {-5, 0}), fadeTo(0.2f, 255)})));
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
    for (auto _ : state) {
        director.tick(1 / 60.f);
        director.runningScene()->visit(renderer, Affine{}, false);
    }
    director.purge();
}
BENCHMARK(FrameOfThreeHundredNodes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
