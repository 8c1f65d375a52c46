/*
 * Runs the kitten through actions that are built once and then replayed. init sets up the sprite,
 * the colour program and the reaction table; the reactions to care and to changes of state go
 * through play, which stops what is running, shuts off touch and starts one entry, whose later
 * steps call back into this object. Two colour sets are kept side by side: colors_ is what gets
 * saved, while shown_ is what the shader and the icon use. The brightness fade moves shown_ alone,
 * so the offset of the hour never reaches the saved values.
 */
#include "pet/ZumiCat.h"

#include <algorithm>
#include <cstdint>

#include "app/DictionarySerializable.h"
#include "app/Globals.h"
#include "app/MySoundManager.h"
#include "app/TextUtils.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "pet/CatFrames.h"
#include "pet/CatRecolor.h"
#include "pet/MaskedNode.h"
#include "pet/PetHooks.h"
#include "pet/PetRules.h"

namespace {

// Seconds for each picture: a run of 48 frames lasts two seconds.
constexpr float kFrame = 1.0f / 24;
// The slide that carries the waking cat along with its stretch.
constexpr int kWakeSlideTag = 7301;
constexpr const char* kIconMask = "petIconMask.png";

engine::Size window() {
    return engine::Director::shared().winSize();
}

engine::Action* frames(FrameRun run) {
    return AnimationHelper::createAnimation(run.prefix, run.count, kFrame);
}

// Wrapped as an action so that the sound starts when the sequence reaches this step, not when the
// sequence is built.
engine::Action* meow() {
    return engine::call([] { MySoundManager::shared()->onPlayEffect(kEffectShortMeow); });
}

// What the fade writes: the offset over the stored delta, kept within a turn of the hue circle.
float fadedDelta(float delta, float start, float range, float elapsed, float duration) {
    // The cast drops the fraction and the remainder keeps the sign. A delta of 10 fading from -40
    // over a range of 40, one second into four, gives 10 + (-40 + 10) = -20, and -20 comes back
    // unchanged; a sum of 400 comes back as 40.
    int value = int(delta + (start + range * elapsed / duration));
    return float(value % 360);
}

}  // namespace

bool ZumiCat::init(const char* name) {
    if (!initWithName(name, "watch_elements/cat_shadow.png", "meow0001.png")) return false;
    // Until setColors or deserialize brings other values, the shader shows the pair for indices 0
    // and 0, while colors_ stays at its defaults.
    program_ = applyCatColors(getPetSprite(), CatColors::fromIndices(0, 0));
    colors_ = {};
    shown_ = CatColors::fromIndices(0, 0);
    buildReactions();
    // The animations hold their frames; the numbered sheets are not needed by name any more.
    for (int i = 1; i <= 11; ++i) engine::sheets::remove(fmt::format("cat_animation{}.plist", i));
    sleepingToHappyRunning_ = false;
    return true;
}

ZumiCat::~ZumiCat() {
    // The scheduler was given this object's address, so a fade still under way has to be withdrawn
    // before the object goes.
    engine::Scheduler::shared().unschedule(this, &ZumiCat::updateChangeBrightness);
}

// Fills the table that play indexes by Reaction. The callbacks capture this, so the actions must
// not run after the cat is gone. play has shut off touch before a sequence starts, so each one
// needs a way to give it back, either through an on() step or through the handler that ends it.
void ZumiCat::buildReactions() {
    namespace cf = catframes;
    using engine::call;
    using engine::sequence;
    using engine::spawn;
    auto on = [this] { return call([this] { setUserInteractionEnable(true); }); };
    auto off = [this] { return call([this] { setUserInteractionEnable(false); }); };
    auto still = [this] { return call([this] { setDefaultFrame(); }); };
    auto caressDone = [this] { return call([this] { onCaressedAnimationFinished(); }); };

    reactions_[kStroke1] = sequence({spawn({frames(cf::kMeow), meow()}), on(), caressDone()});
    reactions_[kStroke2] = sequence(
        {frames(cf::kFrontTurn), spawn({frames(cf::kFrontMeow), meow()}), frames(cf::kFrontBack), on(), caressDone()});
    reactions_[kSickStroke1] = sequence({spawn({frames(cf::kSickMeow1), meow()}), caressDone(), on()});
    reactions_[kSickStroke2] = sequence({spawn({frames(cf::kSickMeow2), meow()}), caressDone(), on()});
    // The order matters here: the hungry look is started first, and the step after it sets the
    // still picture only for a cat that is not hungry, so the look just started is not replaced.
    reactions_[kEating] = sequence(
        {frames(cf::kEating), call([this] { moveDown(); }), call([this] { onEatingAnimationFinished(); }),
         call([this] { setDefaultFrameIfNotHungry(); }), on(), call([this] { eatingAnimationEndedHandle(); })});
    reactions_[kSick1ToNormal] = sequence({frames(cf::kSick1ToNormal), still(), on()});
    reactions_[kSick2ToNormal] = sequence({frames(cf::kSick2ToNormal), still(), on()});
    // No step here turns touch on again. The last one hands the cat to
    // pethooks::onSleepingToHappyAnimation.
    reactions_[kSleepingToHappy] =
        sequence({off(), spawn({frames(cf::kWakeUp), call([this] { moveSleepingToHappy(); })}),
                  call([this] { onSleepingToHappyFinished(); })});
    reactions_[kSleepyToSleeping] = sequence({spawn({frames(cf::kFallAsleep), call([this] { moveHappyToSleeping(); })}),
                                              call([this] { sleepyToSleepingAnimationEndedHandle(); })});
    reactions_[kSleepyToHappy] = sequence({frames(cf::kSleepyToNormal), still(), on()});
    reactions_[kHappyToHungry] = sequence({frames(cf::kToHungry), still(), on()});
}

