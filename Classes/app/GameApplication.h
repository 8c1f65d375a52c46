#pragma once
// The game as the hosts see it: launches the loading scene, saves on going to the background and picks the
// music up again on return. It owns the one pet for the whole run.
#include <string>

#include "engine/core/Object.h"
#include "engine/platform/Application.h"
#include "pet/Pet.h"

class GameApplication : public engine::Application {
public:
    GameApplication();
    ~GameApplication() override;
    static GameApplication* sharedInstance() { return static_cast<GameApplication*>(engine::Application::shared()); }

    bool launched() override;
    void enteredBackground() override;
    void willEnterForeground() override;

    // Null until the loading scene has loaded the cat.
    Pet* getPet() const { return pet; }
    std::string getDeviceId() const { return deviceIdText; }
    void obtainDeviceId();
    void setShouldResumeBackgroundMusic(bool resume) { shouldResumeBackgroundMusic = resume; }
    bool getShouldResumeBackgroundMusic() const { return shouldResumeBackgroundMusic; }

    // The cat's twelve sheets: eleven numbered animation sheets and the happy-to-hungry one.
    void loadCatResources();
    // The sheets, then the pet made and loaded from its save.
    void loadCatAndResources();

    // Set at launch; read and changed by the screens that use them.
    bool showNewPetStateAlerts = false;
    bool refreshNotificationButtonOnClear = false;
    bool startMusicOnMainScreenEnter = false;

private:
    bool shouldResumeBackgroundMusic = false;
    std::string deviceIdText;
    engine::Ref<Pet> pet;
};
