#pragma once
// The application that every host runs, and the host calls that a computer can serve for it.
#include <memory>

#include "engine/platform/Application.h"

namespace host {

std::unique_ptr<engine::Application> makeGame();

}  // namespace host
