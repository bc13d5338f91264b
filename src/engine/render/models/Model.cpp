/*
 * Reads a model's shapes from content, flattening included models into one list, and builds a mesh
 * from that list for each fineness when it is first asked for.
 */
#include "engine/render/models/Model.h"

#include "engine/core/Resources.h"
#include "engine/core/Types.h"
#include "engine/render/models/Mesh.h"

namespace Stonefray {

void Model::Shapes::ReadContent(const ContentNode& node, ContentLoader& loader) {
    std::vector<Shape> shapes;
    for (const ContentNode& item : node.Items()) {
        // A map is a shape written in place; anything else refers to a model, whose shapes are
        // copied in at this position.
        if (item.IsMap())
            shapes.push_back(ParseValue<Shape>(item, loader));
        else if (const auto& included = ParseValue<Ref<Model>>(item, loader)->m_Shapes.list)
            shapes.insert(shapes.end(), included->begin(), included->end());
    }
    list = std::make_shared<std::vector<Shape>>(std::move(shapes));
}

const Mesh& Model::Geometry(Fineness fineness) const {
    // One slot for each fineness. A filled slot is not rebuilt, so shapes changed after the first
    // call do not show.
    std::shared_ptr<const Mesh>& mesh = m_Meshes[static_cast<std::size_t>(fineness)];
    if (!mesh)
        mesh = std::make_shared<Mesh>(m_Shapes.list ? *m_Shapes.list : std::span<const Shape>(), fineness);
    return *mesh;
}

void ModelRef::ReadContent(const ContentNode& node, ContentLoader& loader) {
    if (!node.IsList()) {
        *this = ParseValue<Ref<Model>>(node, loader);
        return;
    }
    Model& model = static_cast<Model&>(Resources::Keep(std::make_unique<Model>()));
    model.m_Shapes.ReadContent(node, loader);
    *this = &model;
}

} // namespace Stonefray
