#pragma once
// The new kitten's naming dialog: a name box over the kitten in its new colours. It stays until the kitten has
// a name of 1 to 13 bytes; its OK names the kitten, ends its first day and saves it.
#include <string_view>

#include "engine/core/Object.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/TextField.h"
#include "pet/PetRules.h"
#include "ui/PopupView.h"

class Pet;
namespace engine {
class Sprite;
}

namespace namedialog {
inline constexpr std::size_t kMaxNameBytes = petrules::kMaxNameBytes;
inline constexpr int kCatSpriteZ = 200;
inline constexpr const char* kEmptyNameMessage = "Please give your kitten some name";
inline constexpr const char* kLongNameMessage = "The name is too long, it should not be longer than 13 characters";
// What the OK button makes of a name: null when it is taken, else the message that refuses it.
const char* refusal(std::string_view name);
}  // namespace namedialog

class NamePopup : public PopupView, public engine::TextFieldDelegate {
public:
    // Null when the background could not be set up or there is no pet.
    static NamePopup* createWithPet(Pet* pet);
    virtual bool initWithPet(Pet* pet);

    void loadResources();
    void addCatSprite();
    void okButtonHandle(engine::Control* sender, engine::ControlEvent event);

    bool touchBegan(engine::Touch* touch) override;
    bool mayInsert(engine::TextField* field, std::string_view text) override;
    bool mayCloseKeyboard(engine::TextField* field) override;
    void onExit() override;

    engine::TextField* textField() const { return field; }
    engine::NodeInfo info() const override { return {"NamePopup"}; }

private:
    engine::Ref<Pet> pet;
    engine::TextField* field = nullptr;  // a child of the dialog's background
    bool keyboardOpen = false;
    engine::Sprite* nameBox = nullptr;  // a child of the dialog's background
    // The message that refused the last name, while it is open: another OK does not stack a second one.
    engine::Ref<engine::Node> refusalShown;
};
