#pragma once

#include "model/StringPosition.h"

class CDrillString;

// The lowest point at which a jar may be placed, the top of the jewellery: the jewellery starts
// at the first section from the top of a kind after Drill Collar and goes down to the bit. Its
// height is the whole feet of those sections; the position's section is the one above them
// (none, -1, when they start at the top).
StringPosition FindTopOfJewellery(const CDrillString& string);
