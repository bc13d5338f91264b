#pragma once

// Filling in the parts of a view. Each function does nothing if content has left that part out.

#include "engine/core/Math.h"
#include "foundation/Translation.h"

namespace Stonefray {

class ColourSetter;
class GameObject;
class Graphic;
class Image;
class Label;
class Sprite;
class SpriteRenderer;

void SetRawText(Label* label, std::string_view text);
/// An unknown term is shown as it stands.
void SetLocalisationTermIfAvailable(Label* label, std::string_view term);
/// Shows the formatted translation, and tells the label's Localise, if it has one, of the term.
void SetLocalisationTermList(Label* label, std::string_view term, std::span<const FormatArgument> parameters);

template <class... Args>
void SetLocalisationTerm(Label* label, std::string_view term, const Args&... parameters) {
    const std::array<FormatArgument, sizeof...(Args)> list{FormatArgument(parameters)...};
    SetLocalisationTermList(label, term, list);
}

/// No sprite clears the image.
void SetSprite(Image* image, Sprite* sprite);
void SetColour(Graphic* graphic, Color colour);
void SetColour(SpriteRenderer* renderer, Color colour);

/// A template only so that this layer need not include the screens' widgets.
template <class Setter = ColourSetter>
void SetColour(std::type_identity_t<Setter>* setter, const std::string& colourName) {
    if (setter)
        setter->SetColour(colourName);
}

/// Reaches as far down as there are rectangles.
void MarkLayoutForRebuildAll(GameObject* root);

namespace Utils {
/// Particles that are already out live on.
void StopAllPFXInHierarchy(const GameObject& object);
} // namespace Utils

} // namespace Stonefray
