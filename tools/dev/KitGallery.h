#pragma once

namespace Stonefray {

/// The controller and the data source of the kit's gallery, tests/content/scenes/scn_Gallery.yaml.
void RegisterKitGallery();

} // namespace Stonefray
