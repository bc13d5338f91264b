/*
 * Checks that file reading is bounded and that a damaged file is set aside without overwriting an
 * earlier one. Both tests work in the persistent data folder.
 */
#include "support/EngineTest.h"

#include <sys/stat.h>

namespace Stonefray {
namespace {

using namespace testing;
using FileReading = EngineTest;

TEST_F(FileReading, ReadsOnlyFilesThatEndWithinTheLimit) {
    const std::filesystem::path folder = DataFolders::Persistent();
    Files::Write(folder / "four", "four");
    // This link leads to a source that never ends, and opening a pipe for reading can block until
    // a writer appears. Read has to turn both down without trying to read them to the end.
    std::filesystem::create_symlink("/dev/zero", folder / "zeros");
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);

    // The limit is inclusive: four bytes fit into 4 but not into 3.
    EXPECT_EQ(Files::Read(folder / "four", 4), "four");
    EXPECT_EQ(Files::Read(folder / "four", 3), std::nullopt);
    for (const char* name : {"zeros", "pipe", ".", "missing"})
        EXPECT_EQ(Files::Read(folder / name), std::nullopt) << name;
    // A folder and a missing file also give no content, but they log no error, so exactly three
    // messages remain.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("four was not read: it is longer than 3 bytes"),
                                          HasSubstr("zeros was not read: it is not a file"),
                                          HasSubstr("pipe was not read: it is not a file")));
}

TEST_F(FileReading, SetsAsideUnderTheFirstFreeName) {
    const std::filesystem::path file = DataFolders::Persistent() / "store";
    for (const char* expected : {"store.damaged", "store.damaged2", "store.damaged3"}) {
        // The content equals the name the file will get, so reading store.damaged2 afterwards
        // shows that the third round didn't overwrite it.
        Files::Write(file, expected);
        EXPECT_EQ(Files::SetAside(file).filename(), expected);
    }
    EXPECT_EQ(Files::Read(file.parent_path() / "store.damaged2"), "store.damaged2");
    EXPECT_FALSE(std::filesystem::exists(file));
}

} // namespace
} // namespace Stonefray
