#pragma once
// Pays coins or experience to the kitten and, on request, shows the amount rising from the middle of a layer.
#include <string>

#include "engine/core/Object.h"

namespace engine {
class Node;
}

class StatsIncreaser : public engine::Object {
public:
    static StatsIncreaser* sharedInstance();

    void showStatsIncreasingAnimation(engine::Node* layer, float amount, bool isCoins, bool playSound = true);
    void increaseStatsQuietly(float amount, bool isCoins);
    // The label's last step: off the layer of the latest call.
    void removeNode(engine::Node* node);

    // "+2" for coins, "+5 XP" for experience.
    static std::string labelText(float amount, bool isCoins);

private:
    engine::Node* layer_ = nullptr;  // not kept: the label goes with its layer
};
