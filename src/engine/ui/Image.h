#pragma once

#include "engine/ui/Graphic.h"

namespace Stonefray {

class Sprite;

/// A sprite stretched over the rectangle; one that has a border keeps its corners' size. Without a sprite it is a
/// plain rectangle, or nothing while its colour is white, so that a picture that has yet to be bound does not show.
class Image : public Graphic {
public:
    /// The edge from which a partly filled image grows. The radial ones start at twelve o'clock.
    enum class Fill { Left, Right, Bottom, Top, Clockwise, Anticlockwise };
    DESCRIBE_NESTED_ENUM(Fill, Left, Right, Bottom, Top, Clockwise, Anticlockwise);

    Sprite* GetSprite() const;
    void SetSprite(Sprite* sprite);
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount);
    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

protected:
    void BuildMesh(UIMesh& mesh, const Rect& rect, float density) override;

private:
    void AddWhole(UIMesh& mesh, const Rect& rect, float density) const;
    void AddSliced(UIMesh& mesh, const Rect& rect, float density) const;
    void AddFilledPart(UIMesh& mesh, const UIMesh& whole, const Rect& rect) const;

    Ref<Sprite> m_Sprite;
    bool m_PreserveAspect = false;
    /// Scales the corners of a sprite that has a border.
    float m_BorderScale = 1;
    Fill m_Fill = Fill::Left;
    float m_FillAmount = 1;
    /// Shades from the colour at the top to this one.
    std::optional<Color> m_BottomColour;

    DESCRIBE(Image, Graphic, m_Sprite, m_PreserveAspect, m_BorderScale, m_Fill, m_FillAmount, m_BottomColour, SetSprite,
             SetFillAmount);
    // Through its setter, which keeps it within 0 to 1.
    static void DescribeAttributes(auto& field) { field("m_FillAmount").exposeProperty.emplace("FillAmount"); }
};

} // namespace Stonefray
