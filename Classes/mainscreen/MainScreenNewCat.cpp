// A new cat: the colour dialog, the naming dialog, and scrapping the cat for a new one.
#include "mainscreen/MainScreen.h"

void MainScreen::gameResetHandle(engine::Object*) {}
