#pragma once
// Where the pet reaches the home screen and the achievement service. Only this file's source knows those
// parts.
#include <optional>
#include <string>

class Pet;

namespace pethooks {

// The shop or the place menu of the home screen is open: touches on the cat are refused meanwhile.
bool homeMenusOpen();
// A stroke on the cat, for the caress achievements.
void submitPetAchievement();
// The wake-up slide has ended: the screen the cat is on puts it back in place and gives it its touches.
void onSleepingToHappyAnimation(Pet* pet);

// An achievement reached by sleeping, already paid; none when the seconds reached nothing new.
struct Granted {
    int id = -1;
    std::string title;
};
std::optional<Granted> grantSleepAchievement(float seconds);

}  // namespace pethooks
