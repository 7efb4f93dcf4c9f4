/*
 * Puts the storage code through failing calls, kills and damaged content, and checks that what is
 * on disk is a whole old or a whole new file. Faults come from the kernel, through a filter on
 * system calls, or from StorageFaults, which counts the calls of a write and fails or kills at a
 * chosen one. Tests that filter or kill do so in a forked child, and the parent waits for it
 * before reading the file. Preferences are mostly checked by opening the same file again with a
 * second object.
 */
#include "engine/core/Files.h"

#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/StorageFaults.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// From here on the kernel answers that call of this process with "no space left".
bool Deny(unsigned call) {
    // Loads the call's number and compares it. A match goes on to the line that returns the error;
    // anything else skips one line and is allowed.
    sock_filter program[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)), BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, call, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOSPC), BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW)};
    const sock_fprog filter{std::size(program), program};
    // An unprivileged process may install a filter only after giving up new privileges, so the
    // order matters. A filter cannot be taken off again, so this belongs in a child process.
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

TEST(AtomicFile, EachFailingOperationIsReportedAndLeavesTheOldFile) {
#ifdef SYS_rename
    // Not every architecture has a plain rename call.
    constexpr unsigned kRename = SYS_rename;
#else
    constexpr unsigned kRename = SYS_renameat;
#endif
    // Must differ from 0 and 1, which are the child's exit codes for a write that returned false
    // or true.
    constexpr int kCannotDeny = 2;
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "save";
    ASSERT_TRUE(WriteFileAtomically(file, "old"));
    // Only the owner may read or write a save.
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // The sanitizer needs those calls when it first meets a type, so the failing path is walked once before they go.
    EXPECT_FALSE(WriteFileAtomically(folder.Path() / "no folder" / "save", "new"));

    for (const unsigned call : std::array<unsigned, 5>{SYS_openat, SYS_write, SYS_fsync, SYS_close, kRename}) {
        const pid_t child = fork();
        // Exit code 0 means the write reported its failure. _exit leaves without running the exit
        // handlers and buffers inherited from the parent.
        if (child == 0) _exit(Deny(call) ? WriteFileAtomically(file, "new") : kCannotDeny);
        int status = 0;
        waitpid(child, &status, 0);
        if (WEXITSTATUS(status) == kCannotDeny) GTEST_SKIP() << "This kernel does not filter calls";
        // The whole status is compared, so a child that died from a signal fails here too.
        EXPECT_EQ(status, 0) << "call " << call;
        EXPECT_EQ(ReadFile(file), "old") << "call " << call;
        // The half-made temporary file must not be left lying about either.
        EXPECT_FALSE(fs::exists(folder.Path() / "save.tmp"));
    }
}

TEST(AtomicFile, AKillAtAnyMomentLeavesAWholeFile) {
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "save";
    // Different letters and lengths, so that a mixed or a shortened file equals neither.
    const std::string first(300'000, 'a'), second(200'000, 'b');
    for (int moment = 0; moment < 25; ++moment) {
        ASSERT_TRUE(WriteFileAtomically(file, first));
        const pid_t child = fork();
        if (child == 0) {
            for (int i = 0; i < 1000; ++i) WriteFileAtomically(file, i % 2 ? first : second);
            _exit(0);
        }
        // Spreads the kills from 0 to about 4 ms after the fork, to hit different points in the
        // child's writing.
        std::this_thread::sleep_for(std::chrono::microseconds(170 * moment));
        kill(child, SIGKILL);
        // Until the child has been waited for it might still be writing, and the read below could
        // not be trusted.
        waitpid(child, nullptr, 0);
        const auto left = ReadFile(file);
        ASSERT_TRUE(left == first || left == second);
    }
}

