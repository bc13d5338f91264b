/*
 * Follows an event through storage from the bottom up. A record is encoded as one line of JSON and
 * checked against its rules; the writer appends lines to a current file in the processing
 * directory and moves it, under the next number, to the pending one. The processor runs that path
 * on a worker, from Start to Stop. The fixture's tests judge the result by the files and line
 * counts in the pending directory.
 */
#include "services/analytics/library/EventFiles.h"
#include "services/analytics/library/EventProcessor.h"
#include "services/analytics/library/Validator.h"
#include "support/EngineTest.h"

#include "engine/core/Text.h"

#include <fstream>

namespace Stonefray::Quillmark::Analytics {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

template <class T>
Record RecordWith(const T& value, Rules rules = {}) {
    return Record().Add("v", value, rules);
}

TEST(EventEncoding, WritesEachKindOfValueInPureAscii) {
    // The float 0.1 is written in its shortest form, not with the digits it would gain as a
    // double, and NaN becomes null because JSON has no such number. The fox lies beyond 16 bits
    // and needs two escapes, while a byte that is not valid UTF-8 becomes the replacement
    // character.
    const std::pair<Record, std::string> cases[] = {
        {RecordWith(3.0f), "3.0"},
        {RecordWith(0.1f), "0.1"},
        {RecordWith(NAN), "null"},
        {RecordWith(std::optional<int>()), "null"},
        {RecordWith(std::vector<int>()), "[]"},
        {RecordWith(std::vector{RecordWith(true), RecordWith(-2)}), R"([{"v":true},{"v":-2}])"},
        {RecordWith(std::string("é\t\"\x7f🦊")), R"("\u00e9\t\"\u007f\ud83e\udd8a")"},
        {RecordWith(std::string("\xff")), R"("\ufffd")"},
    };
    for (const auto& [record, json] : cases)
        EXPECT_EQ(Encode(record), "{\"v\":" + json + "}");
}

TEST(EventValidation, NamesTheFirstBrokenRuleAndTheWayToIt) {
    const Rules level = RequiredWithin(0, 100);
    // Both bounds belong to the range, so 0 and 100 pass.
    EXPECT_EQ(Validator::Execute(RecordWith(std::vector{RecordWith(0, level), RecordWith(100, level)})), std::nullopt);
    EXPECT_EQ(Validator::Execute(RecordWith(std::optional<int>(), level)),
              "Validation failed! Member v is invalid! Required field not set");

    // The missing record at index 1 is passed over and the one at 101 is reached, but the message
    // names index 1, so the gap is not counted as
    const std::vector<std::optional<Record>> cards{RecordWith(1, level), std::nullopt, RecordWith(101, level)};
    EXPECT_EQ(Validator::Execute(RecordWith(cards)), "Validation failed! Member v is invalid! Index 1 is invalid! "
                                                     "Member v is invalid! Integer value 101 out of range (0,100)");
}

class EventStorage : public EngineTest {
protected:
    /// The number of lines in each pending file, oldest first.
    std::vector<size_t> PendingLines() const {
        std::vector<size_t> counts;
        for (const auto& [number, file] : EventFiles::List(pending))
            counts.push_back(Text::SplitLines(*Files::Read(file)).size());
        return counts;
    }

    std::filesystem::path processing = DataFolders::NoBackup() / "processing";
    std::filesystem::path pending = DataFolders::NoBackup() / "pending";
};

TEST_F(EventStorage, RotatesByCountSizeAndAge) {
    EventWriter writer(processing, pending);
    writer.Initilize();
    // Writes one line more than a file may hold: the first 1024 fill a file, which is moved, and
    // the last one opens the next.
    for (int i = 0; i <= EventWriter::MaxEventsPerFile; ++i)
        writer.WriteToDisk("1");
    // The open file has two bytes, "1" and its line end. This text and its own line end would
    // bring it to exactly MaxFileSize, which is already too much, so the short file is moved and
    // the long line starts a new one.
    writer.WriteToDisk(std::string(EventWriter::MaxFileSize - 3, 'x'));
    // A line that could not fit even an empty file is refused, and the files stay as they were.
    EXPECT_THROW(writer.WriteToDisk(std::string(EventWriter::MaxFileSize, 'x')), std::length_error);
    writer.CheckFileAge();
    EXPECT_THAT(PendingLines(), ElementsAre(1024, 1));

    // Some twenty seconds hand on the waiting long line once, and the repeated check adds no empty
    // file.
    for (int i = 0; i < 2; ++i) {
        Advance(10.1f);
        writer.CheckFileAge();
    }
    EXPECT_THAT(PendingLines(), ElementsAre(1024, 1, 1));
}

TEST_F(EventStorage, HandsOnWhatAKilledRunHadWritten) {
    for (const char* name : {"3.json", "12.json", "notes.txt"})
        Files::Write(pending / name, "old\n");
    EventWriter killed(processing, pending);
    killed.WriteToDisk("last words");
    // Killed halfway through its next line, which must neither be sent nor run into the next run's first.
    std::ofstream(processing / "current.json", std::ios::app) << R"({"cut": "sho)";

    // The start moves the leftover lines to 13.json, one above the highest number. Numbers are
    // compared as numbers, since as text 3 would come after 12, and notes.txt is ignored. The
    // unfinished line is cut off.
    EventWriter(processing, pending).Initilize();
    EXPECT_EQ(Files::Read(pending / "13.json"), "last words\n");
    // A move onto an existing file must fail, where a plain rename could silently replace events
    // not yet sent.
    EXPECT_THROW(EventFiles::Move(pending / "13.json", pending / "3.json"), std::filesystem::filesystem_error);
}

TEST_F(EventStorage, TheWorkerDropsOnlyWhatIsInvalidAndKeepsWhatArrivesWhileStopped) {
    EventProcessor processor(processing, pending);
    const auto enqueue = [&](int value) {
        // The rule allows 0 to 9, so of the values below only 10 is dropped.
        processor.Enqueue({.type = {"probe", 1}, .event_info = RecordWith(value, Within(0, 9))});
    };
    processor.Start();
    EXPECT_THROW(processor.Start(), std::logic_error);
    for (const int value : {1, 10, 2}) {
        enqueue(value);
        processor.TriggerRun();
    }
    processor.Stop();
    // Enqueued while no worker runs, this event stays in memory: the count below is still one file
    // with the values 1 and 2. The next Start and Stop write it to a file of its own.
    enqueue(3);
    EXPECT_THAT(PendingLines(), ElementsAre(2));
    EXPECT_THAT(processor.DroppedEvents(), ElementsAre(HasSubstr("probe: Validation failed!")));

    processor.Start();
    processor.Stop();
    EXPECT_THAT(PendingLines(), ElementsAre(2, 1));
}

} // namespace
} // namespace Stonefray::Quillmark::Analytics
