#include "platform/services/SupportDesk.h"
#include "services/HelpshiftManager.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace Stonefray {
namespace {

/// Answers each request for the unread count with the next text of its list, and then no more.
struct ScriptedDesk : SupportDesk {
    void RequestUnreadMessagesCount(std::function<void(const std::string&)> onCount) override {
        ++requests;
        if (!answers.empty()) {
            const std::string answer = answers.front();
            answers.erase(answers.begin());
            onCount(answer);
        }
    }

    std::vector<std::string> answers;
    int requests = 0;
};

class SupportDeskTest : public EngineTest {};

TEST_F(SupportDeskTest, TheUnreadCountIsAskedAfterFiveSecondsThenAMinuteAfterEachAnswer) {
    auto& desk = SupportDesk::Replace<ScriptedDesk>();
    desk.answers = {"3", "lots", "2"};
    HelpshiftManager& manager = HelpshiftManager::Instance();
    const std::pair<float, std::pair<int, int>> steps[] = {
        {4.9f, {0, 0}},
        {0.2f, {1, 3}},
        {59.8f, {1, 3}},
        {0.4f, {2, 0}},
        {60.2f, {3, 2}},
        // No answer came to the fourth request, so there is no fifth.
        {60.2f, {4, 2}},
        {120, {4, 2}}};
    for (const auto& [seconds, requestsAndCount] : steps) {
        Advance(seconds);
        EXPECT_EQ(std::pair(desk.requests, manager.m_UnreadMessageCount), requestsAndCount) << "after " << seconds;
    }
}

TEST_F(SupportDeskTest, WithoutADeskTheGameSaysSoAndCountsNothing) {
    std::vector<std::string> calls;
    CallLog::OnRecorded().Add(this, [&](const std::string& call) { calls.push_back(call); });
    HelpshiftManager& manager = HelpshiftManager::Instance();
    manager.ShowConversation("Hello");
    Advance(5.1f);
    EXPECT_EQ(manager.m_UnreadMessageCount, 0);
    // Used before its first frame, the manager installs the desk again as it starts.
    EXPECT_THAT(calls, testing::ElementsAre("support_desk install",
                                            "support_desk show_conversation conversationPrefillText=Hello",
                                            "support_desk install", "support_desk request_unread_count"));
}

} // namespace
} // namespace Stonefray
