#pragma once

// Components whose operations are meant for developers' test buttons: they fault, warn and ask the backend on
// purpose, so that the error report and the backend's test event can be tried in the running game.

#include "engine/core/Component.h"

namespace Stonefray {

class ErrorTester : public Component {
public:
    /// The engine reports it through its exception path, as for any fault.
    void NullReference();
    void WarningLog();
    void ErrorLog();
    /// Nothing: an assertion is no fault of a release build.
    void Assert() {}

    DESCRIBE(ErrorTester, Component, NullReference, WarningLog, ErrorLog, Assert);
};

class SendQuestTest : public Component {
public:
    void SendQuestEvent();

    DESCRIBE(SendQuestTest, Component, SendQuestEvent);
};

} // namespace Stonefray
