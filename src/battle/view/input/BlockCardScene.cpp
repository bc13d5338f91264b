/*
 * Draws the dock's formation picture on demand. SetBlockLayout rebuilds the blocks and marks the
 * scene dirty, and the next LateUpdate renders it once, however many changes came before.
 */
#include "battle/view/input/BlockCardScene.h"

#include "battle/view/input/BlockFormation.h"
#include "engine/core/EngineLocal.h"
#include "engine/core/Scenes.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

namespace Stonefray {
namespace {

thread_local Ref<BlockCardScene> s_Instance;

// A formation 4 cells wide and 2 deep gives 4 / 2 + 0.25 = 2.25. A single cell counts as 3 and
// gives 1.75, so small formations are not blown up.
float HalfSideToShow(const BlockLayout& layout) {
    constexpr int FewestCells = 3;
    constexpr float Margin = 0.25f;
    const int cells = std::max({layout.m_MaxX - layout.m_MinX + 1, layout.m_MaxZ - layout.m_MinZ + 1, FewestCells});
    return static_cast<float>(cells) / 2 + Margin;
}

void SetLayerAllChildren(GameObject& root, int layer) {
    root.SetLayer(layer);
    for (const auto& child : root.Children())
        SetLayerAllChildren(*child, layer);
}

} // namespace

Ref<BlockCardScene> BlockCardScene::Instance() {
    // A failed search is not remembered, so the next call tries again.
    if (!s_Instance)
        s_Instance = Scenes::Find<BlockCardScene>();
    return s_Instance;
}

namespace {

struct PreviewRendering {
    bool is = false;
};

PreviewRendering& Rendering() {
    return EngineLocal<PreviewRendering>();
}

} // namespace

bool BlockCardScene::IsRendering() {
    return Rendering().is;
}

void BlockCardScene::Start() {
    // The camera's object stays off; LateUpdate calls Render itself when there is something new.
    m_Camera->Owner().SetActive(false);
}

void BlockCardScene::LateUpdate() {
    if (!std::exchange(m_SceneDirty, false))
        return;
    // Puts the former value back on leaving the scope, even if rendering throws.
    struct Restore {
        bool wasRendering;
        ~Restore() { Rendering().is = wasRendering; }
    } restore{std::exchange(Rendering().is, true)};
    m_Camera->Render();
}

void BlockCardScene::SetBlockLayout(const BlockLayout& layout) {
    m_BlockFormation->Configure(layout.AsFlatArray(), {});
    // The camera looks from player 0's side, for whom blocks are turned round.
    m_BlockFormation->TurnBlocks(FromEuler({0, 180, 0}));
    // Has to follow Configure, which creates the children anew and gives the layer to their roots
    // alone.
    SetLayerAllChildren(m_BlockFormation->Owner(), LayerNamed("BlockPreviewScene"));
    m_Camera->m_OrthographicSize = HalfSideToShow(m_BlockFormation->Layout());
    m_SceneDirty = true;
}

void UIFormationLayout::Start() {
    for (Image* image : m_LayoutBlocks)
        image->SetEnabled(false);
}

} // namespace Stonefray
