/*
 * Drives the server's plain web addresses: bundle downloads, promotions, remote configuration, log
 * uploads and analytics. Most tests send a request the way the game does and then read the outcome
 * from the reply, an operator command or the server's folder. Two helpers build and post analytics
 * lines for the tests in the second half. The last test starts its own server, because the secret
 * must be in the environment before the server starts.
 */
#include "support/TestServer.h"

#include "engine/core/Crypto.h"
#include "engine/core/Text.h"
#include "platform/WebRequest.h"
#include "services/CrossPromoSDK.h"
#include "services/FrameVideo.h"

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
    // Not logged in by the fixture; a test that needs an account logs in first.
    TestClient player{server};
};

TEST_F(WebEndpoints, ServeTheBundleThatTheLoginNamesEvenAfterItChanges) {
    // Follows the game's whole path: a new login names the bundle, the lookup gives its address,
    // and the bytes received must match the hash from that same login. Each call therefore sees
    // the bundle of the moment.
    const auto download = [&] {
        Json bundle = player.LogIn()["configBundle"];
        const auto lookup = BackendRequest("GetDownloadableRequest").Set("shortCode", bundle["short_code"]);
        std::string zip = WebRequest::Get(player.Send(lookup).Text("url")).Body();
        EXPECT_EQ(Crypto::Md5Hex(zip), bundle["hash"].get<std::string>());
        return zip;
    };
    // An archive ends with the length of its comment; giving it one makes another that is as valid.
    std::string changed = download();
    // The last two bytes hold the comment's length, 0 before the change. They become 1, low byte
    // first, and the one-byte comment "!" follows, so the archive grows by one byte. The explicit
    // length 3 is needed because the zero byte would otherwise end the string.
    changed.replace(changed.size() - 2, 2, std::string("\1\0!", 3));
    const std::filesystem::path file = server.Folder() / "new.zip";
    Files::Write(file, changed);
    server.Admin({"bundle", file});
    // Compared inside EXPECT_TRUE so that a failure does not print two whole archives.
    EXPECT_TRUE(download() == changed);

    // Overwrites the very file that was published. The refused command must leave the current
    // bundle in force, and the server must not depend on the operator's file staying as it was.
    Files::Write(file, "not an archive");
    EXPECT_ANY_THROW(server.Admin({"bundle", file}));
    EXPECT_TRUE(download() == changed);
}

TEST_F(WebEndpoints, ServeNothingOutsideTheDownloads) {
    // Besides climbing out with an encoded slash and naming a file directly, the paths try a
    // detour back to a real promotion, its name in other letter case, and its files by their
    // stored names.
    for (const std::string& path :
         {"/download/..%2Fserver.db"s, "/download/"s, "/server.db"s,
          "/download/" + (server.Folder() / "server.db").string(), "/promo/"s, "/promo/..%2Fpromo%2Fdeep-quarry"s,
          "/promo/Deep-Quarry"s, "/promo/promotions.json"s, "/promo/deep-quarry.frames"s}) {
        const WebRequest request = Get(path);
        EXPECT_EQ(request.Status(), 404) << path;
        EXPECT_NE(request.Error(), "");
    }
    // Here it is the client that must fail: a web request does not read local files.
    EXPECT_NE(WebRequest::Get("file://" + (server.Folder() / "server.db").string()).Error(), "");
}

TEST_F(WebEndpoints, APromotionNamesAVideoThatTheServerServesAndThatPlays) {
    using CrossPromo::CrossPromoSDK;
    const std::string base = server.Address().HttpUrl();
    const WebRequest answer = WebRequest::Get(CrossPromoSDK::PromoUrl(base, "", "en", "com.stonefray.game"));
    const std::optional<CrossPromo::PromoData> promo = CrossPromo::PromoData::Read(answer.Body());
    ASSERT_TRUE(promo && promo->success) << answer.Body();
    EXPECT_TRUE(promo->promo.starts_with("https://")) << promo->promo;
    EXPECT_NE(promo->videoId, "");
    // The video must come from this server, under the same base address that the request used.
    ASSERT_TRUE(promo->video.starts_with(base + "/promo/")) << promo->video;
    const std::optional<FrameVideo> video = FrameVideo::Decode(WebRequest::Get(promo->video).Body());
    ASSERT_TRUE(video);
    // Frames divided by frames per second give the playing time, so 48 frames at 24 would just
    // reach the two seconds.
    EXPECT_GE(video->frames.size() / video->fps, 2.0f);
}

