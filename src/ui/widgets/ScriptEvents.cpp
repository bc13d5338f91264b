/*
 * Broadcasts a clip's message from every listener on the first frame processed, and reports names
 * that no component type handles.
 */
#include "ui/widgets/ScriptEvents.h"

#include "engine/core/Lint.h"
#include "engine/core/Scenes.h"

namespace Stonefray {

void ScriptEventPlayable::ProcessFrame() {
    // The flag is set before the broadcast and holds back later frames until OnGraphStop clears
    // it.
    if (!std::exchange(m_HasFired, true))
        for (const ScriptEventListener* listener : Scenes::FindAll<ScriptEventListener>())
            listener->Owner().BroadcastMessage(m_EventName);
}

void ScriptEventPlayableAsset::Validate(Lint& lint) const {
    const std::string& name = m_Template.m_EventName;
    if (std::ranges::none_of(TypeInfo::All(), [&](const TypeInfo* type) { return type->FindHandler(name); }))
        lint.Error(*this, fmt::format("no component has the handler '{}'", name));
}

} // namespace Stonefray
