// The cache of a guild chat room: a file in the data folder that anything may have damaged, read as the chat reads it
// when it opens. What is kept must be a window of consecutive messages that the chat can show, and what is saved of
// it must read back the same.

#include "FuzzInput.h"
#include "engine/EngineTypes.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Types.h"
#include "social/chat/MessageCacher.h"

#include <fstream>
#include <memory>

using namespace Stonefray;

namespace {

constexpr char Room[] = "fuzzed-room";

std::unique_ptr<ScratchFolder> s_Folder;

std::filesystem::path CacheFile() {
    return DataFolders::Persistent() / MessageCacher::CacheFileDir / Room;
}

/// The slots as text, oldest first, for comparing two loads.
std::vector<std::string> Slots(const MessageCacher& cacher) {
    std::vector<std::string> slots;
    for (const std::optional<ChatData>* slot : cacher.InIndexOrder())
        slots.push_back(*slot ? (*slot)->metadata.ToJson().value_or("") + "\n" + (*slot)->payload : "");
    return slots;
}

void CheckWindow(const MessageCacher& cacher) {
    const std::vector<const std::optional<ChatData>*> slots = cacher.InIndexOrder();
    Fuzz::Require(slots.size() <= MessageCacher::MaxCacheSize, "a window larger than the cache holds");
    if (slots.empty()) {
        Fuzz::Require(cacher.LastKnownIndex() == -1 && cacher.MissingMessages().empty(),
                      "an empty window knows of messages");
        return;
    }
    Fuzz::Require(cacher.LastData() != nullptr, "a window whose newest message is unknown");
    const int newest = cacher.LastKnownIndex();
    std::vector<int> missing;
    for (size_t position = 0; position < slots.size(); ++position) {
        const int index = newest - static_cast<int>(slots.size() - 1 - position);
        if (!*slots[position])
            missing.push_back(index);
        else
            Fuzz::Require((*slots[position])->metadata.index == index, "a window of indexes that do not follow on");
    }
    Fuzz::Require(missing == cacher.MissingMessages(), "the missing messages are not the window's empty slots");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetConsoleLevel(LogType::Exception);
    RegisterEngineTypes();
    RegisterTypes<MessageCacher>();
    s_Folder = std::make_unique<ScratchFolder>();
    DataFolders::SetRoot(s_Folder->Path());
    std::filesystem::create_directories(CacheFile().parent_path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::ofstream(CacheFile(), std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
    const std::unique_ptr<GameObject> owner = GameObject::MakeContainer(false);
    MessageCacher& cacher = *owner->AddComponent<MessageCacher>();
    cacher.SetRoomId(Room);
    const MessageCacher::LoadResult result = cacher.Load();
    Fuzz::Require(result != MessageCacher::LoadResult::NoRoom, "a plain room id has no room");
    std::error_code error;
    if (result == MessageCacher::LoadResult::Corrupt) {
        Fuzz::Require(cacher.InIndexOrder().empty(), "a corrupt cache leaves messages behind");
        Fuzz::Require(!std::filesystem::exists(CacheFile(), error), "a corrupt cache file is kept");
        return 0;
    }
    CheckWindow(cacher);
    if (!cacher.LastData())
        return 0;

    // Receiving the newest message again changes nothing but makes the cache save itself whole.
    cacher.InsertMessage(*cacher.LastData());
    CheckWindow(cacher);
    const std::vector<std::string> kept = Slots(cacher);
    Fuzz::Require(cacher.Save(), "the cache cannot be saved");
    const std::unique_ptr<GameObject> again = GameObject::MakeContainer(false);
    MessageCacher& reread = *again->AddComponent<MessageCacher>();
    reread.SetRoomId(Room);
    Fuzz::Require(reread.Load() == MessageCacher::LoadResult::Loaded, "a saved cache does not load");
    Fuzz::Require(Slots(reread) == kept, "a saved cache reads back otherwise");
    return 0;
}