TEST_F(WebEndpoints, PromotionEventsAreStoredAsTheGameSentThem) {
    using CrossPromo::CrossPromoSDK;
    const std::string base = server.Address().HttpUrl();
    // Put into an address unencoded, this campaign id would add a second eventType, and the video
    // id holds a space, a slash and a bare percent sign. Both must come back unchanged.
    const CrossPromo::PromoData odd{.campaignId = "a&eventType=click&b=c", .videoId = "v 1/..%"};
    const struct {
        std::string url;
        int status;
    } posts[] = {
        {CrossPromoSDK::RunUrl(base, "", "com.stonefray.game", ""), 200},
        {CrossPromoSDK::StatUrl(base, "", "show", "com.stonefray.game", odd, "ad-7"), 200},
        {CrossPromoSDK::StatUrl(base, "Dev", "click", "app", {}, ""), 200},
        {CrossPromoSDK::StatUrl(base, "", "install", "app", odd, ""), 400},
        {base + "/v1/statEvent?eventType=run&appId=%FF%FE", 200},
    };
    for (const auto& [url, status] : posts)
        EXPECT_EQ(WebRequest::Post(url, "", "application/x-www-form-urlencoded").Status(), status) << url;
    // Four lines for five posts, in the order they were sent: the install event got 400 and is not
    // stored. The app id in the last post is not valid UTF-8; the event is kept with that field
    // empty. Fields that were not sent are stored as empty text too.
    EXPECT_EQ(
        server.Admin({"promo-events"}),
        R"({"eventType":"run","platform":"","appId":"com.stonefray.game","campaignId":"","videoId":"","userId":""})"
        "\n"
        R"({"eventType":"show","platform":"","appId":"com.stonefray.game","campaignId":"a&eventType=click&b=c","videoId":"v 1/..%","userId":"ad-7"})"
        "\n"
        R"({"eventType":"click","platform":"Dev","appId":"app","campaignId":"","videoId":"","userId":""})"
        "\n"
        R"({"eventType":"run","platform":"","appId":"","campaignId":"","videoId":"","userId":""})"
        "\n");
}

TEST_F(WebEndpoints, RemoteConfigurationFollowsTheOperator) {
    server.Admin({"maintenance", "on"});
    server.Admin({"config", "soft_ai_cutoff", "10"});
    // A value of the wrong type is refused, and the 10 set before it stays.
    EXPECT_ANY_THROW(server.Admin({"config", "soft_ai_cutoff", "ten"}));
    Json config = Json::parse(Get(Protocol::RemoteConfigPath).Body());
    EXPECT_EQ(config["maintenance_mode"], true);
    EXPECT_EQ(config["soft_ai_cutoff"], 10);
    // A setting that the operator never touched keeps its default.
    EXPECT_EQ(config["tutorial_track"], "default");
}

TEST_F(WebEndpoints, AnUploadAddressTakesOneFile) {
    player.LogIn();
    const std::string url = player.Send(BackendRequest("GetUploadUrlRequest")).Text("url");
    // Holds a blank line and a line starting with two dashes, which also structure a multipart
    // form; a parser that stopped at either would cut the file short.
    const std::string log = "first\r\n\r\n--second\n";
    // The file name sent along must not matter: the log is stored under the player's id, as the
    // read below shows. The address is then used up, so the second post gets 403 and changes
    // nothing.
    EXPECT_EQ(WebRequest::PostForm(url, {"file", "../../escape", "text", log}).Error(), "");
    EXPECT_EQ(WebRequest::PostForm(url, {"file", "again", "text", "more"}).Status(), 403);
    EXPECT_EQ(Files::Read(server.Folder() / "uploads" / (player.Id() + ".log")), log);
}

// Builds one event as one line, with its closing newline. The data goes in as it stands, so the
// caller decides whether the line is valid JSON; doubled braces are single ones in the output.
std::string AnalyticsLine(int sequence, std::string_view data = "{}", std::string_view installId = "i") {
    return fmt::format(R"({{"data":{},"session_id":"s","install_id":"{}","sequence":{},"event_type":"Install"}})", data,
                       installId, sequence) +
           '\n';
}

