#pragma once
// A menu item that keeps calling back while it is held: first after 0.7 s, then every 0.4 s.
#include "engine/widgets/MenuItem.h"

class ContinuousButton : public engine::SpriteItem {
public:
    static constexpr int kRepeatActionTag = 10002;
    static constexpr float kTickTime = 0.1f;

    static ContinuousButton* create(engine::Node* normal, engine::Node* selected, engine::Node* disabled,
                                    Callback callback) {
        return engine::create<ContinuousButton>(normal, selected, disabled, std::move(callback));
    }

    void setPressed(bool pressed) override;
    void startScheduler();
    void stopScheduler();
    void performClick();

private:
    int tickCount = 0;
};
