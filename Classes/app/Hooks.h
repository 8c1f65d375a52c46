#pragma once
// Where the application frame calls into the parts of the game built on top of it: the pet, the home screen
// and the achievement progress. Each call stands in for its part until that part exists; then this file's
// source, and nothing else in the frame, changes.
namespace engine {
class Object;
class Scene;
}  // namespace engine
class Pet;

namespace hooks {

// The pet and the object that keeps it alive (the same object, seen as what it is and as a counted object).
struct PetHandle {
    Pet* pet = nullptr;
    engine::Object* object = nullptr;
};
// The cat, made under the name "ZumiCat" and loaded from its save file; autoreleased.
PetHandle createPet();
// The pet's dictionary written to its file; false when it did not land.
bool savePet(Pet* pet);
// The home screen built around the pet.
engine::Scene* mainScreenScene(Pet* pet);
// The achievement progress written with its digest.
void saveAchievementProgress();

}  // namespace hooks