// Posts the lines with the key in the query; signatures travel in the extra headers.
WebRequest PostAnalytics(const TestServer& server, const std::string& lines,
                         std::string_view key = Protocol::DefaultApiKey, const std::vector<std::string>& headers = {}) {
    const std::string path = fmt::format("{}?apikey={}&channel=default", Protocol::AnalyticsPath, key);
    return WebRequest::Post(server.Address().HttpUrl(path), lines, "text/plain", headers);
}

TEST_F(WebEndpoints, AnalyticsKeepsEachLineOnceAndNamesTheBadOnes) {
    const auto event = [](int sequence) { return AnalyticsLine(sequence); };
    const auto post = [&](std::string_view key, const std::string& lines) { return PostAnalytics(server, lines, key); };
    EXPECT_EQ(post("wrong", event(9)).Status(), 401);
    EXPECT_EQ(post(Protocol::DefaultApiKey, event(0)).Status(), 200);

    // Sends an event already stored, a broken line and a new event. The repeat counts as valid but
    // is not stored twice, and the broken line is reported as 1 because lines count from 0.
    Json reply = Json::parse(post(Protocol::DefaultApiKey, event(0) + "{\"data\":\n" + event(1)).Body());
    EXPECT_EQ(reply["valid"], 2);
    ASSERT_EQ(reply["invalid"].size(), 1);
    EXPECT_EQ(reply["invalid"][0]["line"], 1);
    EXPECT_EQ(server.Admin({"analytics"}), event(0) + event(1));
}

TEST_F(WebEndpoints, AnalyticsRefusesBytesAfterTheEventAndPrintsNoControlCharacter) {
    // The newline is trimmed so that the extra bytes land on the event's own line.
    const std::string event(Text::TrimEnd(AnalyticsLine(0)));
    // The length 15 counts the leading zero byte and the escape sequences after it; without it the
    // string would be empty.
    const std::string trailing[] = {event + std::string("\0\x1b]2;owned\x07\x1b[2J", 15), event + " x", event + event,
                                    event + std::string(1, '\0')};
    for (const std::string& line : trailing) {
        const Json reply = Json::parse(PostAnalytics(server, line + '\n').Body());
        EXPECT_EQ(reply["valid"], 0) << testing::PrintToString(line);
    }

    // JSON lets these through raw in a string, and a terminal acts on them: DEL, and CSI among the C1 controls.
    const Json reply = Json::parse(PostAnalytics(server, AnalyticsLine(1, "{\"name\":\"a\x7f\xc2\x9b"
                                                                          "2J\"}"))
                                       .Body());
    // The bytes C2 9B are U+009B in UTF-8. The literal above is split before "2J" because the
    // hexadecimal escape would otherwise swallow the 2.
    EXPECT_EQ(reply["valid"], 1);
    const std::string printed = server.Admin({"analytics"});
    EXPECT_THAT(printed, testing::HasSubstr(R"("a\u007f\u009b2J")"));
    // Only the newline between events may remain of the control characters; the ranges cover those
    // below 0x20, and 0x7F to 0x9F.
    EXPECT_TRUE(std::ranges::none_of(Text::ToCodePoints(printed), [](char32_t c) {
        return c != '\n' && (c < 0x20 || (c >= 0x7f && c <= 0x9f));
    })) << printed;
}

