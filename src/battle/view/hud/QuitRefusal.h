#pragma once

#include "engine/core/GameObject.h"

namespace Stonefray {

/// In a mode that lets no one leave, the back key says so over the board rather than doing nothing. Place it beside a
/// sleeping back key, which keeps the key's presses looked at when no button of the battle has one.
class QuitRefusal : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    void OnBackUnanswered();

private:
    Ref<GameObject> m_Notice;

    DESCRIBE(QuitRefusal, Component, m_Notice);
};

} // namespace Stonefray
