#include "common/StartingSave.h"

#include "app/DictionarySerializable.h"
#include "app/GameManager.h"
#include "app/SaveDigest.h"
#include "engine/platform/Clock.h"
#include "engine/storage/Files.h"
#include "engine/storage/Store.h"
#include "pet/Pet.h"
#include "pet/PetSave.h"
#include "pet/PetState.h"

namespace host {

bool writeStartingSave(const StartingSave& save, const std::string& deviceId, std::string& error) {
    if (!save.level && !save.coins) return true;
    saves::setDeviceId(deviceId);

    // A kitten past the first start: named, fed, rested and happy, its stats just computed. The coins alone
    // leave the kitten, new or grown, as it is.
    if (save.level) {
        petsave::Record pet;
        pet.name = save.name;
        pet.stats = {.level = *save.level, .xp = 0, .playful = 100, .hunger = 0, .health = 100};
        pet.coins = float(save.coins.value_or(0));
        pet.states = {kPetStateHappy};
        pet.statsMark = pet.playfulMark = engine::clock::now();
        engine::Ref<DictionarySerializable> file = DictionarySerializable::create();
        for (auto& [key, value] : petsave::entries(pet)) file->setObject(key, value);
        std::string path = engine::files::writableDir() + petsave::kFileName;
        if (!saves::writeFileWithDigest(path, file->toXml(), petsave::kDigestKey, petsave::statsText(pet.stats))) {
            error = "cannot write the starting save " + path;
            return false;
        }
    }

    if (save.coins) {
        bool saved = storeCoins(float(*save.coins));
        // The game reads its goods afresh when it starts.
        GameManager::discardInstance();
        if (!saved) {
            error = "cannot write the starting coins";
            return false;
        }
    }
    if (!engine::store::flush()) {
        error = "cannot write the store";
        return false;
    }
    return true;
}

}  // namespace host
