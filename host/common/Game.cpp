/*
 * Makes a new GameApplication on each call, owned by the caller.
 */
#include "common/Game.h"

#include "app/GameApplication.h"

namespace host {

std::unique_ptr<engine::Application> makeGame() {
    return std::make_unique<GameApplication>();
}

}  // namespace host
