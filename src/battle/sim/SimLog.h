#pragma once

#include "engine/core/Component.h"

#include <fstream>

namespace Stonefray {

/// A trace for hunting desyncs: lines stamped with the frame, in simLog_<player>.txt, to be compared between devices.
class SimLog : public Component {
public:
    /// Does nothing outside a match.
    static void Msg(std::string_view text);

    void Awake() override;
    void OnDestroy() override { m_FileStream.close(); }

private:
    std::ofstream m_FileStream;

    DESCRIBE(SimLog, Component);
};

} // namespace Stonefray
