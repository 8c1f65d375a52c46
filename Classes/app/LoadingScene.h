#pragma once
// The first scene: a splash while the cat's sheets and save load, a second splash, then the home screen.
#include "engine/scene/Scene.h"

namespace engine {
class Sprite;
}

class LoadingScene : public engine::Layer {
public:
    static engine::Scene* scene();
    static LoadingScene* create() { return engine::create<LoadingScene>(); }
    bool init() override;
    ~LoadingScene() override;

    // Loads the cat under the first splash, then shows the second.
    void loadScene0(float dt);
    // Hands over to the home screen.
    void loadScene1(float dt);

private:
    void showSplash(const char* picture);

    engine::Sprite* splash_ = nullptr;  // a child of the layer
};
