#pragma once

#include "app/GameTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"

#include <benchmark/benchmark.h>

namespace Stonefray {

/// A headless engine with the game's content and an empty data folder.
class BenchEngine {
public:
    BenchEngine() { RegisterGameTypes(); }

    void Step() { m_Engine.Step(1.0f / 60); }
    Engine& TheEngine() { return m_Engine; }

private:
    ScratchFolder m_DataFolder;
    Engine m_Engine{{.dataFolder = m_DataFolder.Path(), .seed = 1}};
};

} // namespace Stonefray