// The steps inside the reactions use the sprite without testing it, so this has to hold before one
// of them is started.
bool ZumiCat::onScreen() const {
    return getPetSprite() && getPetSprite()->parent();
}

// Starts one entry of the table in place of whatever the sprite is doing. A null logName only
// leaves out the log line.
void ZumiCat::play(Reaction r, const char* logName) {
    stopSpriteActions();
    if (logName) engine::log("%s", logName);
    setUserInteractionEnable(false);
    runReaction(reactions_[r].get());
}

void ZumiCat::reactionCutShort() {
    Pet::reactionCutShort();
    // A wake-up that is cut short never reaches onSleepingToHappyFinished, which would otherwise
    // lower the flag.
    sleepingToHappyRunning_ = false;
}

// --- Still picture and colours ---------------------------------------------------------------------------------

void ZumiCat::setDefaultFrame() {
    Pet::setDefaultFrame();
    sleepingToHappyRunning_ = false;
}

bool ZumiCat::setColors(float furHue, float furDelta, float eyesHue, float eyesDelta) {
    colors_ = {furHue, furDelta, eyesHue, eyesDelta};
    // A fade left running would write its offset over the new colours on its next tick.
    engine::Scheduler::shared().unschedule(this, &ZumiCat::updateChangeBrightness);
    updateShaderWithColors(furHue, furDelta, eyesHue, eyesDelta);
    return true;
}

void ZumiCat::updateShaderWithColors(float furHue, float furDelta, float eyesHue, float eyesDelta) {
    // Only the shown set changes. colors_ stays the base to which each tick of the fade adds its
    // offset; writing the sum back would add the offset again and again.
    shown_ = {furHue, furDelta, eyesHue, eyesDelta};
    // Tries once more if no program could be set up earlier; without one the colours are still
    // remembered in shown_ for the icon.
    if (!program_) program_ = applyCatColors(getPetSprite(), shown_);
    if (program_) catcolors::writeUniforms(*program_, shown_);
}

// Stores each fade as a start and a range, so that progress from 0 to 1 maps straight onto it:
// from -40 to 0 becomes start -40 and range 40. Nothing changes on screen until the first tick.
// Calling it during a fade starts over with the new values.
void ZumiCat::setBrightness(float duration, int furFrom, int furTo, int eyesFrom, int eyesTo) {
    elapsed_ = 0;
    duration_ = duration;
    furStart_ = float(furFrom);
    furRange_ = float(furTo - furFrom);
    eyesStart_ = float(eyesFrom);
    eyesRange_ = float(eyesTo - eyesFrom);
    engine::Scheduler& s = engine::Scheduler::shared();
    s.unschedule(this, &ZumiCat::updateChangeBrightness);
    s.schedule(this, &ZumiCat::updateChangeBrightness, 0, engine::kEndless, 0);
}

void ZumiCat::updateChangeBrightness(float dt) {
    elapsed_ += dt;
    // Pins the last tick to a progress of exactly 1, so a late frame cannot overshoot: 2.1 seconds
    // into a fade of 2 would otherwise give 1.05. It also keeps a duration of zero from being
    // divided by. The final colours are still written below, after the unscheduling.
    if (elapsed_ >= duration_) {
        duration_ = 1;
        elapsed_ = 1;
        engine::Scheduler::shared().unschedule(this, &ZumiCat::updateChangeBrightness);
    }
    updateShaderWithColors(colors_.furHue, fadedDelta(colors_.furDelta, furStart_, furRange_, elapsed_, duration_),
                           colors_.eyesHue, fadedDelta(colors_.eyesDelta, eyesStart_, eyesRange_, elapsed_, duration_));
}

