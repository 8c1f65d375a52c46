#pragma once
// One state a pet can be in, with its still picture, the idle animations it plays and the overlays beside
// the cat; and the catalogue of the nine states that every pet builds for itself.
#include <climits>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/core/Object.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"

// Stored as plain integers in the save file and compared as such by every caller.
enum PetStateTag : int {
    kPetStateInit = 0,
    kPetStateHappy = 1,
    kPetStateDirty = 2,
    kPetStateHungry = 3,
    kPetStateSick = 4,
    kPetStateSleeping = 5,
    kPetStatePlaying = 6,
    kPetStateWalking = 7,
    kPetStateSleepy = 8,
};

// The action tags of the twin animations that the animation tick swaps.
enum PetAnimationTag : int {
    kHungryMeowTag = 30001,
    kStarvingMeowTag = 30002,
    kSickTag = 30004,
    kVerySickTag = 30005,
};

// An idle animation and its chance to fire on one roll.
struct IdleAnimation {
    float probability = 0;
    engine::Ref<engine::Action> action;
    int tag = -1;
};

// A sprite shown beside the cat while it is in the state, and what the sprite does meanwhile (may be none).
struct Overlay {
    engine::Ref<engine::Sprite> sprite;
    engine::Ref<engine::Action> action;
};

class PetState;
using PetStates = std::vector<engine::Ref<PetState>>;

class PetState : public engine::Object {
public:
    static constexpr int kNeverShown = INT_MIN;

    static PetState* createWithTag(int tag, int priority, const char* defaultFrameName);
    bool initWithTag(int tag, int priority, const char* defaultFrameName);

    // The nine states, Init, Happy, Dirty, Hungry, Sick, Sleeping, Sleepy, Playing, Walking, with their actions
    // and overlays built once.
    static PetStates getAllStates();
    // The first state of the highest priority; states that are never shown do not count.
    static PetState* getStateWithMaxPriority(const PetStates& states);
    static PetState* getStateWithTag(int tag, const PetStates& states);
    static bool isRandomEventOccuriedWithProbability(float p);

    int getTag() const { return tag_; }
    int getPriority() const { return priority_; }
    // The picture under "default_frames/" that shows the cat standing still; null for the hidden states.
    const char* getDefaultFrameName() const { return defaultFrame_; }
    const std::vector<IdleAnimation>& getAnimations() const { return animations_; }
    void setAnimations(std::vector<IdleAnimation> animations) { animations_ = std::move(animations); }
    const std::vector<Overlay>& getOverlayAnimations() const { return overlays_; }
    // An overlay without a sprite is refused (logged): there would be nothing to show beside the cat.
    void setOverlayAnimations(std::vector<Overlay> overlays);
    // What is announced when the pet enters the state; empty for none.
    const std::string& getStateOccuriedDescription() const { return announcement_; }
    void setStateOccuriedDescription(std::string text) { announcement_ = std::move(text); }
    const char* getDescription() const;

    // Every animation rolls its own chance and the rarest one that fires wins; null when none fires. The
    // chance of the last one that fired goes to "blinkState", which keeps its value when none fires and is 0
    // for a state without animations.
    const IdleAnimation* getRandomAnimation() const;
    const IdleAnimation* getAnimationWithTag(int tag) const;
    std::vector<engine::Sprite*> getAllSpriteOverlays() const;
    std::vector<engine::Action*> getAllOverlayAnimations() const;

private:
    int tag_ = 0;
    int priority_ = kNeverShown;
    const char* defaultFrame_ = nullptr;
    std::vector<IdleAnimation> animations_;
    std::vector<Overlay> overlays_;
    std::string announcement_;
};

// The chances of one roll for each animation, in list order; for the picking rule without a random source.
// Returns the index picked, or -1, and the chance of the last one that fired.
struct IdlePick {
    int index = -1;
    float lastFired = 0;
};
IdlePick pickIdleAnimation(const std::vector<float>& chances, const std::vector<bool>& fired);
