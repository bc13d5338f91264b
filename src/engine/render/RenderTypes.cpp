/*
 * Makes the render types known to the engine and connects sprites and input to it.
 */
#include "engine/render/RenderTypes.h"

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Types.h"
#include "engine/input/Input.h"
#include "engine/render/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/models/ModelRenderer.h"
#include "engine/render/sprites/SpriteRenderer.h"

namespace Stonefray {

void RegisterRenderTypes() {
    RegisterTypes<Sprite, Model, Camera, BoxCollider, ModelRenderer, SpriteRenderer, BlobShadow, LineRenderer,
                  TrailRenderer, ParticleSystem>();
    // Sprite::Load goes through Resources, so its paths reach Sprite::Read by way of this loader.
    Resources::RegisterLoader<Sprite>(Sprite::Read);
    // The handler is added inside a function, which leaves running it to HookEveryThread.
    Engine::HookEveryThread([] { Engine::OnFrameBegin.Add(Input::BeginFrame); });
}

} // namespace Stonefray
