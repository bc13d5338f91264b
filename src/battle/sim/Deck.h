#pragma once

// Its home is now the data layer, which the simulation includes; this stays only until the simulation's own
// includes name that home.
#include "data/cards/Deck.h"