TEST(Preferences, KeepEachKindOfValueAcrossRuns) {
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "preferences.json";
    {
        // Save is not called: the values must be on disk once this object is gone.
        Preferences preferences(file);
        preferences.SetInt("Online", 1);
        preferences.SetFloat("musicVol", 1);
        // JSON has no way to write NaN, so the key must not turn up afterwards.
        preferences.SetFloat("broken", NAN);
        preferences.SetString("Language", "PT");
    }
    const Preferences preferences(file);
    EXPECT_EQ(preferences.GetInt("Online"), 1);
    EXPECT_EQ(preferences.GetFloat("musicVol"), 1);
    // The key exists but holds a float; asking for an int gives the fallback.
    EXPECT_EQ(preferences.GetInt("musicVol", -1), -1);
    EXPECT_EQ(preferences.GetString("Language"), "PT");
    EXPECT_FALSE(preferences.HasKey("broken"));
}

TEST(Preferences, DamagedFilesAreEachSetAside) {
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "p";
    // One text breaks off inside a key, the other is sound JSON with a list where a value should
    // be. Either way the whole file is refused, including the good Online.
    for (const char* text : {R"({"Online": 1, "Lang)", R"({"Online": 1, "Language": []})"}) {
        WriteFileAtomically(file, text);
        EXPECT_FALSE(Preferences(file).HasKey("Online"));
    }
    // The second damaged file gets its own number and does not overwrite the first.
    EXPECT_EQ(ReadFile(folder.Path() / "p.damaged-1"), R"({"Online": 1, "Lang)");
    EXPECT_TRUE(fs::exists(folder.Path() / "p.damaged-2"));
}

TEST(Preferences, AFailedWriteStaysDueUntilALaterSaveLandsIt) {
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "preferences.json";
    for (const int error : {ENOSPC, EIO}) {
        Preferences preferences(file);
        // The error code doubles as the value, so the second round cannot mistake what the first
        // one saved for its own.
        preferences.SetInt("claimed", error);
        // Fails the first storage call only, so the second Save goes through without disarming. It
        // must write although nothing was set in between.
        StorageFaults::Arm({.failAt = 1, .error = error});
        EXPECT_FALSE(preferences.Save());
        EXPECT_NE(Preferences(file).GetInt("claimed"), error);
        EXPECT_TRUE(preferences.Save());
        StorageFaults::Disarm();
        EXPECT_EQ(Preferences(file).GetInt("claimed"), error);
    }
}

TEST(Preferences, ManyKeysAreReadBackWholeAndAnOversizedFileIsSetAside) {
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "preferences.json";
    constexpr int kKeys = 20'000;
    {
        Preferences preferences(file);
        for (int key = 0; key < kKeys; ++key) preferences.SetInt(fmt::format("Key{}", key), key);
    }
    {
        const Preferences preferences(file);
        // A stride of 997 samples keys up to 19940; the last key is asked for separately, as a
        // file cut short would lose it first.
        for (int key = 0; key < kKeys; key += 997) EXPECT_EQ(preferences.GetInt(fmt::format("Key{}", key), -1), key);
        EXPECT_EQ(preferences.GetInt(fmt::format("Key{}", kKeys - 1), -1), kKeys - 1);
    }
    // This is well-formed JSON, so its size is the only ground for refusing it. The padding alone
    // fills the limit.
    const std::string oversized =
        R"({"Online": 1, "padding": ")" + std::string(Preferences::kMaxFileBytes, 'x') + "\"}";
    ASSERT_TRUE(WriteFileAtomically(file, oversized));
    EXPECT_FALSE(Preferences(file).HasKey("Online"));
    EXPECT_EQ(fs::file_size(folder.Path() / "preferences.json.damaged-1"), oversized.size());
}

TEST(Preferences, NumbersBeyondTheirKindOrNestingAreADamagedFile) {
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "p";
    // 4294967296 is 2 to the 32nd and would wrap to 0 in an int; -2147483649 is one below the
    // smallest. Such values must spoil the file rather than be read as something else.
    for (const char* text :
         {R"({"Online": 1, "big": 99999999999999999999999999999999999999999})", R"({"Online": 1, "big": 4294967296})",
          R"({"Online": 1, "big": -2147483649})", R"({"Online": 1, "deep": [[[[1]]]]})"}) {
        ASSERT_TRUE(WriteFileAtomically(file, text));
        EXPECT_FALSE(Preferences(file).HasKey("Online")) << text;
    }
    // The extreme ints themselves are still accepted.
    ASSERT_TRUE(WriteFileAtomically(file, R"({"low": -2147483648, "high": 2147483647, "small": -1e30})"));
    const Preferences edges(file);
    EXPECT_EQ(edges.GetInt("low"), std::numeric_limits<int>::min());
    EXPECT_EQ(edges.GetInt("high"), std::numeric_limits<int>::max());
    EXPECT_EQ(edges.GetFloat("small"), -1e30f);
}