TEST_F(WebEndpoints, AnalyticsBoundsWhatOneUploadMayCost) {
    // Puts one object inside depth - 1 arrays: object(2, 3) gives [[{"k0":0,"k1":0}]]. The depth
    // must be at least 1.
    const auto object = [](int keys, int depth) {
        std::string text;
        for (int key = 0; key < keys; ++key)
            text += fmt::format(R"({}"k{}":0)", key ? "," : "", key);
        return std::string(depth - 1, '[') + '{' + text + '}' + std::string(depth - 1, ']');
    };
    const std::string wideLine = AnalyticsLine(0, "{\"list\":" + object(500, 1) + "}");
    std::string wideLines;
    // The lists hold 140 * 500 = 70,000 keys together, and each line has its own sequence number
    // so that none repeats another.
    for (int line = 0; line < 140; ++line)
        wideLines += Text::Replace(wideLine, R"("sequence":0)", fmt::format(R"("sequence":{})", line));
    struct Case {
        std::string name;
        std::string body;
        int status;
        // Read only when the status is 200; a refused upload has no count to compare.
        int valid;
    };
    const Case cases[] = {
        {"within every bound", AnalyticsLine(0, "{\"list\":" + object(400, 9) + "}"), 200, 1},
        {"a line with too many keys", AnalyticsLine(0, "{\"list\":" + object(600, 1) + "}"), 200, 0},
        {"a line too deep", AnalyticsLine(0, "{\"list\":" + object(1, 12) + "}"), 200, 0},
        {"too many keys in all", wideLines, 400, 0},
        // Each line's keys count, whatever the lines before them hold.
        {"too many keys after a line left open", std::string(20, '[') + '\n' + wideLines, 400, 0},
        {"too many keys after a quote left open", "\"\n" + wideLines, 400, 0},
        {"too many lines", std::string(3000, '\n'), 400, 0},
        {"too large", std::string(3 << 20, ' '), 413, 0},
    };
    for (const Case& test : cases) {
        const WebRequest request = PostAnalytics(server, test.body);
        EXPECT_EQ(request.Status(), test.status) << test.name;
        if (test.status == 200)
            EXPECT_EQ(Json::parse(request.Body())["valid"], test.valid) << test.name;
    }
}

TEST_F(WebEndpoints, AnInstallationStoresNoMoreThanItsShare) {
    // Lines as long as the server takes, sixteen of them to an upload of 1 MiB.
    const auto upload = [](std::string_view installId, int first) {
        std::string lines;
        for (int sequence = first; sequence < first + 16; ++sequence) {
            // Measures the line with an empty pad, then fills it to exactly 65,000 bytes with its
            // newline. Sixteen make 1,040,000 bytes, just under 1 MiB.
            const std::string line = AnalyticsLine(sequence, R"({"pad":""})", installId);
            lines += Text::Replace(line, R"("pad":"")",
                                   fmt::format(R"("pad":"{}")", std::string(65'000 - line.size(), 'x')));
        }
        return lines;
    };
    int stored = 0;
    // Offers 640 lines in 40 uploads. The sequence moves on by 16 each time, so no line is lost as
    // a repeat and only the share limits what is stored: between 400 and 520 lines, or 26 to 33.8
    // million bytes.
    for (int first = 0; first < 40 * 16; first += 16)
        stored += Json::parse(PostAnalytics(server, upload("greedy", first)).Body())["valid"].get<int>();
    EXPECT_GE(stored, 400);
    EXPECT_LE(stored, 520);
    // The share belongs to one installation: another still stores its whole upload after the first
    // has used up its own.
    EXPECT_EQ(Json::parse(PostAnalytics(server, upload("modest", 0)).Body())["valid"], 16);
}

TEST(WebEndpointsWithASecret, TakeOnlyAnalyticsSignedWithIt) {
    // The server takes the secret from its environment at the start. It is removed right
    // afterwards, so that servers started by later tests do not inherit it.
    setenv(Protocol::ApiSecretVariable, "sesame", true);
    const TestServer server;
    unsetenv(Protocol::ApiSecretVariable);
    const std::string lines = AnalyticsLine(0);
    // Signs the single event whatever body is posted, which lets a test pair a true signature with
    // a different body.
    const auto signature = [&](const std::string& secret) {
        return fmt::format("{}: {}", Protocol::SignatureHeader, Crypto::HmacSha256Hex(secret, lines));
    };
    // Three ways to fail: no signature, one made with another secret, and a true one over a body
    // that has since been doubled. None of them may store a line.
    EXPECT_EQ(PostAnalytics(server, lines).Status(), 401);
    EXPECT_EQ(PostAnalytics(server, lines, Protocol::DefaultApiKey, {signature("guess")}).Status(), 401);
    EXPECT_EQ(PostAnalytics(server, lines + lines, Protocol::DefaultApiKey, {signature("sesame")}).Status(), 401);
    EXPECT_EQ(server.Admin({"analytics"}), "");
    EXPECT_EQ(PostAnalytics(server, lines, Protocol::DefaultApiKey, {signature("sesame")}).Status(), 200);
    EXPECT_EQ(server.Admin({"analytics"}), lines);
}

} // namespace
} // namespace Stonefray
