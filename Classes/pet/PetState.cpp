/*
 * Builds the catalogue of pet states and answers which state shows and which idle animation plays
 * next. getAllStates() fills each state with weighted idle animations and overlays;
 * getStateWithMaxPriority() then chooses among the states a caller passes in. For the chosen
 * state, getRandomAnimation() rolls every animation and leaves the choice to pickIdleAnimation(),
 * which has no randomness of its own. Pointers returned by the lookups are borrowed from the state
 * or list they came from.
 */
#include "pet/PetState.h"

#include "app/Globals.h"
#include "app/MySoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Store.h"
#include "pet/AnimationHelper.h"
#include "pet/CatFrames.h"
#include "pet/PetRules.h"
#include "pet/PlaySoundEffectSingletone.h"

namespace {

// Seconds per picture at 24 pictures a second, used wherever play() gets no delay; the stink
// overlay passes 0.0625, which is 16 a second.
constexpr float kFrame = 1.0f / 24;

engine::Action* play(FrameRun run, float delay = kFrame) {
    return AnimationHelper::createAnimation(run.prefix, run.count, delay);
}

// The tag goes both on the action and into the entry, so the entry can be found through
// getAnimationWithTag() and the action by its own tag. With -1 the action's tag is left alone.
IdleAnimation idle(float chance, engine::Action* action, int tag = -1) {
    if (tag != -1) action->setTag(tag);
    return {chance, action, tag};
}

// An overlay sprite from a sheet frame (or a picture file), scaled to the screen and placed on it.
Overlay overlay(const std::string& picture, engine::Vec2 at, engine::Action* action) {
    engine::Sprite* sprite = engine::Sprite::create(picture);
    // A picture that cannot be made becomes an empty sprite, so the overlay still passes the
    // sprite check in setOverlayAnimations().
    if (!sprite) sprite = engine::create<engine::Sprite>();
    sprite->setScale(SCALE);
    sprite->setPosition(at);
    return {sprite, action};
}

}  // namespace

PetState* PetState::createWithTag(int tag, int priority, const char* defaultFrameName) {
    return engine::createWith<PetState>(&PetState::initWithTag, tag, priority, defaultFrameName);
}

bool PetState::initWithTag(int tag, int priority, const char* defaultFrameName) {
    tag_ = tag;
    priority_ = priority;
    // Only the pointer is kept, so the text must outlive the state; the string literals used in
    // getAllStates() do.
    defaultFrame_ = defaultFrameName;
    return true;
}

const char* PetState::getDescription() const {
    switch (tag_) {
    case kPetStateHappy: return "Happy";
    case kPetStateDirty: return "Dirty";
    case kPetStateHungry: return "Hungry";
    case kPetStateSick: return "Sick";
    case kPetStateSleeping: return "Sleeping";
    case kPetStatePlaying: return "Playing";
    case kPetStateWalking: return "Walking";
    case kPetStateSleepy: return "Sleepy";
    default: return "Unknown pet state";
    }
}

PetStates PetState::getAllStates() {
    using namespace catframes;
    using namespace engine;
    // Overlay positions are worked out once, as fractions of the window size at this moment.
    Size win = winSize;
    float W = win.width, H = win.height;

    PetState* init = createWithTag(kPetStateInit, kNeverShown, nullptr);
    PetState* happy = createWithTag(kPetStateHappy, 0, "meow0001.png");
    PetState* dirty = createWithTag(kPetStateDirty, 1, "meow0001.png");
    PetState* hungry = createWithTag(kPetStateHungry, 2, "eager0001.png");
    PetState* sick = createWithTag(kPetStateSick, 3, "sick1 ing0001.png");
    PetState* sleeping = createWithTag(kPetStateSleeping, 5, "sleeping0001.png");
    PetState* sleepy = createWithTag(kPetStateSleepy, 4, "sleepy2a0001.png");
    PetState* playing = createWithTag(kPetStatePlaying, kNeverShown, nullptr);
    PetState* walking = createWithTag(kPetStateWalking, kNeverShown, nullptr);

    // These three entries go into two states, so Happy and Dirty refer to the same action objects,
    // and a change to one of those actions shows in both.
    IdleAnimation breathe = idle(0.1f, play(kBlinkBreathing));
    IdleAnimation scratch = idle(0.05f, play(kScratch));
    IdleAnimation lick = idle(0.025f, play(kLick));
    happy->setAnimations({
        breathe,
        idle(0.1f, sequence({play(kFrontTurn), play(kFrontBlink), play(kFrontBack)})),
        idle(0.02f, sequence({play(kFrontTurn), play(kFrontIdle), play(kFrontBack)})),
        scratch,
        lick,
    });

    // Dirty plays Happy's own breathing, scratching and licking.
    dirty->setAnimations({breathe, scratch, lick});
    dirty->setOverlayAnimations({
        overlay("default_frames/dirt1.png", {0.5f * W, 0.17f * H}, nullptr),
        overlay("#stink0001.png", {0.5f * W, 0.27f * H}, repeatForever(play(kStink, 0.0625f))),
        overlay("#fly10001.png", {0.5f * W, 0.25f * H}, repeatForever(play(kFly1))),
        overlay("#fly20001.png", {0.5f * W, 0.48f * H}, repeatForever(play(kFly2))),
    });

    // The eager loop has the highest chance, so it gives way whenever a 1 in 120 meow fires. If
    // both meows fire, their chances tie and the later entry, the starving one, wins.
    hungry->setAnimations({
        idle(1.0f, repeatForever(sequence({repeat(play(kEager), 10), play(kEagerBlink)}))),
        idle(1.0f / 120, spawn({play(kHungryMeow), call([] {
                                    // The sound starts together with the meow pictures, and the
                                    // sound-effect switch is read each time this runs, not when
                                    // the state is built.
                                    PlaySoundEffectSingletone::sharedSettings()->playSoundEffect(
                                        MySoundManager::effectFile(kEffectShortMeow));
                                })}),
             kHungryMeowTag),
        idle(1.0f / 120, play(kStarving), kStarvingMeowTag),
    });

    sick->setAnimations({
        idle(0.2f, play(kSick1), kSickTag),
        idle(0.2f, play(kSick2), kVerySickTag),
    });
    // The thermometer disappears for half a second after each run; show() at the head of the loop
    // undoes the hide() of the round before.
    sick->setOverlayAnimations({
        overlay("#thermometer10001.png", {0.8f * W, 0.427f * H},
                repeatForever(sequence({show(), play(kThermometer), hide(), delay(0.5f)}))),
    });

    sleeping->setAnimations({idle(1.0f, repeatForever(play(kSleeping)))});
    sleepy->setAnimations({idle(1.0f, repeatForever(play(kSleepy)))});

    return {init, happy, dirty, hungry, sick, sleeping, sleepy, playing, walking};
}

