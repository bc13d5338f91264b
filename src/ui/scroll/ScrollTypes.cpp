#include "ui/scroll/ScrollTypes.h"

#include "engine/core/Types.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ScrollBar.h"
#include "ui/scroll/Carousel.h"
#include "ui/scroll/CarouselLayout.h"
#include "ui/scroll/FixedScrollRectTweener.h"
#include "ui/scroll/Swipie.h"

namespace Stonefray {

void RegisterScrollTypes() {
    RegisterTypes<FixedScrollRect, FixedScrollRectTweener, Carousel, CarouselLayout>();
    RegisterTypes<Swipie, SwipieController, SwipiePages, FrameContent>();
}

} // namespace Stonefray