TEST(StorageFaults, FailOrEndTheProcessAtTheChosenCall) {
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "save";
    // An empty plan fails nothing but still counts the calls.
    StorageFaults::Arm({});
    ASSERT_TRUE(WriteFileAtomically(file, "old"));
    // A write, an fsync, a rename and the folder's fsync.
    const int callsPerFile = StorageFaults::CallsCounted();
    ASSERT_EQ(callsPerFile, 4);

    for (int call = 1; call <= callsPerFile; ++call) {
        for (const bool forGood : {false, true}) {
            // A passing fault hits one call, and the next write succeeds. One for good also fails
            // the calls after it, on other files too, until disarmed.
            StorageFaults::Arm({.failAt = call, .error = EIO, .forGood = forGood});
            // The folder's fsync comes after the rename: the new file is in place by then.
            const bool lands = call == callsPerFile;
            EXPECT_EQ(WriteFileAtomically(file, "new"), lands) << call;
            EXPECT_EQ(ReadFile(file), lands ? "new" : "old") << call;
            EXPECT_EQ(WriteFileAtomically(file, "old"), !forGood) << call;
            ASSERT_TRUE(WriteFileAtomically(folder.Path() / "other", "x") != forGood) << call;
            StorageFaults::Disarm();
            // Puts the old content back, since the last call's round may have left the new one in
            // place.
            ASSERT_TRUE(WriteFileAtomically(file, "old"));
        }
    }

    for (int call = 1; call <= callsPerFile; ++call) {
        const pid_t child = fork();
        if (child == 0) {
            // Armed in the child, so the parent's own plan and count are untouched.
            StorageFaults::Arm({.killAt = call});
            WriteFileAtomically(file, "new");
            // Reached only if the kill did not come; the check for SIGKILL then fails.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << call;
        EXPECT_EQ(ReadFile(file), call == callsPerFile ? "new" : "old") << call;
        ASSERT_TRUE(WriteFileAtomically(file, "old"));
    }
    StorageFaults::Disarm();
}

TEST(StorageFaults, ReadTheirPlanFromText) {
    // The form is the number of the call, the error's name and, if it is to last, "always".
    EXPECT_EQ(StorageFaults::ParseFailure("12:ENOSPC")->failAt, 12);
    EXPECT_EQ(StorageFaults::ParseFailure("3:EIO")->error, EIO);
    EXPECT_TRUE(StorageFaults::ParseFailure("3:EIO:always")->forGood);
    EXPECT_FALSE(StorageFaults::ParseFailure("3:EIO")->forGood);
    // Calls are counted from 1, so 0 is refused. EPERM is a real error but not one the plan
    // accepts, and "always" is the only third part allowed.
    for (const char* wrong : {"", "0:EIO", "-1:EIO", "3", "3:EPERM", "3:EIO:once", "x:EIO"}) {
        EXPECT_FALSE(StorageFaults::ParseFailure(wrong)) << wrong;
    }
}

TEST(FolderLock, AdmitsOneGameAtATime) {
    const TemporaryFolder parent;
    // Does not exist yet when the first lock is taken.
    const fs::path folder = parent.Path() / "new";
    {
        const FolderLock first(folder);
        // Refused even within the same process, so the lock belongs to the object and not to the
        // process.
        EXPECT_THROW(FolderLock{folder}, std::runtime_error);
    }
    // The first lock let go at the end of its block, so the folder can be locked anew.
    EXPECT_NO_THROW(FolderLock{folder});
}

}  // namespace
}  // namespace Engine
