/*
 * Passes text, sprites and colours on to parts of a view that may be null, and walks object trees
 * to mark layouts or stop particles. The label functions differ in whether the term is looked up
 * and whether the label's Localise hears of it.
 */
#include "ui/widgets/Widgets.h"

#include "engine/core/GameObject.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Localise.h"
#include "engine/ui/RectTransform.h"

namespace Stonefray {

void SetRawText(Label* label, std::string_view text) {
    if (label)
        label->SetText(text);
}

void SetLocalisationTermIfAvailable(Label* label, std::string_view term) {
    // Only the text changes here; a Localise on the label is not told of the term.
    SetRawText(label, GetTranslationIfAvailable(term));
}

void SetLocalisationTermList(Label* label, std::string_view term, std::span<const FormatArgument> parameters) {
    if (!label)
        return;
    // First, since it shows the translation with its placeholders unfilled.
    if (auto* localise = label->GetComponent<Localise>())
        localise->SetTerm(term);
    label->SetText(GetFormattedTranslationList(term, parameters));
}

void SetSprite(Image* image, Sprite* sprite) {
    if (image)
        image->SetSprite(sprite);
}

void SetColour(Graphic* graphic, Color colour) {
    if (graphic)
        graphic->SetColour(colour);
}

void SetColour(SpriteRenderer* renderer, Color colour) {
    if (renderer)
        renderer->m_Color = colour;
}

void MarkLayoutForRebuildAll(GameObject* root) {
    // An object without a rectangle ends the descent, so rectangles further beneath it are not
    // marked.
    if (!root || !root->GetComponent<RectTransform>())
        return;
    Layout::MarkDirty(*root);
    for (const auto& child : root->Children())
        MarkLayoutForRebuildAll(child.get());
}

void Utils::StopAllPFXInHierarchy(const GameObject& object) {
    // Inactive objects are not asked for, unlike in a search with Search::IncludeInactive.
    for (ParticleSystem* particles : object.GetComponentsInChildren<ParticleSystem>())
        particles->Stop();
}

} // namespace Stonefray
