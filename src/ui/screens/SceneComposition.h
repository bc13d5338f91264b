#pragma once

// Components that put the front end together from several scenes.

#include "engine/core/Scenes.h"

namespace Stonefray {

/// Marks a root of a sub-scene as one that is to be shown by another scene.
class SceneRoot : public Component {
public:
    void Awake() override { Dock(); }
    void OnEnable() override { Dock(); }
    void Start() override { Dock(); }

    /// Makes it fill its parent.
    bool m_DockRectTransformOnEnable = false;
    bool m_MoveToRoot = false;
    bool m_StartDisabled = false;

private:
    void Dock();

    DESCRIBE(SceneRoot, Component, m_DockRectTransformOnEnable, m_MoveToRoot, m_StartDisabled);
};

/// Adds scenes in the background and hides their marked roots.
class ScenePreloader : public Component {
public:
    void Awake() override;
    void Validate(Lint& lint) const override;

private:
    std::vector<std::string> m_Scenes;

    DESCRIBE(ScenePreloader, Component, m_Scenes);
};

/// Loads a scene, takes its marked roots as children, and unloads the rest.
class MenuSubScene : public Component {
public:
    void Awake() override;
    void Validate(Lint& lint) const override;

private:
    void OnSceneLoaded(Scene& scene);
    void Adopt(const SceneRoot& root, const Scene& scene);

    std::string m_Scene;

    DESCRIBE(MenuSubScene, Component, m_Scene);
};

/// Replaces all scenes by another in its first frame.
class SwitchToScene : public Component {
public:
    void Update() override;
    void Validate(Lint& lint) const override;

private:
    std::string m_LoadScene;

    DESCRIBE(SwitchToScene, Component, m_LoadScene);
};

} // namespace Stonefray
