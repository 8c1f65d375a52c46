#pragma once
// A small real scene that the hosts run until the game's own application is built: a sky, a floor and a
// square that follows the finger.
#include <string>

#include "engine/platform/Application.h"

namespace host {

class DemoApplication : public engine::Application {
public:
    bool launched() override;
    void enteredBackground() override;
    void willEnterForeground() override;

    const std::string& deviceId() const { return deviceId_; }

private:
    std::string deviceId_;
};

}  // namespace host
