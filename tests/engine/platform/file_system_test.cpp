/*
 * These tests drive FileSystem against a real folder on disk and check what is left behind after
 * success and after failure. Failures are either real, such as a missing file or a locked folder,
 * or injected with SetFault, which makes one named step of an operation fail until ClearFaults is
 * called. A failed operation throws a FileError, and the tests read its Step or Fault to tell
 * where and why it stopped. Faults stay in the FileSystem object between calls, so the order of
 * setting, acting and clearing matters within a test.
 */
#include "engine/platform/file_system.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace quorvane {
namespace {

class FileSystemTest : public ::testing::Test {
  protected:
    TempFolder folder;
    FileSystem files;
};

TEST_F(FileSystemTest, WriteReplacesAndReadsBack) {
    const std::string path = folder.Path("save.json");
    files.Write(path, "first");
    // The second text has another length than the first, so leftovers or an append would show in
    // the comparison.
    files.Write(path, "second, longer than the first");
    EXPECT_EQ(files.Read(path), "second, longer than the first");
    EXPECT_FALSE(files.Exists(FileSystem::TemporaryPath(path)));
}

// Whatever step of a replacement fails, the old text survives whole and no temporary is left behind.
TEST_F(FileSystemTest, AFailedReplacementLeavesTheOldFileIntact) {
    const std::string path = folder.Path("save.json");
    for (FileStep step : {FileStep::Open, FileStep::Write, FileStep::Sync, FileStep::Rename}) {
        SCOPED_TRACE(std::string(FileStepName(step)));
        // The old text must be in place before the fault is set, and this write only succeeds with
        // no fault active.
        files.ClearFaults();
        files.Write(path, "old text");
        files.SetFault(step, true);
        try {
            files.Write(path, "new text that must not appear");
            ADD_FAILURE() << "the write succeeded";
        } catch (const FileError& failure) {
            EXPECT_EQ(failure.Step(), step);
        }
        // Read has an open step too, so a fault still set on Open would make the check below
        // throw.
        files.ClearFaults();
        EXPECT_EQ(files.Read(path), "old text");
        EXPECT_FALSE(files.Exists(FileSystem::TemporaryPath(path)));
    }
}

TEST_F(FileSystemTest, AFailedFirstWriteCreatesNothing) {
    const std::string path = folder.Path("new.json");
    // A rename fault strikes late, when the new text already needs a temporary, so the cleanup is
    // tested as well as the missing target.
    files.SetFault(FileStep::Rename, true);
    EXPECT_THROW(files.Write(path, "text"), FileError);
    EXPECT_FALSE(files.Exists(path));
    EXPECT_FALSE(files.Exists(FileSystem::TemporaryPath(path)));
}

TEST_F(FileSystemTest, ReadAndRemoveReportTheirOwnFailures) {
    const std::string path = folder.Path("a.txt");
    EXPECT_THROW(files.Read(path), FileError) << "missing";
    files.Write(path, "text");
    for (FileStep step : {FileStep::Open, FileStep::Read}) {
        // Faults add up: with Open still set, the second round would stop at Open and never report
        // Read.
        files.ClearFaults();
        files.SetFault(step, true);
        try {
            files.Read(path);
            ADD_FAILURE() << FileStepName(step);
        } catch (const FileError& failure) {
            EXPECT_EQ(failure.Step(), step);
            EXPECT_NE(std::string(failure.what()).find(path), std::string::npos);
        }
    }
    files.ClearFaults();
    files.SetFault(FileStep::Remove, true);
    EXPECT_THROW(files.Remove(path), FileError);
    // The failed removal leaves the file there, so the later Remove has something real to delete.
    EXPECT_TRUE(files.Exists(path));
    files.ClearFaults();
    files.Remove(path);
    EXPECT_FALSE(files.Exists(path));
    EXPECT_NO_THROW(files.Remove(path)) << "a missing file is already removed";
}

// What is not a regular file, or is larger than the reader takes, is refused before a byte is read: a
// pipe with no writer would block for ever, and a link to an endless device would read until memory ran out.
TEST_F(FileSystemTest, ReadTakesRegularFilesWithinTheLimitOnly) {
    const std::string text = folder.Path("text");
    files.Write(text, "twelve bytes");
    ASSERT_EQ(::mkfifo(folder.Path("pipe").c_str(), 0644), 0);
    std::filesystem::create_directory(folder.Path("folder"));
    std::filesystem::create_symlink("/dev/zero", folder.Path("endless"));
    std::filesystem::create_symlink(text, folder.Path("link"));
    struct Case {
        const char* name;
        std::size_t limit;
        FileFault fault;
    };
    // A limit of 100 is far above the text's size, so size cannot explain the first three
    // refusals. The last case has 12 bytes against a limit of 11, one too many; the read through
    // the link below passes with exactly 12, so the limit is inclusive.
    const Case cases[] = {{"pipe", 100, FileFault::NotAFile},
                          {"folder", 100, FileFault::NotAFile},
                          {"endless", 100, FileFault::NotAFile},
                          {"text", 11, FileFault::TooLarge}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            files.Read(folder.Path(c.name), c.limit);
            ADD_FAILURE() << "read";
        } catch (const FileError& failure) {
            EXPECT_EQ(failure.Fault(), c.fault);
        }
    }
    EXPECT_EQ(files.Read(folder.Path("link"), 12), "twelve bytes") << "a link to a file is read";
    try {
        // A path that leads nowhere is the system's own error, kept apart from NotAFile, which
        // needs something to exist there.
        files.Read(folder.Path("missing"));
        ADD_FAILURE() << "read";
    } catch (const FileError& failure) {
        EXPECT_EQ(failure.Fault(), FileFault::System);
    }
}

TEST_F(FileSystemTest, AppendCopyAndFolders) {
    const std::string nested = folder.Path("a/b/c");
    files.CreateFolder(nested);
    // Creating a folder that already exists is no error, so callers need not check first.
    files.CreateFolder(nested);
    EXPECT_TRUE(files.IsFolder(nested));
    const std::string log = nested + "/events.jsonl";
    files.Append(log, "one\n");
    files.Append(log, "two\n");
    EXPECT_EQ(files.Read(log), "one\ntwo\n");
    files.Copy(log, log + ".copy");
    EXPECT_EQ(files.Read(log + ".copy"), "one\ntwo\n");
    files.Write(nested + "/file", "x");
    EXPECT_THROW(files.CreateFolder(nested + "/file"), FileError) << "a file is in the way";
}

TEST_F(FileSystemTest, UnwritableFolderIsAnOpenFailure) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
    const std::string locked = folder.Path("locked");
    files.CreateFolder(locked);
    // Without the owner's write permission no entry can be created inside the folder, though it
    // can still be listed and entered.
    std::filesystem::permissions(locked,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    try {
        files.Write(locked + "/x", "text");
        ADD_FAILURE();
    } catch (const FileError& failure) {
        EXPECT_EQ(failure.Step(), FileStep::Open);
    }
    // Deleting entries needs write permission on their folder, so full rights return before
    // TempFolder removes everything.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
}

}  // namespace
}  // namespace quorvane
