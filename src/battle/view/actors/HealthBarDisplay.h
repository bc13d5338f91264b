#pragma once

#include "battle/sim/look/Look.h"

namespace Stonefray {

class HealthComponent;
class Image;
class Label;
class Sprite;

/// The parts of a health bar: a badge with the card's level, and beside it a bar that shows once its owner is hurt.
class HealthBarDisplay : public Look {
public:
    void ShowLevel(int level);
    void OnLook(const LookEvent& event) override;

protected:
    void Hide();
    void ShowHealth(const HealthComponent& health);
    void ShowSide(bool isLocalPlayer);
    void ShowBar(bool show);
    void ShowBadge(bool show);
    /// The bar's share of its full width, from 0 to 1.
    void SetBarScale(float scale);

private:
    Ref<Image> m_Bar;
    Ref<Label> m_CardLevelText;
    Ref<GameObject> m_HealthBarRoot, m_NumberRoot;
    Ref<Sprite> m_RedPlayerBar, m_RedPlayerNumberBacking, m_BluePlayerBar, m_BluePlayerNumberBacking;
    Ref<Image> m_BarImage, m_NumberBackingImage;

    DESCRIBE(HealthBarDisplay, Look, m_Bar, m_CardLevelText, m_HealthBarRoot, m_NumberRoot, m_RedPlayerBar,
             m_RedPlayerNumberBacking, m_BluePlayerBar, m_BluePlayerNumberBacking, m_BarImage, m_NumberBackingImage);
};

} // namespace Stonefray
