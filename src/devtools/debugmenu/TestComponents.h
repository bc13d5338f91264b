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

/// Markers that a developer may leave on an object while trying something out; neither does anything in the game.
class ScreenshotHotkey : public Component {
    DESCRIBE(ScreenshotHotkey, Component);
};

class TestCompression : public Component {
    DESCRIBE(TestCompression, Component);
};

namespace ScreenshotUtils {
/// Nothing: the driver's --shots takes the pictures of a desktop game.
inline void TakeScreenshot() {}
} // namespace ScreenshotUtils

} // namespace Stonefray
