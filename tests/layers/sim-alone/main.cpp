// Links the simulation with nothing above it, as the server does to check a result. Taking the address of each
// entry point pulls in every type that the simulation registers, so a call that reaches the picture, the sound or the
// window fails this link, and ldd shows what the link carries.

#include "battle/ai/AITypes.h"
#include "battle/sim/ReplayCheck.h"
#include "battle/sim/SimTypes.h"
#include "battle/units/BlockAndSpellTypes.h"
#include "battle/units/UnitTypes.h"
#include "data/DataTypes.h"
#include "foundation/FoundationTypes.h"

namespace {
using namespace Stonefray;

// Volatile, so that the compiler keeps each address and the linker must find what it needs.
const void* const volatile EntryPoints[] = {
    reinterpret_cast<const void*>(&RegisterFoundationTypes),
    reinterpret_cast<const void*>(&RegisterDataTypes),
    reinterpret_cast<const void*>(&RegisterSimTypes),
    reinterpret_cast<const void*>(&RegisterUnitTypes),
    reinterpret_cast<const void*>(&RegisterBlockAndSpellTypes),
    reinterpret_cast<const void*>(&RegisterAITypes),
    reinterpret_cast<const void*>(&PlayReplay),
};
} // namespace

int main() {
    for (const void* const volatile& entry : EntryPoints)
        if (!entry)
            return 1;
    return 0;
}
