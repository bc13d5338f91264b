#pragma once

// Two signs over the mine's picture for a player who has lost their way: a button that appears once the digger is
// out of sight and glides the view back to it, and a marker at the edge of the picture that points the way to the
// ladder until the ladder is in sight. The ladder's clearing stays under its fog until it is found; the marker tells
// only which way to dig.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Stonefray {

class MineSurface;
class MiningMapView;

/// Shows its button while the digger stands outside its own area of the screen.
class MinerFinder : public Component {
public:
    void Update() override;

    /// Glides the view back to the digger.
    void UI_ShowMiner();

private:
    Ref<MiningMapView> MapView;
    Ref<MineSurface> Surface;
    Ref<GameObject> Button;

    DESCRIBE(MinerFinder, Component, MapView, Surface, Button, UI_ShowMiner);
};

/// Keeps its pointer at the edge of its own area, on the line from the middle towards the ladder, with the arrow
/// turned that way; over the ladder's fog when that is within the area, and nowhere once the ladder is seen there.
class LadderPointer : public Component {
public:
    void Update() override;

    /// Which way the ladder lies from the middle of the area, as the screen shows it, and whether it lies within.
    struct Bearing {
        Vector2 direction{0, 1};
        std::optional<Vector2> within;
    };
    Bearing LadderBearing() const;

private:
    Ref<MiningMapView> MapView;
    Ref<MineSurface> Surface;
    Ref<GameObject> Pointer;
    Ref<GameObject> Arrow;
    /// Canvas units kept clear between the pointer's middle and the edge of the area.
    float Inset = 40;

    DESCRIBE(LadderPointer, Component, MapView, Surface, Pointer, Arrow, Inset);
};

} // namespace Stonefray
