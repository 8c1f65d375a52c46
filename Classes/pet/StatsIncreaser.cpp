/*
 * Credits coins or experience to the pet and shows the amount as a label that rises and fades.
 * showStatsIncreasingAnimation() pays first through increaseStatsQuietly(), so a missing layer or
 * label costs the picture and the sound but not the reward. The animation ends by calling
 * removeNode(), which relies on layer_ as set by the latest call.
 */
#include "pet/StatsIncreaser.h"

#include <algorithm>

#include "app/GameApplication.h"
#include "app/Globals.h"
#include "app/MySoundManager.h"
#include "app/Settings.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "pet/Pet.h"

namespace {
constexpr const char* kFont = "fonts/proximanovaextrabold.ttf";
constexpr const char* kCoin = "shop/coin graphic at bottom.png";
}  // namespace

StatsIncreaser* StatsIncreaser::sharedInstance() {
    static StatsIncreaser* instance = new StatsIncreaser();
    return instance;
}

std::string StatsIncreaser::labelText(float amount, bool isCoins) {
    // The label drops the fraction while the payment keeps it: 2.9 coins read "+2" and add 2.9.
    int whole = int(amount);
    return "+" + std::to_string(whole) + (isCoins ? "" : " XP");
}

void StatsIncreaser::increaseStatsQuietly(float amount, bool isCoins) {
    GameApplication* app = GameApplication::sharedInstance();
    Pet* pet = app ? app->getPet() : nullptr;
    // Without an app or a pet nothing is paid, yet a caller that shows the animation still goes on
    // to show it.
    if (!pet) return;
    if (isCoins)
        pet->setCoins(pet->getCoins() + amount);
    else
        pet->setXP(pet->getXP() + amount);
}

void StatsIncreaser::showStatsIncreasingAnimation(engine::Node* layer, float amount, bool isCoins, bool playSound) {
    increaseStatsQuietly(amount, isCoins);
    if (!layer) return;
    float k = float(kPictureDensityFactor);
    layer_ = layer;

    engine::Label* label = engine::Label::create(labelText(amount, isCoins), kFont, 30 * k);
    if (!label) return;
    label->enableStroke(isCoins ? engine::Color{255, 238, 104, 255} : engine::Color{102, 51, 0, 255}, k);
    engine::Sprite* icon = isCoins ? engine::Sprite::create(kCoin) : nullptr;
    // An empty sprite takes the place of the coin for experience, or when the picture fails, so
    // the layout below needs no null checks.
    if (!icon) icon = engine::create<engine::Sprite>();
    if (isCoins) icon->setScale(2);
    engine::Sprite* group = isCoins ? engine::Sprite::create(kCoin) : nullptr;
    if (!group) group = engine::create<engine::Sprite>();
    // The fade runs on the group alone; cascading carries it to the label and the icon.
    group->setCascadeOpacity(true);
    engine::Size ls = label->contentSize(), is = icon->contentSize();
    // Label and icon sit side by side, centred on the taller: 120 by 40 and 30 by 50 give 150 by
    // 50, with both middles at 25.
    group->setContentSize({ls.width + is.width, std::max(ls.height, is.height)});
    float midY = group->contentSize().height / 2;
    label->setAnchor({0, 0.5f});
    icon->setAnchor({0, 0.5f});
    label->setPosition({0, midY});
    icon->setPosition({ls.width, midY});
    group->addChild(label);
    group->addChild(icon);
    layer->addChild(group, 100);

    engine::Size win = engine::Director::shared().winSize();
    group->run(engine::sequence({
        engine::place({0.5f * win.width, 0.5f * win.height}),
        engine::spawn({engine::fadeOut(1), engine::moveBy(1, {0, 160 * k})}),
        engine::callWithNode([this](engine::Node* node) { removeNode(node); }),
    }));
    // Reached only once the label is on the layer, so a call that shows nothing is also silent.
    if (playSound && Settings::sharedSettings()->isSFXOn())
        engine::audio::playEffect(MySoundManager::effectFile(kEffectCoinDrop));
}

void StatsIncreaser::removeNode(engine::Node* node) {
    // layer_ is a borrowed pointer, so it is compared with the node's parent before it is used.
    if (layer_ && node && node->parent() == layer_) layer_->removeChild(node, true);
}
