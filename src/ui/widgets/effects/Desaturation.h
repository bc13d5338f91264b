#pragma once

#include "engine/core/Component.h"

namespace Stonefray {

/// Turns the graphic on its object grey for good. Deprecated: set the graphic's `desaturate`.
class UIDesaturate final : public Component {
public:
    void Awake() override;
    void Start() override;

    DESCRIBE(UIDesaturate, Component);
};

/// Turns the graphic on its object grey while it is enabled and its flag is set.
class UIImageDesaturate final : public Component {
public:
    bool Desaturate() const { return m_desaturate; }
    void SetDesaturate(bool desaturate);

    void OnEnable() override { UpdateMaterial(); }
    void OnDisable() override { UpdateMaterial(); }

private:
    void UpdateMaterial();

    bool m_desaturate = false;

    DESCRIBE(UIImageDesaturate, Component, m_desaturate, SetDesaturate);
};

} // namespace Stonefray
