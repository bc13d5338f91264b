#pragma once

#include "engine/core/Describe.h"
#include "engine/core/Object.h"

#include <string>

namespace Stonefray {

/// Data that is not a scene object: a sprite, a sound cue, a card's properties, a step of a tutorial.
///
/// A setting of type `Ref<T>` shares an asset, whether it names a resource or describes one in place. A setting of type
/// `std::unique_ptr<T>` owns one: it may point into the scene, and every clone gets a copy of its own.
class Asset : public Object {
public:
    /// The path by which it was loaded; empty for one described in place or made in code.
    const std::string& ResourcePath() const { return m_ResourcePath; }

    /// Called once its settings have been read from content; not for a clone's copy.
    virtual void OnLoaded() {}

private:
    friend class Resources;

    std::string m_ResourcePath;

    DESCRIBE(Asset, Object);
};

} // namespace Stonefray
