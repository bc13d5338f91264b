/*
 * Works out the texture's offset afresh from the time since the scene loaded, so images of equal
 * direction and speed stay in step even when one is enabled later.
 */
#include "ui/widgets/effects/UIImageScroll.h"

#include "engine/core/EngineLocal.h"
#include "engine/core/Lint.h"
#include "engine/ui/RawImage.h"

namespace Stonefray {
namespace {

struct SceneClock {
    float loadedAt = 0;
};

} // namespace

void UIImageScroll::OnSceneLoaded(Scene& scene) {
    EngineLocal<SceneClock>().loadedAt = Time::Now();
}

void UIImageScroll::Update() {
    // With direction 90 and speed 0.5, the offset 4 seconds after loading is 2 along y.
    const Vector2 movement = Vector2(std::cos(glm::radians(Direction)), std::sin(glm::radians(Direction))) * Speed;
    if (RawImage* image = GetComponent<RawImage>())
        image->SetTextureOffset(movement * (Time::Now() - EngineLocal<SceneClock>().loadedAt));
}

void UIImageScroll::OnDisable() {
    if (RawImage* image = GetComponent<RawImage>())
        image->SetTextureOffset({});
}

void UIImageScroll::Validate(Lint& lint) const {
    if (!GetComponent<RawImage>())
        lint.Error(*this, "UIImageScroll needs a RawImage on the same object");
}

} // namespace Stonefray
