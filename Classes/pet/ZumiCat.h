#pragma once
// The kitten on screen: the pet model with its reactions to stroking, feeding, waking and falling asleep, its
// fur and eye colours with the time-of-day brightness fade, and its round icon.
#include "engine/render/Shader.h"
#include "pet/Pet.h"
#include "pet/PetColors.h"

class ZumiCat : public Pet {
public:
    static ZumiCat* create(const char* name) { return engine::create<ZumiCat>(name); }
    bool init(const char* name);
    ~ZumiCat() override;

    void setDefaultFrame() override;
    void setIcon(engine::Sprite* ignored) override;

    float getFurColorHue() const override { return colors_.furHue; }
    float getFurColorDeltaBrightness() const override { return colors_.furDelta; }
    float getEyesColorHue() const override { return colors_.eyesHue; }
    float getEyesColorDeltaBrightness() const override { return colors_.eyesDelta; }
    bool setColors(float furHue, float furDelta, float eyesHue, float eyesDelta) override;
    const CatColors& colors() const { return colors_; }
    // The colours the shader shows now: the stored ones, plus a time-of-day offset while one applies.
    const CatColors& shownColors() const { return shown_; }
    // Fades the brightness offsets from one pair to the other over `duration` seconds.
    void setBrightness(float duration, int furFrom, int furTo, int eyesFrom, int eyesTo);
    void updateShaderWithColors(float furHue, float furDelta, float eyesHue, float eyesDelta);
    void updateChangeBrightness(float dt);

    DictionarySerializable* serialize() override;
    std::optional<engine::Value> deserialize() override;

    void caressed() override;
    void eating() override;
    void sickToHappy() override;
    void sleepingToHappy() override;
    void sleepyToSleeping() override;
    void sleepyToHappy() override;
    void happyToHungry() override;

    // True from the start of the wake-up slide until it ends or a still picture is set.
    bool isSleepingTohappyRunning() const { return sleepingToHappyRunning_; }

    void moveDown();
    void moveSleepingToHappy();
    void moveHappyToSleeping();
    static void playSoundEffect(const std::string& index);

    // The reaction actions, in order: stroke 1 and 2, sick stroke 1 and 2, eating, sick 1 and 2 to normal,
    // sleeping to happy, sleepy to sleeping, sleepy to happy, happy to hungry.
    enum Reaction {
        kStroke1,
        kStroke2,
        kSickStroke1,
        kSickStroke2,
        kEating,
        kSick1ToNormal,
        kSick2ToNormal,
        kSleepingToHappy,
        kSleepyToSleeping,
        kSleepyToHappy,
        kHappyToHungry,
        kReactionCount
    };
    engine::Action* reaction(Reaction r) const { return reactions_[r].get(); }

protected:
    void reactionCutShort() override;

private:
    bool onScreen() const;
    void play(Reaction r, const char* logName);
    void onCaressedAnimationFinished();
    void onEatingAnimationFinished();
    void startHungryLookIfHungry();
    void setDefaultFrameIfNotHungry();
    void eatingAnimationEndedHandle();
    void onSleepingToHappyFinished();
    void sleepyToSleepingAnimationEndedHandle();
    void buildReactions();

    CatColors colors_, shown_;
    engine::Ref<engine::ShaderProgram> program_;
    engine::Ref<engine::Action> reactions_[kReactionCount];
    float furStart_ = 0, furRange_ = 0, eyesStart_ = 0, eyesRange_ = 0, elapsed_ = 0, duration_ = 0;
    bool sleepingToHappyRunning_ = false;
};
