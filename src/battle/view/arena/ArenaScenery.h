#pragma once

#include "engine/core/GameObject.h"

namespace Stonefray {

/// Puts up the arena that the match is played in.
class ArenaScenery : public Component {
public:
    struct Arena {
        int ItemId = 0;
        Ref<GameObject> Template;

        DESCRIBE_RECORD(Arena, ItemId, Template);
    };

    void Start() override;

private:
    /// The first stands in for any that is not listed.
    std::vector<Arena> m_Arenas;

    DESCRIBE(ArenaScenery, Component, m_Arenas);
};

} // namespace Stonefray
