#include "HomeFixture.h"
#include "engine/scene/Notifications.h"
#include "engine/widgets/MenuItem.h"
#include "mainscreen/ColorDialog.h"
#include "mainscreen/MainScreenTags.h"
#include "pet/PetState.h"

using namespace mainscreen;

TEST_F(HomeTest, ScrappingTheCatStartsANewKittenCleanAndVisible) {
    adopt();
    cat->setLevel(12);
    MainScreen* home = goHome();
    cat->addStateWithTag(kPetStateSick);
    cat->addStateWithTag(kPetStateDirty);
    cat->addStateWithTag(kPetStateSleeping);
    home->petIsSleepOccuriedObserverHandle(nullptr);
    engine::notifications::post("kNotificationGameResetRequested");
    tick(0.1f);

    EXPECT_TRUE(cat->getIsInitState());
    EXPECT_TRUE(cat->isInStateWithTag(kPetStateHappy));
    for (int tag : {kPetStateSick, kPetStateDirty, kPetStateSleeping}) EXPECT_FALSE(cat->isInStateWithTag(tag)) << tag;
    EXPECT_EQ(cat->getLevel(), 1);
    // The new kitten waits in the colour dialog, which opens at once on the home screen.
    auto* dialog = dynamic_cast<ChangeColorPopup*>(cat->getParent() ? cat->getParent()->parent() : nullptr);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->parent(), home);
    EXPECT_TRUE(cat->getPetSprite()->visible());
    auto* food = dynamic_cast<engine::MenuItem*>(home->nodeAtTagPath({kTagMainMenu, kTagFoodButton}));
    EXPECT_TRUE(food->enabled());
    // Nothing of the old kitten's sickness keeps lowering the new one's health.
    const float health = cat->getHealth();
    tick(5);
    EXPECT_EQ(cat->getHealth(), health);
}
