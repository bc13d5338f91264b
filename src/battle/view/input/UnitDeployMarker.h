#pragma once

#include "battle/units/blocks/BlockLayout.h"
#include "engine/core/GameObject.h"
#include "foundation/Fixed64.h"

namespace Stonefray {

/// Stands where a unit or block was placed until its spawn command, which carries the marker's id, has run.
class UnitDeployMarker : public Component, public IBlockMarker {
public:
    /// Each player counts in a range of their own, because both devices hear of both players' ids.
    static int GenerateMarkerId();
    /// For each new match: the local player may be on the other side now.
    static void ResetMarkerIds() { s_MarkerId = -1; }

    void Update() override;

    /// Takes a new id and adopts the preview.
    void Configure(GameObject* previewObject, bool showClock, bool snapPreviewObjectPosition);
    void StartClock() override;
    int MarkerID() const override { return m_MarkerID; }
    void Remove() override { Destroy(&Owner()); }

private:
    static inline thread_local int s_MarkerId = -1;

    Ref<GameObject> m_ClockObject, m_HandTransform;

    int m_MarkerID = -1;
    Fixed64 m_PlaceTime;
    bool m_showClock = false;

    DESCRIBE(UnitDeployMarker, Component, m_ClockObject, m_HandTransform);
};

} // namespace Stonefray
