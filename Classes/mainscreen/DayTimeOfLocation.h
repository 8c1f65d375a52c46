#pragma once
// One outdoor place in its three lights: a background for dusk, day and night, each with an optional top layer
// over its drifting clouds or twinkling stars. It picks the light of the local hour, starts and stops that
// light's clouds, and builds each place of the home screen.
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "mainscreen/DayTime.h"

class DayTimeOfLocation : public engine::Object {
public:
    using Clouds = std::vector<engine::Ref<engine::Node>>;
    // One endless motion for each cloud, in the clouds' order.
    using CloudActions = std::vector<engine::Ref<engine::Action>>;

    // What one light is made of. The clouds become children of the background, under its top layer.
    struct Variant {
        std::string background;  // a sheet frame; empty for the dusk means "the night again"
        Clouds clouds;
        CloudActions actions;
        std::string top;  // the top layer's frame, or empty
    };

    static constexpr int kTopLayerTag = 23001;
    static constexpr int kTopLayerZ = 1;

    static DayTimeOfLocation* create(Variant dusk, Variant day, Variant night);
    bool initWith(Variant dusk, Variant day, Variant night);

    // The background for the local hour now; remembers it and its light.
    engine::Sprite* getCurrentTimeBg();
    // Fresh copies of a background and its top layer without the clouds, for cross-fades.
    engine::Sprite* getCurrentTimeBgWithoutClouds() const;
    engine::Sprite* getPrevTimeBgWithoutClouds() const;
    engine::Sprite* getPrevTimeBg() const { return prevTimeBg; }
    DayTime getCurrentDayTime() const { return currentDayTime; }
    DayTime getPrevDayTime() const { return prevDayTime; }
    engine::Sprite* background(DayTime time) const;
    const Clouds& clouds(DayTime time) const;

    // Runs every cloud motion of that light (the field first fetches its dusk and day clouds); any other value
    // does nothing.
    void startAnimationWithDayTime(int time);
    void stopAnimationWithDayTime(int time);

    static int getlocalTimeHour();
    static int getFurBrightnessWithDayTime(DayTime time) { return furBrightnessFor(time); }
    static int getEyesBrightnessWithDayTime(DayTime time) { return eyesBrightnessFor(time); }

    // The class's own copies of the sheet loaders, with the same naming and fall-back.
    static void addSpriteSheets(const std::string& name, int index, bool tallSwitch);
    static void removeSpriteSheets(const std::string& name, int index, bool tallSwitch);

    // The places of the home screen. Each call builds the whole place anew; home has no pictures here.
    static DayTimeOfLocation* createGardenBackgrounds();
    static DayTimeOfLocation* createFieldBackgrounds();
    static DayTimeOfLocation* createLakeBackgrounds();
    static DayTimeOfLocation* createSuburbanBackgrounds();
    static DayTimeOfLocation* createTownBackgrounds();
    static DayTimeOfLocation* createForestBackrounds();

    // The field fetches the clouds of its dusk and day the first time they show, from sheets of their own.
    void setIsField() { isField = true; }
    void loadFieldDayClouds();
    void loadFieldDuskClouds();

    // Makes the blinking exclamation mark that starts a minigame (tag 7801 the field's, 7802 the lake's). The
    // home screen sets the maker that gives it its tap; without one the mark is only a picture.
    using MinigameButtonMaker = std::function<engine::Sprite*(int tag)>;
    static void setMinigameButtonMaker(MinigameButtonMaker maker);
    static engine::Sprite* createMinigameButton(int tag);

private:
    struct Light {
        engine::Ref<engine::Sprite> background;
        Clouds clouds;
        CloudActions actions;
    };
    Light& light(DayTime time);
    const Light& light(DayTime time) const;
    static engine::Ref<engine::Sprite> makeBackground(const Variant& variant);
    void adoptClouds(Light& light, Clouds clouds, CloudActions actions);
    static engine::Sprite* copyWithoutClouds(const engine::Sprite* background);

    DayTime prevDayTime = kDayTimeDay, currentDayTime = kDayTimeDay;
    Light dusk_, day_, night_;
    bool duskIsNight_ = false;
    engine::Sprite* prevTimeBg = nullptr;  // one of the three backgrounds, which this object holds
    bool isField = false;
};
