#include "support/TestServer.h"

#include "engine/core/Crypto.h"
#include "platform/WebRequest.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Stonefray {
namespace {

using namespace std::string_literals;

class WebEndpoints : public testing::Test {
protected:
    WebRequest Get(std::string_view path) const { return WebRequest::Get(server.Address().HttpUrl(path)); }

    TestServer server;
    TestClient player{server};
};

TEST_F(WebEndpoints, ServeTheBundleThatTheLoginNamesEvenAfterItChanges) {
    const auto download = [&] {
        Json bundle = player.LogIn()["configBundle"];
        const auto lookup = BackendRequest("GetDownloadableRequest").Set("shortCode", bundle["short_code"]);
        std::string zip = WebRequest::Get(player.Send(lookup).Text("url")).Body();
        EXPECT_EQ(Crypto::Md5Hex(zip), bundle["hash"].get<std::string>());
        return zip;
    };
    // An archive ends with the length of its comment; giving it one makes another that is as valid.
    std::string changed = download();
    changed.replace(changed.size() - 2, 2, std::string("\1\0!", 3));
    const std::filesystem::path file = server.Folder() / "new.zip";
    Files::Write(file, changed);
    server.Admin({"bundle", file});
    EXPECT_TRUE(download() == changed);

    Files::Write(file, "not an archive");
    EXPECT_ANY_THROW(server.Admin({"bundle", file}));
    EXPECT_TRUE(download() == changed);
}

TEST_F(WebEndpoints, ServeNothingOutsideTheDownloads) {
    for (const std::string& path : {"/download/..%2Fserver.db"s, "/download/"s, "/server.db"s,
                                    "/download/" + (server.Folder() / "server.db").string()}) {
        const WebRequest request = Get(path);
        EXPECT_EQ(request.Status(), 404) << path;
        EXPECT_NE(request.Error(), "");
    }
    EXPECT_NE(WebRequest::Get("file://" + (server.Folder() / "server.db").string()).Error(), "");
}

TEST_F(WebEndpoints, RemoteConfigurationFollowsTheOperator) {
    server.Admin({"maintenance", "on"});
    server.Admin({"config", "soft_ai_cutoff", "10"});
    EXPECT_ANY_THROW(server.Admin({"config", "soft_ai_cutoff", "ten"}));
    Json config = Json::parse(Get(Protocol::RemoteConfigPath).Body());
    EXPECT_EQ(config["maintenance_mode"], true);
    EXPECT_EQ(config["soft_ai_cutoff"], 10);
    EXPECT_EQ(config["tutorial_track"], "default");
}

TEST_F(WebEndpoints, AnUploadAddressTakesOneFile) {
    player.LogIn();
    const std::string url = player.Send(BackendRequest("GetUploadUrlRequest")).Text("url");
    const std::string log = "first\r\n\r\n--second\n";
    EXPECT_EQ(WebRequest::PostForm(url, {"file", "../../escape", "text", log}).Error(), "");
    EXPECT_EQ(WebRequest::PostForm(url, {"file", "again", "text", "more"}).Status(), 403);
    EXPECT_EQ(Files::Read(server.Folder() / "uploads" / (player.Id() + ".log")), log);
}

TEST_F(WebEndpoints, AnalyticsKeepsEachLineOnceAndNamesTheBadOnes) {
    const auto event = [](int sequence) {
        return fmt::format(R"({{"data":{{}},"session_id":"s","sequence":{},"event_type":"Install"}})", sequence) + '\n';
    };
    const auto post = [&](std::string_view key, const std::string& lines) {
        const std::string path = fmt::format("{}?apikey={}&channel=default", Protocol::AnalyticsPath, key);
        return WebRequest::Post(server.Address().HttpUrl(path), lines, "text/plain");
    };
    EXPECT_EQ(post("wrong", event(9)).Status(), 401);
    EXPECT_EQ(post(Protocol::DefaultApiKey, event(0)).Status(), 200);

    Json reply = Json::parse(post(Protocol::DefaultApiKey, event(0) + "{\"data\":\n" + event(1)).Body());
    EXPECT_EQ(reply["valid"], 2);
    ASSERT_EQ(reply["invalid"].size(), 1);
    EXPECT_EQ(reply["invalid"][0]["line"], 1);
    EXPECT_EQ(server.Admin({"analytics"}), event(0) + event(1));
}

} // namespace
} // namespace Stonefray
