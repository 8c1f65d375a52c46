#pragma once
// Where the application frame calls into the parts of the game built on top of it: the home screen and the
// achievement progress. Only this file's source knows those parts.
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
