/*
 * Turns a persona's textual id into the number that keys its row.
 */
#include "data/tables/AIPersonaTable.h"

#include "engine/core/Text.h"

namespace Stonefray {

int PersonaRow::Id() const {
    return Text::ParseInt(persona_id).value_or(0);
}

} // namespace Stonefray
