/*
 * Greys the graphic on the same object, either once at Start or as a flag allows.
 */
#include "ui/widgets/effects/Desaturation.h"

#include "engine/ui/Graphic.h"
#include "foundation/SceneObjects.h"

namespace Stonefray {

void UIDesaturate::Awake() {
    IsDeprecated(*this);
}

void UIDesaturate::Start() {
    if (Graphic* graphic = GetComponent<Graphic>())
        graphic->SetDesaturate(1);
}

void UIImageDesaturate::SetDesaturate(bool desaturate) {
    m_desaturate = desaturate;
    UpdateMaterial();
}

void UIImageDesaturate::UpdateMaterial() {
    // OnDisable comes through here too: the grey is lifted while the flag stays for the next
    // OnEnable.
    if (Graphic* graphic = GetComponent<Graphic>())
        graphic->SetDesaturate(m_desaturate && IsActiveAndEnabled() ? 1 : 0);
}

} // namespace Stonefray
