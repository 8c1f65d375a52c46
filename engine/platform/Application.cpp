/*
 * Keeps one static pointer to the live application: the constructor sets it, the destructor clears
 * it, and outside that span shared() returns null.
 */
#include "engine/platform/Application.h"

#include "engine/core/Log.h"

namespace engine {
namespace {
Application* instance = nullptr;
}

Application::Application() {
    ENGINE_CHECK(instance == nullptr, "Only one application may exist at a time");
    instance = this;
}

Application::~Application() {
    if (instance == this) instance = nullptr;
}

Application* Application::shared() {
    return instance;
}

}  // namespace engine
