// A file of the game's folder that uses Qt.
#include <QString>

#include "game/settings.h"
