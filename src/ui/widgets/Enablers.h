#pragma once

// Components that show or hide objects by a condition.

#include "engine/core/GameObject.h"

namespace Stonefray {

/// Keeps its object only on the platforms that are ticked. This build counts as the PC.
class EnableForPlatform : public Component {
public:
    void Awake() override { Owner().SetActive(m_PC); }

private:
    bool m_Android = false, m_iOS = false, m_PC = false;

    DESCRIBE(EnableForPlatform, Component, m_Android, m_iOS, m_PC);
};

/// Shows an object only while it has a child to show. Put it on another object, or it cannot bring this one back.
class EnableIfChildrenEnabled : public Component {
public:
    void Awake() override { Update(); }
    void Update() override;

    bool HasEnabledChildren() const;

private:
    Ref<GameObject> TargetSceneObject;

    DESCRIBE(EnableIfChildrenEnabled, Component, TargetSceneObject);
};

/// Shows objects only while the device has a network.
class EnableIfOnline : public Component {
public:
    static bool IsOnline();

    void Update() override;

private:
    std::vector<Ref<GameObject>> Objects;

    DESCRIBE(EnableIfOnline, Component, Objects);
};

/// Marks a button that is not meant for children. The game knows nobody's age, so it disables nothing.
class DisableButtonIfUnderage : public Component {
    DESCRIBE(DisableButtonIfUnderage, Component);
};

} // namespace Stonefray
