#pragma once

#include "engine/ui/Graphic.h"

namespace Stonefray {

/// Marks the height at which a dragged card turns into its preview. It is never seen.
class CardTransitionLine : public Component {
public:
    void Awake() override {
        for (Graphic* graphic : GetComponentsInChildren<Graphic>())
            graphic->SetEnabled(false);
    }

    DESCRIBE(CardTransitionLine, Component);
};

} // namespace Stonefray
