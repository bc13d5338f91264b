#pragma once

// What the loading screen offers during a search.

#include "engine/core/Component.h"

namespace Stonefray {

class CancelMatchMaking : public Component {
public:
    void UI_CancelMatchMaking();

    DESCRIBE(CancelMatchMaking, Component, UI_CancelMatchMaking);
};

/// Changes the text of its label as the wait grows.
class FindingOpponentStateText : public Component {
public:
    void OnEnable() override { m_time = 0; }
    void Update() override;
    void Validate(Lint& lint) const override;

private:
    float m_time = 0;

    DESCRIBE(FindingOpponentStateText, Component);
};

} // namespace Stonefray
