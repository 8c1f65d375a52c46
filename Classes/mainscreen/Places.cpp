/*
 * Builds the table of places on the first call and returns a reference to that same table ever
 * after.
 */
#include "mainscreen/Places.h"

#include "mainscreen/DayTimeOfLocation.h"

const std::array<PlaceInfo, kPlaceCount>& places() {
    // Rows follow the order of Place, so an index finds its own row. levelAbove is one less than
    // the label's level: 2 goes with "Lv. 3".
    static const std::array<PlaceInfo, kPlaceCount> table{{
        {kPlaceHome, 30000, 1, 0, "", nullptr},
        {kPlaceGarden, 30001, 2, 2, "Lv. 3", &DayTimeOfLocation::createGardenBackgrounds},
        {kPlaceField, 30002, 3, 4, "Lv. 5", &DayTimeOfLocation::createFieldBackgrounds},
        {kPlaceLake, 30003, 4, 6, "Lv. 7", &DayTimeOfLocation::createLakeBackgrounds},
        {kPlaceRoad, 30004, 5, 9, "Lv. 10", &DayTimeOfLocation::createSuburbanBackgrounds},
        {kPlaceTown, 30005, 7, 19, "Lv. 20", &DayTimeOfLocation::createTownBackgrounds},
        {kPlaceForest, 30006, 6, 14, "Lv. 15", &DayTimeOfLocation::createForestBackrounds},
    }};
    return table;
}
