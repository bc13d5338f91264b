#include "services/CrossPromo.h"
#include "engine/core/Files.h"
#include "platform/services/Browser.h"
#include "platform/services/RemoteConfigService.h"
#include "support/EngineTest.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Stonefray {
namespace {

using CrossPromo::CrossPromoSDK;
using CrossPromo::PromoData;

TEST(CrossPromoUrls, EveryValueIsEncodedSoThatNoneCanAddAKey) {
    // Left as it is, this campaign id would add a second eventType key to the address; encoded, it
    // stays one value, c%26eventType%3Dclick. The video id holds a space, which becomes %20 and
    // not a plus, and a percent sign, which must itself become %25.
    const PromoData odd{.campaignId = "c&eventType=click", .videoId = "v 1/#?%"};
    const PromoData plain{.campaignId = "launch", .videoId = "dig-1"};
    // An empty platform keeps its key with nothing after it, whereas an empty user id removes the
    // userId key altogether.
    const std::pair<std::string, std::string> urls[] = {
        {CrossPromoSDK::PromoUrl("http://h", "", "en", "com.a"),
         "http://h/v1/getPromo?platform=&language=en&appId=com.a"},
        {CrossPromoSDK::PromoUrl("http://h", "i&x=1", "e n", "a=b"),
         "http://h/v1/getPromo?platform=i%26x%3D1&language=e%20n&appId=a%3Db"},
        {CrossPromoSDK::StatUrl("http://h", "", "show", "com.a", plain, ""),
         "http://h/v1/statEvent?platform=&eventType=show&appId=com.a&campaignId=launch&videoId=dig-1"},
        {CrossPromoSDK::StatUrl("http://h", "Dev", "click", "com.a", odd, "u&1"),
         "http://h/v1/statEvent?platform=Dev&eventType=click&appId=com.a&campaignId=c%26eventType%3Dclick"
         "&videoId=v%201%2F%23%3F%25&userId=u%261"},
        {CrossPromoSDK::RunUrl("http://h", "", "com.a", ""),
         "http://h/v1/statEvent?platform=&eventType=run&appId=com.a"},
        {CrossPromoSDK::RunUrl("http://h", "iOS", "com.a", "ad"),
         "http://h/v1/statEvent?platform=iOS&eventType=run&appId=com.a&userId=ad"},
    };
    for (const auto& [url, expected] : urls)
        EXPECT_EQ(url, expected);
}

TEST(CrossPromoUrls, TheServiceAnswerIsReadOnlyWhenEachKeyHasItsType) {
    // The expectation has three states: no value means that the answer is refused, while false and
    // true are the success flag of an answer that could be read. A null videoId is accepted, but a
    // text for success or a number for video refuses the whole answer, as do an array, broken JSON
    // and an empty body.
    const std::pair<std::string_view, std::optional<bool>> bodies[] = {
        {R"({"success":false})", false},
        {R"({"success":true,"video":"http://v","promo":"https://p","campaignId":"c","videoId":"v"})", true},
        {R"({"success":true,"videoId":null})", true},
        {R"({"success":"yes"})", std::nullopt},
        {R"({"success":true,"video":7})", std::nullopt},
        {R"([1,2])", std::nullopt},
        {"not json", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [body, success] : bodies) {
        const std::optional<PromoData> data = PromoData::Read(body);
        // A refused answer stays distinct from one that says success is false, which a plain bool
        // would merge.
        EXPECT_EQ(data ? std::optional(data->success) : std::nullopt, success) << body;
    }
}

/// Keeps what it was asked to show.
struct RecordingBrowser : Browser {
    bool Show(const std::string& url) override {
        shown.push_back(url);
        return true;
    }
    std::vector<std::string> shown;
};

class CrossPromoTest : public EngineTest {
protected:
    /// A video of `frames` frames of 2 by 2 pixels at 12 a second.
    std::filesystem::path WriteVideo(int frames, int loop = 0) const {
        std::string pictures;
        // The manifest stands before the pictures and must give their lengths, so both are
        // collected first and written together.
        std::vector<size_t> lengths;
        for (int frame = 0; frame < frames; ++frame) {
            // The red value differs by 40 from frame to frame, so the third picture has 80. It
            // stays within a byte up to frame 6 and would wrap from frame 7 on.
            const std::string png = Bitmap({2, 2}, {static_cast<std::uint8_t>(frame * 40), 0, 0, 255}).EncodePng();
            lengths.push_back(png.size());
            pictures += png;
        }
        // The name depends on the frame count alone, so a second video with the same count
        // replaces the first.
        const std::filesystem::path file = DataFolders::Temporary() / fmt::format("v{}.frames", frames);
        // The file is a signature line, one line of JSON and then the PNG bytes end to end.
        // Nothing separates the pictures, so the lengths are the only way to cut them apart.
        // Doubled braces come out as single ones.
        Files::Write(file, fmt::format("STONEFRAY-FRAMES 1\n{{\"fps\":12,\"loop\":{},\"frames\":[{}]}}\n", loop,
                                       fmt::join(lengths, ",")) +
                               pictures);
        return file;
    }
};

TEST_F(CrossPromoTest, ALinkOpensOnlyWebAddressesAndThroughTheBrowser) {
    auto& browser = Browser::Replace<RecordingBrowser>();
    GameObject& link = Spawn("ClickableLink: {}");
    // Only the first two may reach the browser. A web scheme is not enough by itself: the https
    // addresses with a space and shell characters, or with a line break, are refused along with
    // the empty one and the other schemes.
    for (const std::string url :
         {"https://stonefray.example/quarry", "http://stonefray.example/a?b=c", "", "file:///etc/passwd",
          "javascript:alert(1)", "https://x.example/$(reboot) now", "intent://x", "https://x.example/\n--help"}) {
        // The address is read at the click, so one component serves every case.
        link.GetComponent<CrossPromo::ClickableLink>()->Url = url;
        link.GetComponent<CrossPromo::ClickableLink>()->OnPointerClick({});
    }
    EXPECT_THAT(browser.shown,
                testing::ElementsAre("https://stonefray.example/quarry", "http://stonefray.example/a?b=c"));
}

TEST_F(CrossPromoTest, AnUnreadableVideoIsRefused) {
    const std::string good = Files::Read(WriteVideo(2)).value();
    // These are the offsets where the manifest line and the picture bytes begin, used below to cut
    // the good file at exact places.
    const size_t manifest = good.find('\n') + 1;
    const size_t pictures = good.find('\n', manifest) + 1;
    const std::string second = Bitmap({2, 2}).EncodePng();
    const std::string larger = Bitmap({3, 2}).EncodePng();
    const auto with = [&](std::string_view manifestLine, std::string_view bytes) {
        return fmt::format("STONEFRAY-FRAMES 1\n{}\n{}", manifestLine, bytes);
    };
    // The picture bytes must match the lengths exactly: one byte more, one byte fewer or none at
    // all is refused. So are another number in the signature, pictures of 2 by 2 and 3 by 2
    // together, a loop of 1 with a single frame, zero frames a second and a negative length.
    const std::pair<std::string, bool> files[] = {
        {good, true},
        {"STONEFRAY-FRAMES 2" + good.substr(manifest - 1), false},
        {good + "x", false},
        {good.substr(0, good.size() - 1), false},
        {good.substr(0, pictures), false},
        {with(fmt::format(R"({{"fps":12,"loop":1,"frames":[{},{}]}})", second.size(), larger.size()), second + larger),
         false},
        {with(fmt::format(R"({{"fps":12,"loop":1,"frames":[{}]}})", second.size()), second), false},
        {with(fmt::format(R"({{"fps":0,"loop":0,"frames":[{}]}})", second.size()), second), false},
        {with(fmt::format(R"({{"fps":12,"loop":0,"frames":[-{}]}})", second.size()), second), false},
    };
    // The label is cut to about the two text lines, which keeps the picture bytes out of a failure
    // message.
    for (const auto& [bytes, readable] : files)
        EXPECT_EQ(FrameVideo::Decode(bytes).has_value(), readable) << bytes.substr(0, pictures);
}

TEST_F(CrossPromoTest, APlacementPlaysItsCountAndThenSaysItIsDone) {
    const std::filesystem::path video = WriteVideo(3);
    // Three frames at 12 a second: a quarter of a second each time.
    const std::tuple<int, float, int, bool> cases[] = {
        {2, 0.45f, 0, true}, {2, 0.6f, 1, false}, {0, 3, 0, true}, {1, 1, 0, false}, {3, 0.85f, 1, false}};
    // Two plays last 0.5 s, so the video still runs at 0.45 s and has finished once by 0.6 s.
    // Three plays last 0.75 s and are over by 0.85 s. A count of 0 repeats without end, still
    // playing after 3 s, or twelve rounds. A count of 1 stops after its single round without
    // sending the finish event.
    for (const auto& [playCount, seconds, finished, playing] : cases) {
        GameObject& view = Spawn(fmt::format("VideoPlayer: {{}}\nCrossPromoComponent: {{PlayCount: {}}}", playCount));
        auto* placement = view.GetComponent<CrossPromo::CrossPromoComponent>();
        int finishes = 0, begins = 0;
        placement->OnFinishedPlaying.Listeners.Add(this, [&](const Variant&) { ++finishes; });
        placement->OnPlayBegin.Listeners.Add(this, [&](const Variant&) { ++begins; });
        // The video is given before Play is called.
        placement->Configure({video, {.promo = "https://p.example", .videoId = "v"}});
        placement->Play();
        Advance(seconds);
        const std::string label = fmt::format("{} plays, after {} s", playCount, seconds);
        EXPECT_EQ(finishes, finished) << label;
        // The begin event belongs to the call of Play and does not come again with each repeat.
        EXPECT_EQ(begins, 1) << label;
        EXPECT_EQ(placement->GetPlayer()->IsPlaying(), playing) << label;
        // The view is destroyed and a step run before the counters that its listeners refer to go
        // out of scope.
        Destroy(&view);
        Step();
    }
}

TEST_F(CrossPromoTest, WithoutAnAddressTheClientAnswersAtOnceAndAsksNobody) {
    // Spawned without any property, so the client has no address to ask.
    GameObject& client = Spawn("CrossPromoSDK: {}");
    std::optional<CrossPromo::PromoError> answer;
    client.GetComponent<CrossPromoSDK>()->RequestPromoData(
        CrossPromoSDK::Completion::Unowned([&](const PromoData* data, std::optional<CrossPromo::PromoError> error) {
            EXPECT_EQ(data, nullptr);
            answer = error;
        }));
    // No step runs between the request and this check, so the answer must have come from within
    // the call, with no data and nothing left pending.
    EXPECT_EQ(answer, CrossPromo::PromoError::BadParams);
    EXPECT_EQ(client.GetComponent<CrossPromoSDK>()->PendingRequests(), 0u);
    EXPECT_FALSE(client.GetComponent<CrossPromoSDK>()->InitComplete());
}

struct GivenRemoteConfig : RemoteConfigService {
    void Give(std::string_view body) {
        // The values are read first and then activated, without any fetching.
        ReadValues(body);
        ActivateFetched();
    }
};

// The live value, or a developer's test value; a key that the configuration lacks is named in the error.
TEST_F(CrossPromoTest, ThePromotionsConfigIsReadUnderTheKeyInUse) {
    auto& service = RemoteConfigService::Replace<GivenRemoteConfig>();
    // The values must be there before the manager is spawned, because RefreshOnAwake makes it read
    // them at that moment.
    service.Give(R"({"live": {"ad_spaces": {"main_screen": {"space_id": "main_screen", "loops_per_ad": 2,
        "target_ads": [{"ad_id": "dig", "weight": 3}]}}, "ads": {"dig": {"ad_id": "dig", "video_url": "v"}}}})");
    auto& promos = *Spawn("FirebaseCrossPromoManager: {ConfigKey: live, TestConfigKey: test, RefreshOnAwake: true}")
                        .GetComponent<CrossPromo::FirebaseCrossPromoManager>();
    // The lines below look inside the configuration, so the test has to end here if there is none.
    ASSERT_TRUE(promos.LoadedConfig());
    EXPECT_EQ(promos.LoadedConfig()->ad_spaces.Find("main_screen")->target_ads.at(0).weight, 3);
    EXPECT_EQ(promos.LoadedConfig()->ads.Find("dig")->video_url, "v");

    // Changing the mode switches the key and reads again at once, as the error shows without a
    // call to Refresh. The configuration loaded under the other key is dropped, not kept as a
    // fallback.
    promos.SetDevModeEnabled(true);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Unable to fetch config from firebase with key test"));
    EXPECT_FALSE(promos.LoadedConfig());
    // The new body replaces the old one completely, which is why the live key is missing when the
    // mode is switched back. Empty lists still make a valid configuration.
    service.Give(R"({"test": {"ad_spaces": {}, "ads": {}}})");
    EXPECT_TRUE(promos.Refresh());
    EXPECT_TRUE(promos.LoadedConfig());
    promos.SetDevModeEnabled(false);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Unable to fetch config from firebase with key live"));

    EXPECT_FALSE(Spawn("FirebaseCrossPromoManager: {ConfigKey: live}")
                     .GetComponent<CrossPromo::FirebaseCrossPromoManager>()
                     ->LoadedConfig())
        << "nothing is read unless asked";
    // The live key is still missing here, so the lack of an error proves that no read was tried.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

} // namespace
} // namespace Stonefray
