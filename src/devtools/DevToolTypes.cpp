/*
 * Hands the classes of the developer tools to RegisterTypes in a single call, so a new tool needs
 * both its include and a place in this list.
 */
#include "devtools/DevToolTypes.h"

#include "devtools/console/SmartConsole.h"
#include "devtools/debugmenu/DebugEnabler.h"
#include "devtools/debugmenu/DebugMenu.h"
#include "devtools/debugmenu/InputDebugHelper.h"
#include "devtools/debugmenu/NetStats.h"
#include "devtools/debugmenu/TestComponents.h"
#include "engine/core/Types.h"
#include "engine/ui/Label.h"

namespace Stonefray {

void RegisterDevToolTypes() {
    RegisterTypes<SmartConsole, DebugEnabler, DebugMenu, ShowNetStats, NetworkDebugWindow, ErrorTester, SendQuestTest,
                  InputDebugHelper, ScreenshotHotkey, TestCompression>();
}

} // namespace Stonefray
