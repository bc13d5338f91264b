#include "foundation/ReleaseAssert.h"

#include "engine/core/Engine.h"
#include "engine/core/EngineLocal.h"
#include "engine/core/Scenes.h"
#include "foundation/LogFile.h"
#include "platform/NativePopup.h"
#include "services/HelpshiftManager.h"

#include <execinfo.h>

namespace Stonefray::ReleaseAssert {
namespace {

struct AssertState {
    bool shouldAssert = true;
};

/// Addresses, which addr2line turns into files and lines.
std::string StackTrace() {
    std::array<void*, 32> frames{};
    const int count = backtrace(frames.data(), frames.size());
    const std::unique_ptr<char*, void (*)(void*)> names(backtrace_symbols(frames.data(), count), std::free);
    std::string trace;
    for (int i = 2; names && i < count; ++i)
        trace.append("  at ").append(names.get()[i]).append("\n");
    return trace;
}

void ShowPopup();

void SendReport() {
    HelpshiftManager::Instance().ShowConversation("Hey Quillmark, I encountered an error...");
    ShowPopup();
}

void ShowPopup() {
    const auto quit = Callback<>::Unowned(Engine::Quit);
    NativePopup{.title = "Something went wrong!",
                .message = "An error occured. Please help us fix this issue by sending a report.",
                .buttons = {{"Quit", quit}, {"Send Report", Callback<>::Unowned(SendReport)}},
                .onDismissed = quit}
        .Show();
}

} // namespace

thread_local Event<> OnFailed;

void Assert(bool condition, std::string_view message) {
    if (condition || !std::exchange(EngineLocal<AssertState>().shouldAssert, false))
        return;
    LogFile::MsgFormat("{0}\n{1}", message, StackTrace());
    OnFailed();
    Scenes::LoadAsync("scn_Error")->OnCompleted.Add(ShowPopup);
}

} // namespace Stonefray::ReleaseAssert
