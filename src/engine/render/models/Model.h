#pragma once

#include "engine/core/Asset.h"

#include <memory>
#include <vector>

namespace Stonefray {

class ContentLoader;
class Mesh;
struct Shape;
enum class Fineness;

/// One rigid piece, as a list of shapes. A model that moves is a tree of scene objects with one of these on each.
class Model : public Asset {
public:
    /// An item is a shape, or the path of another model whose shapes are taken in.
    struct Shapes {
        void ReadContent(const ContentNode& node, ContentLoader& loader);

        std::shared_ptr<const std::vector<Shape>> list;
    };

    /// Built on first use, so a headless game never pays for it.
    const Mesh& Geometry(Fineness fineness) const;

    Shapes m_Shapes;

private:
    mutable std::array<std::shared_ptr<const Mesh>, 2> m_Meshes;

    DESCRIBE(Model, Asset, m_Shapes);
};

/// A setting that names a model, or lists its shapes in place.
struct ModelRef : Ref<Model> {
    using Ref<Model>::Ref;
    ModelRef(Ref<Model> model) : Ref<Model>(model) {}

    void ReadContent(const ContentNode& node, ContentLoader& loader);
};

} // namespace Stonefray
