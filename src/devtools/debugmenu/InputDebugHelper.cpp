/*
 * On a press with Control held, casts the pointer's position through the UI, keeps the objects hit
 * in m_Hits and logs their paths.
 */
#include "devtools/debugmenu/InputDebugHelper.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace Stonefray {

void InputDebugHelper::Update() {
    if (!Input::PointerPressed() || !Input::KeyHeld(Key::Control))
        return;
    if (!m_eventSystem)
        m_eventSystem = &EventSystem::Current();
    // Asked at each click, since the system is kept and may be switched off later.
    if (!m_eventSystem->IsActiveAndEnabled())
        return;
    m_Hits.clear();
    const Vector2 pointer = Input::PointerPosition();
    for (GameObject* hit : EventSystem::Raycast(pointer))
        m_Hits.emplace_back(hit);
    Log::Info("{} under the pointer at {:.0f},{:.0f}", m_Hits.size(), pointer.x, pointer.y);
    for (const Ref<GameObject>& hit : m_Hits)
        Log::Info("  {}", hit->Path());
}

} // namespace Stonefray
