/*
 * Times the guild chat in two ways: whole drawn frames while a long list scrolls, and the loading
 * of a room's cache file. Both use made-up messages from Entry; the first hands them to the
 * message centre as backend messages, and the second writes them to disk in advance. Setup stays
 * outside the timed loops.
 */
#include "backend/core/Backend.h"
#include "backend/core/GameSparksMessageCentre.h"
#include "bench/BenchEngine.h"
#include "data/profile/PlayerRewardUpdate.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "platform/backend/BackendMessage.h"
#include "social/chat/GuildChatController.h"
#include "social/chat/MessageCacher.h"

namespace Stonefray {
namespace {

// Far beyond each ts that Entry gives.
constexpr std::int64_t Later = 4'000'000'000'000;

// Every tenth entry is an activity and the rest are text; every third comes from P1, the player's
// own id, and the rest from P2. Entry 30 is thus an activity from P1, and entry 31 a text from P2.
Json Entry(int index) {
    const bool text = index % 10 != 0;
    return {
        {"category", "guild"},
        {"metadata",
         {{"index", index},
          {"source", index % 3 ? "P2" : "P1"},
          {"type", text ? "text" : "activity"},
          {"roomId", "G1"},
          {"ts", 1'700'000'000'000 + index},
          {"expiry", Later}}},
        {"payload", text ? Json{{"text", fmt::format("Message {} of the wall's long defence, in a line or two", index)}}
                         : Json{{"activity_type", "joined"},
                                {"translation_term", "TEXT_GUILD_ACTIVITY_JOINED"},
                                {"translation_params", {"Bea"}}}}};
}

/// A member of a guild, whose backend answers nothing.
void JoinGuild() {
    Backend::Instance().Transport = [](const BackendRequest&, ResponseCallback) {};
    Backend::Instance().HandlePlayerUpdates(Json::parse(R"({"playerDetails": {"player_id": "P1", "guild_id": "G1"},
                        "guildData": {"id": "G1", "meta": {"name": "Wardens", "players": {
                            "P1": {"role": "leader", "name": "Ada"}, "P2": {"role": "member", "name": "Bea"}}}}})"),
                                            false);
}

/// A whole frame of the chat tab with `messages` rows, drawn and read back, while it scrolls from top to bottom. Run it
/// where OpenGL is the software rasteriser.
void GuildChatScroll(benchmark::State& state) {
    BenchEngine engine;
    Display display({.size = Screen::DefaultSize, .offscreen = true});
    JoinGuild();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    auto& chat = *Instantiate(Resources::Load<GuildChatController>("Frontend/GuildChatTab"), canvas);
    // The tab gets a frame to start before messages reach it.
    engine.Step();
    for (int index = 0; index < state.range(); ++index)
        GameSparksMessageCentre::OnChatMessage(
            BackendMessage(Json{{"@class", ".ScriptMessage_ChatMessage"}, {"data", Entry(index)}}));
    // Work left over from the messages gets 30 frames to run untimed.
    for (int frame = 0; frame < 30; ++frame)
        engine.Step();
    ScrollView& list = *chat.GetComponentInChildren<ScrollView>();
    int frames = 0;
    for (auto _ : state) {
        // Each frame moves on by 1/600 of the list; at frame 600 the position falls back to 0 and
        // the sweep starts again.
        list.SetVerticalNormalizedPosition(static_cast<float>(++frames % 600) / 600);
        engine.Step();
        benchmark::DoNotOptimize(display.Capture());
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    // The rows that the chat really holds, which may be compared with the number sent.
    state.counters["rows"] = static_cast<double>(chat.Items().size());
    state.counters["draw calls"] = display.Counts().drawCalls;
    state.counters["triangles"] = display.Counts().triangles;
    Backend::Instance().Transport = nullptr;
}
BENCHMARK(GuildChatScroll)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Reading a room's full cache file, as opening the chat does.
void ChatCacheLoad(benchmark::State& state) {
    BenchEngine engine;
    std::string text;
    // Each entry takes two lines, its metadata before its payload.
    for (int index = 0; index < MessageCacher::MaxCacheSize; ++index)
        text += Entry(index)["metadata"].dump() + "\n" + Entry(index)["payload"].dump() + "\n";
    Files::Write(DataFolders::Persistent() / MessageCacher::CacheFileDir / "G1", text);
    MessageCacher& cacher = *GameObject::Create("Cache")->AddComponent<MessageCacher>();
    for (auto _ : state) {
        cacher.SetRoomId("G1");
        // Without this check a failed load could pass for a very fast one.
        if (cacher.Load() != MessageCacher::LoadResult::Loaded)
            state.SkipWithError("The cache did not load");
    }
}
BENCHMARK(ChatCacheLoad)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Stonefray
