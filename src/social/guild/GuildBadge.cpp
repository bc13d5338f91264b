/*
 * Draws a guild badge from integer indices into the colours and pictures of a shared
 * GuildBadgeConfig resource. GuildBadgeComponent tints a backing, then sets picture and colour of
 * a background and an emblem. The config getters take any index and fall back to white or to no
 * picture, so a badge with values outside the lists still draws.
 */
#include "social/guild/GuildBadge.h"

#include "data/profile/StonefrayUser.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/SceneObjects.h"
#include "ui/widgets/Widgets.h"

namespace Stonefray {

namespace {
Sprite* At(const std::vector<Ref<Sprite>>& sprites, int index) {
    // With five sprites, 0 to 4 give a picture, while -1 and 5 give null, which ShowLayer turns
    // into a hidden image.
    return index >= 0 && index < std::ssize(sprites) ? sprites[index].Get() : nullptr;
}
} // namespace

GuildBadgeConfig* GuildBadgeConfig::Instance() {
    return Resources::Find<GuildBadgeConfig>("GuildBadgeConfig");
}

Color GuildBadgeConfig::GetColour(int index) const {
    return index >= 0 && index < std::ssize(Colours) ? Colours[index] : Color::White();
}

Sprite* GuildBadgeConfig::GetBackground(int index) const {
    return At(BackgroundImages, index);
}

Sprite* GuildBadgeConfig::GetEmblem(int index) const {
    return At(EmblemImages, index);
}

void GuildBadgeConfig::Randomise(GuildData::Metadata::Badge& badge) const {
    // All three counts are ints, so a swapped order would still compile: colours, emblems,
    // backgrounds.
    badge.Randomise(static_cast<int>(Colours.size()), static_cast<int>(EmblemImages.size()),
                    static_cast<int>(BackgroundImages.size()));
}

namespace {
/// An image without a picture would show as a plain square, so it is switched off instead.
void ShowLayer(Image* image, Sprite* sprite, Color colour) {
    if (!image)
        return;
    SetSprite(image, sprite);
    SetColour(image, colour);
    image->SetEnabled(sprite != nullptr);
}
} // namespace

void GuildBadgeComponent::OnDataChanged(const GuildData::Metadata::Badge& badge) {
    const GuildBadgeConfig* config = GuildBadgeConfig::Instance();
    if (!config)
        return;
    SetColour(Backing.Get(), config->GetColour(badge.bkCol));
    ShowLayer(Background.Get(), config->GetBackground(badge.bg), config->GetColour(badge.bgCol));
    ShowLayer(Emblem.Get(), config->GetEmblem(badge.em), config->GetColour(badge.emCol));
}

void GuildNameComponent::OnEnable() {
    const StonefrayUser& user = StonefrayUser::GetLocalUser();
    // Read each time the component is enabled, not while it stays on screen. Without a guild the
    // old text is cleared.
    SetRawText(Text.Get(), user.Guild() ? user.Guild()->meta.name : "");
}

void LocalUserGuildBadge::Awake() {
    IsDeprecated(*this);
}

} // namespace Stonefray