// The strict comparison keeps the first state on a tie and can never accept kNeverShown, the
// lowest int. Dirty (1) with Hungry (2) gives Hungry; an empty list, or one of hidden states
// alone, gives null.
PetState* PetState::getStateWithMaxPriority(const PetStates& states) {
    int best = kNeverShown;
    PetState* top = nullptr;
    for (const auto& state : states) {
        if (state && state->getPriority() > best) {
            best = state->getPriority();
            top = state.get();
        }
    }
    return top;
}

PetState* PetState::getStateWithTag(int tag, const PetStates& states) {
    for (const auto& state : states)
        if (state && state->getTag() == tag) return state.get();
    return nullptr;
}

bool PetState::isRandomEventOccuriedWithProbability(float p) {
    return petrules::roll(p);
}

// The lowest chance among the fired entries wins, and the later entry wins a tie. The last fired
// chance is tracked apart from the winner: with Happy's 0.1, 0.1, 0.02, 0.05, 0.025, if the third
// and fifth fire, the index is 2 but lastFired is 0.025.
IdlePick pickIdleAnimation(const std::vector<float>& chances, const std::vector<bool>& fired) {
    IdlePick pick;
    for (std::size_t i = 0; i < chances.size() && i < fired.size(); ++i) {
        if (!fired[i]) continue;
        pick.lastFired = chances[i];
        if (pick.index < 0 || chances[i] <= chances[std::size_t(pick.index)]) pick.index = int(i);
    }
    return pick;
}

const IdleAnimation* PetState::getRandomAnimation() const {
    // Both lists follow the order of animations_, so the picked index leads straight back to its
    // entry. The pointer returned is good only until setAnimations() replaces the list.
    std::vector<float> chances;
    std::vector<bool> fired;
    for (const IdleAnimation& a : animations_) {
        chances.push_back(a.probability);
        fired.push_back(isRandomEventOccuriedWithProbability(a.probability));
    }
    IdlePick pick = pickIdleAnimation(chances, fired);
    // A state with nothing to play says 0; a roll where nothing fires keeps the last value.
    if (animations_.empty() || pick.index >= 0) engine::store::setFloat("blinkState", pick.lastFired);
    return pick.index < 0 ? nullptr : &animations_[std::size_t(pick.index)];
}

void PetState::setOverlayAnimations(std::vector<Overlay> overlays) {
    std::erase_if(overlays, [](const Overlay& o) {
        ENGINE_CHECK(o.sprite, "overlay_sprite must be a sprite");
        return !o.sprite;
    });
    overlays_ = std::move(overlays);
}

// Untagged entries carry -1, so asking for -1 finds the first of those; otherwise null means that
// no entry has the tag.
const IdleAnimation* PetState::getAnimationWithTag(int tag) const {
    for (const IdleAnimation& a : animations_)
        if (a.tag == tag) return &a;
    return nullptr;
}

std::vector<engine::Sprite*> PetState::getAllSpriteOverlays() const {
    std::vector<engine::Sprite*> sprites;
    for (const Overlay& o : overlays_) sprites.push_back(o.sprite.get());
    return sprites;
}

// Runs parallel to getAllSpriteOverlays(): the same index means the same overlay. Null actions are
// kept to hold that match, as for the dirt picture, which does not move.
std::vector<engine::Action*> PetState::getAllOverlayAnimations() const {
    std::vector<engine::Action*> actions;
    for (const Overlay& o : overlays_) actions.push_back(o.action.get());
    return actions;
}
