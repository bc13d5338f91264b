#pragma once

#include "battle/units/blocks/BlockLayout.h"
#include "engine/core/GameObject.h"

namespace Stonefray {

class BlockFormation;
class Camera;
class Image;

/// A studio in a corner of the battle scene, which photographs the local player's formation for the dock whenever it
/// changes.
class BlockCardScene : public Component {
public:
    /// None outside a battle.
    static Ref<BlockCardScene> Instance();

    void Start() override;
    /// Late, so that the picture is there in the frame of the change.
    void LateUpdate() override;

    void SetBlockLayout(const BlockLayout& layout);
    /// While the preview renders. What it logs then is of no interest in the developer console.
    static bool IsRendering();

private:
    Ref<Camera> m_Camera;
    Ref<BlockFormation> m_BlockFormation;
    bool m_SceneDirty = false;

    DESCRIBE(BlockCardScene, Component, m_Camera, m_BlockFormation);
};

/// The flat picture of a formation that the photograph has replaced. It only hides its images.
class UIFormationLayout : public Component {
public:
    void Start() override;

private:
    std::vector<Ref<Image>> m_LayoutBlocks;

    DESCRIBE(UIFormationLayout, Component, m_LayoutBlocks);
};

/// Marks the mana block in such a picture.
class FormationManaBrick : public Component {
    DESCRIBE(FormationManaBrick, Component);
};

} // namespace Stonefray
