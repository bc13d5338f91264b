#pragma once

#include "engine/core/Component.h"

namespace Stonefray {

class Label;

/// Shows the version, the build, the end of the tables' hash and the backend's name: "1.2.0.34/9f0c (Live)".
class VersionStringComponent : public Component {
public:
    void Awake() override;

private:
    void Refresh();

    Ref<Label> m_Text;

    DESCRIBE(VersionStringComponent, Component, m_Text);
};

} // namespace Stonefray
