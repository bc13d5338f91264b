#pragma once

#include "battle/sim/look/Look.h"

namespace Stonefray {

class Image;
class Label;
class SpriteRenderer;

/// A popup that rises over the board, fades and destroys itself. Clone its template, then call Spawn.
class GenericIndicatorBehaviour : public Look {
public:
    void Spawn(Vector3 worldPos);
    void OnLook(const LookEvent& event) override {}
    void Update() override;

protected:
    /// The label on its own object, if any; known from Spawn on.
    Ref<Label> m_TextMesh;
    float m_Alpha = 1;

private:
    float m_Lifetime = 1;
    float AlphaFadeStartTime = 0.5f;

    Ref<Image> m_Image;
    Ref<SpriteRenderer> m_SpriteRenderer;
    float m_Timer = 0;

    DESCRIBE(GenericIndicatorBehaviour, Look, m_Lifetime, AlphaFadeStartTime);
};

/// Mana that was spent on a card, or gained from a block.
class SpendManaIndicatorBehaviour : public GenericIndicatorBehaviour {
public:
    /// The term may be empty.
    void Spawn(Vector3 worldPos, std::string_view unitNameTerm, int deltaAmount);
    /// A block's mana, where the popup was made.
    void OnLook(const LookEvent& event) override;
    void Update() override;

private:
    Ref<Label> m_CostTextObj, m_NameTextObj;

    DESCRIBE(SpendManaIndicatorBehaviour, GenericIndicatorBehaviour, m_CostTextObj, m_NameTextObj);
};

} // namespace Stonefray
