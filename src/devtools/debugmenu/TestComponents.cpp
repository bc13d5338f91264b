/*
 * Sets off a thrown exception, two log entries and a backend quest event, each from a method that
 * keeps no state.
 */
#include "devtools/debugmenu/TestComponents.h"

#include "backend/wrappers/Quests.h"
#include "engine/core/Log.h"

#include <stdexcept>

namespace Stonefray {

void ErrorTester::NullReference() {
    throw std::runtime_error("Null reference: a test of the error report");
}

void ErrorTester::WarningLog() {
    Log::Warning("Test Warning Log");
}

void ErrorTester::ErrorLog() {
    Log::Error("Test Error Log");
}

void SendQuestTest::SendQuestEvent() {
    BackendWrapper::Quests::SendTestEvent({});
}

} // namespace Stonefray
