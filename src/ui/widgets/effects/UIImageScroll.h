#pragma once

#include "engine/core/Component.h"

namespace Stonefray {

class Scene;

/// Slides the texture of the raw image on its object for ever. All of them keep time from the loading of the scene,
/// so that one screen's pattern carries on in the next.
class UIImageScroll final : public Component {
public:
    static void OnSceneLoaded(Scene& scene);

    void Update() override;
    void OnDisable() override;
    void Validate(Lint& lint) const override;

private:
    /// In degrees: 0 is along x, 90 along y.
    float Direction = 0;
    /// Textures a second.
    float Speed = 0;

    DESCRIBE(UIImageScroll, Component, Direction, Speed);
};

} // namespace Stonefray
