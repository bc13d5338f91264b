/*
 * Checks two rules of a server's life: a folder in use turns a second server away, and the server
 * ends with the game that started it.
 */
#include "support/TestServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>

namespace Stonefray {
namespace {

TEST(LocalServer, ASecondGameOnTheSameFolderIsToldSo) {
    const TestServer first;
    EXPECT_THAT([&] { LocalServer second(first.Folder()); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
}

TEST(LocalServer, EndsWithAGameThatIsKilled) {
    const ScratchFolder folder;
    const auto playAndDie = [&] {
        const LocalServer server(folder.Path());
        raise(SIGKILL);
    };
    EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");
    // Shows that the killed child got its server started; otherwise the next check would prove
    // nothing.
    ASSERT_TRUE(exists(folder.Path() / "server.db"));
    // An orphan would still hold the folder.
    EXPECT_NO_THROW(LocalServer(folder.Path()));
}

} // namespace
} // namespace Stonefray
