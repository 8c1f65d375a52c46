#pragma once
// Where the application frame calls into the parts of the game built on top of it: the home screen and the
// achievement progress. Each call stands in for its part until that part exists; then this file's
// source, and nothing else in the frame, changes.
namespace engine {
class Scene;
}  // namespace engine
class Pet;

namespace hooks {

// The home screen built around the pet.
engine::Scene* mainScreenScene(Pet* pet);
// The achievement progress written with its digest.
void saveAchievementProgress();

}  // namespace hooks
