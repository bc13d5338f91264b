/*
 * Keeps enabled renderers of whatever derived type in one list, under Renderer.
 */
#include "engine/render/Renderer.h"

#include "engine/core/ActiveList.h"

namespace Stonefray {

void Renderer::OnEnable() {
    ActiveList<Renderer>::Add(*this);
}

void Renderer::OnDisable() {
    ActiveList<Renderer>::Remove(*this);
}

} // namespace Stonefray
