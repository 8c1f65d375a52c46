#include "common/Game.h"

#include "common/DemoApplication.h"

namespace host {

std::unique_ptr<engine::Application> makeGame() {
    return std::make_unique<DemoApplication>();
}

}  // namespace host