void ZumiCat::setIcon(engine::Sprite*) {
    // The still picture in the current colours, cut round by the mask: its opaque part is what is cut away.
    engine::Sprite* mask = engine::Sprite::create(kIconMask);
    engine::Sprite* still = engine::Sprite::create("default_frames/meow0001.png");
    if (!mask || !still) return;
    engine::Size size = mask->contentSize();
    mask->setPosition({0.5f * size.width, 0.5f * size.height});
    still->setScale(2 * 0.3f);
    still->setPosition({0.5f * size.width, 0.65f * size.height});
    // Uses the shown colours, so an icon made while a brightness offset applies carries that
    // offset too.
    applyCatColors(still, shown_);

    MaskedNode* cut = MaskedNode::createMaskForObject(still, mask);
    if (!cut || !cut->getMasked()) return;
    cut->mask();
    engine::Image picture = cut->getMasked()->image();
    if (picture.empty()) return;
    engine::Texture* texture = engine::Texture::create(std::move(picture));
    if (!texture) return;
    engine::Sprite* icon = engine::Sprite::create(texture, {{0, 0}, texture->pixelSize()});
    // Each failure above returns before this call, so Pet::setIcon is reached only with a finished
    // picture.
    if (icon) Pet::setIcon(icon);
}

// --- Saving ----------------------------------------------------------------------------------------------------

DictionarySerializable* ZumiCat::serialize() {
    DictionarySerializable* dictionary = Pet::serialize();
    // Hue first, then delta, and from colors_, so saving in the middle of a fade stores the plain
    // colours.
    dictionary->setObject("fur_color", engine::ValueArray{colors_.furHue, colors_.furDelta});
    dictionary->setObject("eyes_color", engine::ValueArray{colors_.eyesHue, colors_.eyesDelta});
    return dictionary;
}

std::optional<engine::Value> ZumiCat::deserialize() {
    std::optional<engine::Value> root = Pet::deserialize();
    CatColors stored = CatColors::stored();
    colors_ = stored;
    // The getters read colors_, which therefore has to be filled first. setColors then brings
    // shown_ into step, and the icon drawn next depends on that.
    setColors(getFurColorHue(), getFurColorDeltaBrightness(), getEyesColorHue(), getEyesColorDeltaBrightness());
    setIcon(nullptr);
    return root;
}

// --- Reactions -------------------------------------------------------------------------------------------------

void ZumiCat::caressed() {
    using namespace petrules;
    // Too little playfulness gives no reward and no animation, but touch must be turned on here
    // because no reaction will run to do it.
    if (!(getPlayful() > kCaressNeedsPlayfulAbove)) {
        setUserInteractionEnable(true);
        return;
    }
    setXP(getXP() + kCaressXp);
    setCoins(getCoins() + kCaressCoins);
    setPlayful(getPlayful() - kCaressPlayfulCost);
    // Stroking lifts health up to the limit and no further: with a step of 5 and a limit of 50, 48
    // would become 50, and a cat already at 50 or more is left alone.
    if (getHealth() < kCaressHealsBelow) setHealth(std::min(getHealth() + kCaressHealth, kCaressHealsBelow));
    // The rewards above count even when the cat is off screen; only the animation depends on the
    // sprite.
    if (onScreen()) {
        stopSpriteActions();
        setDefaultFrame();
        PetState* shown = getShownState();
        bool sick = shown && shown->getTag() == kPetStateSick;
        if (PetState::isRandomEventOccuriedWithProbability(kFirstStrokeChance))
            play(sick ? kSickStroke1 : kStroke1, "caressedAnim1");
        else
            play(sick ? kSickStroke2 : kStroke2, "caressedAnim2");
    }
    pethooks::submitPetAchievement();
}

void ZumiCat::eating() {
    if (!onScreen()) return;
    engine::Sprite* sprite = getPetSprite();
    stopSpriteActions();
    setUserInteractionEnable(false);
    float s = sprite->scale();
    sprite->setPosition({0.5f * window().width + 4 * s, 0.14f * window().height - 28 * s});
    sprite->setZ(sprite->z() + 2);
    play(kEating, "eatingAnim");
    // Scales the random number by 2^31 to thousandths: 1073741824 gives 500. The meow is played
    // when the result divides evenly by kEatingMeowOneIn.
    int r = int(float(engine::random::next()) / 2147483648.0f * 1000);
    if (r % petrules::kEatingMeowOneIn == 0) MySoundManager::shared()->onPlayEffect(kEffectShortMeow);
    setEating(true);
}

