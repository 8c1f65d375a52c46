#pragma once
// A scene that changes from the running scene to the next one over a duration. The old scene's exit starts
// and the new one enters when it begins; when the time is up the old one leaves and the new one's entry
// finishes. Input waits meanwhile.
#include "engine/scene/Scene.h"

namespace engine {

class Transition : public Scene {
public:
    static Transition* create(float duration, Scene* next) { return engine::create<Transition>(duration, next); }
    bool init(float duration, Scene* next);

    Scene* incoming() const { return in_; }
    Scene* outgoing() const { return out_; }
    float duration() const { return duration_; }
    // 0 to 1 through the transition.
    float progress() const;
    bool finished() const { return finished_; }

    // The director hands over the scene that runs when the transition starts.
    void setOutgoing(Scene* scene) { out_ = scene; }
    // Ends it now: the old scene leaves and the new one's entry finishes.
    void finishNow();

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void update(float dt) override;
    // The plain transition shows the old scene until the new one takes over; others draw a blend.
    void visit(Renderer& renderer, const Affine& parentToWorld, bool parentDirty) override;
    NodeInfo info() const override { return {"Transition"}; }

private:
    Ref<Scene> in_, out_;
    float duration_ = 0, elapsed_ = 0;
    bool finished_ = false, ended_ = false;
};

}  // namespace engine
