#pragma once

#include "battle/sim/look/Look.h"

namespace Stonefray {

class Label;

/// The intro's countdown on screen: the whole seconds that are left, then "Fight!" as play begins.
class CountdownNumber : public Look {
public:
    void OnLook(const LookEvent& event) override;

private:
    /// The label on its own object if none is given.
    Ref<Label> m_Text;

    DESCRIBE(CountdownNumber, Look, m_Text);
};

} // namespace Stonefray