void ZumiCat::sickToHappy() {
    if (!onScreen()) return;
    play(getHunger() <= petrules::kSecondRecoveryHungerUpTo ? kSick2ToNormal : kSick1ToNormal, "sickToHappyAnim");
}

void ZumiCat::sleepingToHappy() {
    if (onScreen()) play(kSleepingToHappy, "sleepingToHappyAnim");
}

void ZumiCat::sleepyToSleeping() {
    if (onScreen()) play(kSleepyToSleeping, "sleepyToSleepingAnim");
}

void ZumiCat::sleepyToHappy() {
    if (onScreen()) play(kSleepyToHappy, "sleepyToHappyAnim");
}

void ZumiCat::happyToHungry() {
    if (onScreen()) play(kHappyToHungry, nullptr);
}

void ZumiCat::playSoundEffect(const std::string& index) {
    MySoundManager::shared()->onPlayEffect(util::stoi(index));
}

// --- Steps inside the reactions --------------------------------------------------------------------------------

void ZumiCat::moveDown() {
    // Mirrors the offset set by eating around the resting point: with a scale of 0.5 the cat goes
    // from 2 right and 14 under it to 2 left and 14 over it.
    float s = getPetSprite()->scale();
    getPetSprite()->setPosition({0.5f * window().width - 4 * s, 0.14f * window().height + 28 * s});
}

void ZumiCat::onCaressedAnimationFinished() {
    startHungryLookIfHungry();
}

void ZumiCat::onEatingAnimationFinished() {
    startHungryLookIfHungry();
}

void ZumiCat::startHungryLookIfHungry() {
    // Plays beside the steps that the running reaction still has to take.
    PetState* shown = getShownState();
    if (shown && shown->getTag() == kPetStateHungry) runReaction(reactions_[kHappyToHungry].get());
}

void ZumiCat::setDefaultFrameIfNotHungry() {
    PetState* shown = getShownState();
    if (shown && shown->getTag() == kPetStateHungry) {
        // The hungry look is already playing, so only the place is put right. The eating flag is
        // lowered by eatingAnimationEndedHandle, the last step of the sequence.
        getPetSprite()->setPosition({0.5f * window().width, 0.14f * window().height});
    } else {
        setEating(false);
        setDefaultFrame();
    }
}

void ZumiCat::eatingAnimationEndedHandle() {
    setEating(false);
}

void ZumiCat::moveSleepingToHappy() {
    engine::Sprite* sprite = getPetSprite();
    // The sideways shift follows the drawn width: a picture 344 wide at scale 1 moves by 18. The
    // slide waits 0.65 seconds and moves for 0.35, one second in all.
    float d = sprite->contentSize().width * 0.05232558f * sprite->scaleX();
    engine::Action* slide = engine::sequence(
        {engine::delay(0.65f), engine::moveTo(0.35f, {0.5f * window().width + d, 0.14f * window().height})});
    slide->setTag(kWakeSlideTag);
    sprite->run(slide);
    sleepingToHappyRunning_ = true;
}

void ZumiCat::moveHappyToSleeping() {
    engine::Sprite* sprite = getPetSprite();
    float d = sprite->contentSize().width * 0.05232558f * sprite->scaleX();
    // The reverse of the wake-up slide: the cat is put where that one ended and glides back to the
    // middle.
    sprite->setPosition({0.5f * window().width + d, 0.14f * window().height});
    sprite->run(engine::moveTo(0.35f, {0.5f * window().width, 0.14f * window().height}));
}

void ZumiCat::onSleepingToHappyFinished() {
    sleepingToHappyRunning_ = false;
    // The slide ends on the same frame as the stretch; were its last step to come after this one, it would
    // carry the cat off the place where the screen is about to sit it.
    getPetSprite()->stopActionByTag(kWakeSlideTag);
    pethooks::onSleepingToHappyAnimation(this);
}

void ZumiCat::sleepyToSleepingAnimationEndedHandle() {
    addStateWithTag(kPetStateSleeping);
    setDefaultFrame();
    // The falling-asleep sequence has no step of its own for this, so without it the sleeping cat
    // would stay deaf to touch.
    setUserInteractionEnable(true);
}
