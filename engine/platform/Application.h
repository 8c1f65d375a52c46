#pragma once
// The game's application object as the hosts see it: launched once, then told of background and foreground.
namespace engine {

class Application {
public:
    Application();
    virtual ~Application();
    static Application* shared();

    virtual bool launched() = 0;
    virtual void enteredBackground() = 0;
    virtual void willEnterForeground() = 0;
};

}  // namespace engine
