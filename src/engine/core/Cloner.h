#pragma once

#include "engine/core/Object.h"

#include <memory>
#include <vector>

namespace Stonefray {

class GameObject;

/// Copies a tree of objects. References that point into the tree are remapped to the copy; all others are kept.
class Cloner {
public:
    /// The copy has no parent and is dormant.
    static std::unique_ptr<GameObject> Clone(const GameObject& original);

    /// The copy of an object, or the object itself if it lies outside the tree.
    template <class T>
    Ref<T> Remap(const Ref<T>& reference) const {
        const Object* target = Object::FromId(reference.Id());
        return target && target->m_CloneInProgress ? Ref<T>(dynamic_cast<T*>(target->m_CloneInProgress)) : reference;
    }
    /// Copies an asset that a setting owns.
    std::unique_ptr<Object> CloneEmbedded(const Object& original);

private:
    ~Cloner();

    std::unique_ptr<GameObject> CopyTree(const GameObject& original);
    void Pair(const Object& original, Object& copy);
    void CopyFields(const Object& original);

    std::vector<const Object*> m_Originals;
};

} // namespace Stonefray
