#pragma once

#include "engine/core/EngineLocal.h"
#include "platform/services/OutsideService.h"

namespace Stonefray {

/// The screens' way to the support desk. A desktop has none, so the calls are only recorded.
class HelpshiftManager {
public:
    static HelpshiftManager& Instance() { return EngineLocal<HelpshiftManager>(); }

    void ShowFAQs() { CallLog::Record("support_desk", "show_faqs", {}); }
    void ShowConversation(const std::string& prefill) {
        CallLog::Record("support_desk", "show_conversation", {{"Prefill", prefill}});
    }

    int m_UnreadMessageCount = 0;
};

} // namespace Stonefray
