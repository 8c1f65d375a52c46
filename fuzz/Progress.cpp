// The achievements' progress file: any text loads into counters the screens can show, and saves again.
#include "Fuzz.h"
#include "achievements/AchievementManager.h"
#include "achievements/AchievementModel.h"
#include "achievements/AchievementRules.h"
#include "engine/storage/Store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::folder();
    engine::store::reload();
    fuzz::put(AchievementModel::kFileName, fuzz::text(data, size));
    // One process runs many inputs, so the shared model is dropped before each load; otherwise
    // counters from the last input could mix with this file's.
    AchievementModel::discardInstance();
    AchievementModel* model = AchievementModel::sharedInstance();
    model->deserialize();
    for (int id : {10001, 10005, 11001, 12001, 13001, 14001, 15001, 16001, 21001, 22001, 23001, 24001}) {
        model->requiredPointsForAchievement(id);
        model->pointsForAchievement(id);
    }
    // The model is saved in the state the input left it in, so odd counters must pass through the
    // checksum and the writer too.
    model->getChecksum();
    model->saveText();
    model->serialize();
    return 0;
}
