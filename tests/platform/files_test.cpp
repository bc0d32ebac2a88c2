#include "platform/files/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <sstream>
#include <thread>
#include <variant>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace platform;

class SettingFiles : public ::testing::Test {
protected:
    // A folder under a name of its own for each test, since what is remembered of a file read is
    // kept by name.
    void SetUp() override {
        static int count = 0;
        folder = fs::temp_directory_path() / ("gp-files-" + std::to_string(::getpid()) + "-" + std::to_string(count++));
        fs::remove_all(folder);
        fs::create_directories(folder);
        setProgramFolder(folder);
    }
    void TearDown() override {
        // A case stopped by a failure while its faults were set must not leave them to the next.
        setWriteFaults({});
        setLockFaults({});
        setProgramFolder({});
        fs::remove_all(folder);
    }
    void put(const fs::path& rel, const std::string& bytes) {
        fs::create_directories((folder / rel).parent_path());
        std::ofstream(folder / rel, std::ios::binary) << bytes;
    }
    std::string raw(const fs::path& rel) {
        std::ifstream in(folder / rel, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Makes the file look last changed that long ago.
    void age(const fs::path& rel, fs::file_time_type::duration by) {
        fs::last_write_time(folder / rel, fs::file_time_type::clock::now() - by);
    }
    // Every temporary file of a write in the folder, whatever its name.
    std::vector<fs::path> temporaries() {
        std::vector<fs::path> found;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.path().extension() == ".tmp") found.push_back(entry.path());
        return found;
    }
    fs::path folder;
};

TEST_F(SettingFiles, BackslashNamesMapIntoTheProgramFolder) {
    EXPECT_EQ(resolve("\\Data\\users.dat"), folder / "Data" / "users.dat");
    EXPECT_EQ(resolve("\\jackrule.dat"), folder / "jackrule.dat");
    // Either separator, doubled or left out at the start, gives the one spelling of the path.
    for (const char* name : {"\\Data\\users.dat", "/Data/users.dat", "\\\\Data\\\\users.dat", "Data\\users.dat", "\\Data/users.dat\\"})
        EXPECT_EQ(resolve(name).native(), (folder / "Data" / "users.dat").native()) << name;
}

TEST_F(SettingFiles, ReadStripsExactlyOneFinalLineBreak) {
    const std::pair<std::string, std::string> cases[] = {
        {"YES\r\n", "YES"}, {"YES\n", "YES"}, {"YES", "YES"},
        {"YES\r\n\r\n", "YES\r\n"}, {"a\r\nb\r\n", "a\r\nb"}, {"\r\n", ""},
    };
    for (const auto& [bytes, value] : cases) {
        put("Data/x.dat", bytes);
        EXPECT_EQ(readSetting("\\Data\\x.dat"), value) << bytes;
    }
}

TEST_F(SettingFiles, MissingFileReadsEmpty) {
    EXPECT_EQ(readSetting("\\Data\\none.dat"), "");
    EXPECT_EQ(readFile("\\nowhere\\none.dat"), "");
}

TEST_F(SettingFiles, WriteAddsCrLfCreatesDataAndReplaces) {
    ASSERT_TRUE(writeSetting("\\Data\\heartssound.dat", "YES"));
    EXPECT_EQ(raw("Data/heartssound.dat"), "YES\r\n");
    ASSERT_TRUE(writeSetting("\\Data\\heartssound.dat", "NO"));
    EXPECT_EQ(raw("Data/heartssound.dat"), "NO\r\n");
    EXPECT_EQ(readSetting("\\Data\\heartssound.dat"), "NO");
    EXPECT_EQ(temporaries(), std::vector<fs::path>{});
}

// A real failure, not the seam: a file size limit the new text passes fails the write as a full disk does.
TEST_F(SettingFiles, FailedWriteKeepsTheOldFile) {
    put("Data/x.dat", "OLD\r\n");
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit small = before;
    small.rlim_cur = 2;
    const auto signalBefore = std::signal(SIGXFSZ, SIG_IGN);
    std::ostringstream said;
    std::streambuf* const errBefore = std::cerr.rdbuf(said.rdbuf());
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = writeSetting("\\Data\\x.dat", "NEW");
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::cerr.rdbuf(errBefore);
    std::signal(SIGXFSZ, signalBefore);
    EXPECT_FALSE(written);
    EXPECT_EQ(raw("Data/x.dat"), "OLD\r\n");
    EXPECT_NE(said.str().find("File too large"), std::string::npos) << said.str();
    EXPECT_EQ(temporaries(), std::vector<fs::path>{});
}

TEST_F(SettingFiles, ASaveKeepsTheFilesPermissionBits) {
    for (const fs::perms mode : {fs::perms::owner_read | fs::perms::owner_write,
                                 fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
                                 fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                     fs::perms::group_write | fs::perms::others_read | fs::perms::others_write}) {
        SCOPED_TRACE(static_cast<int>(mode));
        put("Data/x.dat", "OLD\r\n");
        fs::permissions(folder / "Data/x.dat", mode);
        ASSERT_TRUE(writeSetting("\\Data\\x.dat", "NEW"));
        EXPECT_EQ(raw("Data/x.dat"), "NEW\r\n");
        EXPECT_EQ(fs::status(folder / "Data/x.dat").permissions(), mode);
    }
}

// Read-only by its mode, whoever the user is: root, whom the system lets write any file, is refused
// it alike.
TEST_F(SettingFiles, AFileMadeReadOnlyIsNotReplaced) {
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    put("Data/x.dat", "OLD\r\n");
    fs::permissions(folder / "Data/x.dat", readOnly);
    testing::internal::CaptureStderr();
    const bool written = writeSetting("\\Data\\x.dat", "NEW");
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(written);
    EXPECT_EQ(raw("Data/x.dat"), "OLD\r\n");
    EXPECT_EQ(fs::status(folder / "Data/x.dat").permissions(), readOnly);
    EXPECT_NE(said.find(std::strerror(EACCES)), std::string::npos) << said;
    EXPECT_EQ(temporaries(), std::vector<fs::path>{});
}

// The owner's write bit speaks for the owner and for root, not for a member of the file's group: a
// file another user owns and has marked read-only for themselves is written by a user its group
// lets write, and refused to its owner and to root. Each write runs in a child process as its user.
TEST_F(SettingFiles, TheOwnersWriteBitSpeaksForTheOwnerAndRootOnly) {
    if (::geteuid() != 0) GTEST_SKIP() << "a file another user owns takes root to make";
    constexpr uid_t kOwner = 64101, kMember = 64102;
    constexpr gid_t kGroup = 64101;
    using fs::perms;
    struct Case {
        const char* writer;
        uid_t user;
        perms mode;
        bool written;
    };
    const perms groupMayWrite = perms::owner_read | perms::group_read | perms::group_write | perms::others_read;
    const Case cases[] = {
        {"a member of its group", kMember, groupMayWrite, true},
        {"a member of its group, the group's bit clear", kMember, groupMayWrite & ~perms::group_write, false},
        {"its owner", kOwner, groupMayWrite, false},
        {"root", 0, groupMayWrite, false},
    };
    fs::permissions(folder, perms::all);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.writer);
        put("Data/x.dat", "OLD\r\n");
        fs::permissions(folder / "Data", perms::all);
        ASSERT_EQ(::chown((folder / "Data/x.dat").c_str(), kOwner, kGroup), 0) << std::strerror(errno);
        fs::permissions(folder / "Data/x.dat", c.mode);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            if (c.user != 0 && (::setgroups(1, &kGroup) != 0 || ::setgid(kGroup) != 0 || ::setuid(c.user) != 0))
                ::_exit(2);
            // Saved twice: the first save makes the file the writer's own.
            ::_exit(writeSetting("\\Data\\x.dat", "NEW") && writeSetting("\\Data\\x.dat", "NEWER") ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_NE(WEXITSTATUS(status), 2) << "the child could not take the user";
        EXPECT_EQ(WEXITSTATUS(status) == 0, c.written);
        EXPECT_EQ(raw("Data/x.dat"), c.written ? "NEWER\r\n" : "OLD\r\n");
        EXPECT_EQ(fs::status(folder / "Data/x.dat").permissions(), c.written ? c.mode | perms::owner_write : c.mode);
        EXPECT_EQ(temporaries(), std::vector<fs::path>{});
    }
}

// A file the members of its group may write stays theirs to write once one of them saved it, also
// where that member's own group is another: the new file keeps the old one's group (it had taken the
// writer's, and the next member was refused).
TEST_F(SettingFiles, AFileItsGroupMayWriteStaysInItsGroupWhenAMemberSavesIt) {
    if (::geteuid() != 0) GTEST_SKIP() << "a file another user owns takes root to make";
    constexpr uid_t kOwner = 64101;
    constexpr gid_t kShared = 64101;
    using fs::perms;
    const perms groupMayWrite = perms::owner_read | perms::group_read | perms::group_write | perms::others_read;
    put("Data/x.dat", "OLD\r\n");
    fs::permissions(folder, perms::all);
    fs::permissions(folder / "Data", perms::all);
    ASSERT_EQ(::chown((folder / "Data/x.dat").c_str(), kOwner, kShared), 0) << std::strerror(errno);
    fs::permissions(folder / "Data/x.dat", groupMayWrite);
    // Two members of the file's group, each with a group of their own first.
    const struct {
        uid_t user;
        gid_t own;
        const char* text;
    } members[] = {{64102, 64102, "FIRST"}, {64103, 64103, "SECOND"}};
    for (const auto& member : members) {
        SCOPED_TRACE(member.text);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            const gid_t groups[] = {member.own, kShared};
            if (::setgroups(2, groups) != 0 || ::setgid(member.own) != 0 || ::setuid(member.user) != 0) ::_exit(2);
            ::_exit(writeSetting("\\Data\\x.dat", member.text) ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_NE(WEXITSTATUS(status), 2) << "the child could not take the user";
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the member was refused";
        EXPECT_EQ(raw("Data/x.dat"), std::string(member.text) + "\r\n");
        struct stat saved {};
        ASSERT_EQ(::stat((folder / "Data/x.dat").c_str(), &saved), 0);
        EXPECT_EQ(saved.st_gid, kShared) << "the file left its group";
        EXPECT_EQ(temporaries(), std::vector<fs::path>{});
    }
}

TEST_F(SettingFiles, WriteSyncsTheDataBeforeTheRenameAndTheFolderAfter) {
    std::vector<WriteStep> steps;
    setWriteFaults([&](WriteStep step, const fs::path&) {
        steps.push_back(step);
        return 0;
    });
    const bool written = writeSetting("\\Data\\x.dat", "YES");
    setWriteFaults({});
    EXPECT_TRUE(written);
    EXPECT_EQ(steps, (std::vector<WriteStep>{WriteStep::Create, WriteStep::Write, WriteStep::Sync, WriteStep::Rename,
                                             WriteStep::SyncFolder}));
}

TEST_F(SettingFiles, AFailedWriteKeepsTheOldContentAndSaysSoOnce) {
    using Step = std::variant<WriteStep, LockStep>;
    struct Case {
        const char* what;
        Step step;
        int error;
    };
    const Case cases[] = {
        {"a read-only folder", WriteStep::Create, EROFS},
        {"a full disk", WriteStep::Write, ENOSPC},
        {"a disk that fails while syncing", WriteStep::Sync, EIO},
        {"a kill before the rename", WriteStep::Rename, EINTR},
        // A temporary file the write cannot hold for another reason than a clean-up taking it away:
        // it goes at once, and the save fails for that reason, not as though every name were taken.
        {"a disk failing the look at the name", LockStep::Check, EIO},
        {"a name no longer to be looked at", LockStep::Check, EACCES},
        {"a disk failing the lock", LockStep::Lock, EIO},
    };
    put("Data/x.dat", "OLD\r\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setWriteFaults([&](WriteStep step, const fs::path&) { return c.step == Step(step) ? c.error : 0; });
        setLockFaults([&](LockStep step, const fs::path&) { return c.step == Step(step) ? c.error : 0; });
        testing::internal::CaptureStderr();
        const bool written = writeSetting("\\Data\\x.dat", "NEW");
        const std::string said = testing::internal::GetCapturedStderr();
        setLockFaults({});
        setWriteFaults({});
        EXPECT_FALSE(written);
        EXPECT_EQ(raw("Data/x.dat"), "OLD\r\n");
        EXPECT_NE(said.find(std::strerror(c.error)), std::string::npos) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_EQ(temporaries(), std::vector<fs::path>{});
    }
    // A folder where the file belongs: nothing is written over it.
    fs::create_directories(folder / "Data" / "y.dat" / "inside");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(writeSetting("\\Data\\y.dat", "NEW"));
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(fs::exists(folder / "Data" / "y.dat" / "inside"));
    EXPECT_EQ(temporaries(), std::vector<fs::path>{});
}

TEST_F(SettingFiles, OpeningTheProgramFolderClearsTemporaryFilesLeftByAnInterruptedRun) {
    put("Data/users.dat", "*1*alpha*2*\r\n");
    put("Data/users.dat.tmp", "*1*al");
    put("Images/bikecard.gif.tmp", "BM");
    put("jackrule.dat.tmp", "Y");
    put("Data/totalusers.dat.q7Zk2a.tmp", "1");
    put("Images/carddeckfull1.bmp.A0b9Yx.tmp", "BM");
    put("heartssound.dat.Ab12Cd.tmp", "Y");
    put("Data/notes.txt", "kept");
    for (const fs::path& left : temporaries()) age(left.lexically_relative(folder), std::chrono::minutes(2));
    openProgramFolder();
    EXPECT_EQ(temporaries(), std::vector<fs::path>{});
    EXPECT_EQ(raw("Data/users.dat"), "*1*alpha*2*\r\n");
    EXPECT_EQ(raw("Data/notes.txt"), "kept");
}

// Only the temporary names of files the program writes go: settings beside the program and in Data,
// deck pictures in Images. A user's own files that end in ".tmp" stay wherever they lie.
TEST_F(SettingFiles, OpeningTheProgramFolderKeepsTheUsersOwnTemporaryFiles) {
    const char* kept[] = {"Saves/letter.tmp", "letter.tmp", "Data/letter.tmp", "Data/notes.txt.tmp",
                          "Images/photo.png.tmp", "Saves/Data/users.dat.tmp", "Sounds/flick.wav.tmp", "Data/.tmp",
                          "Data/notes.txt.Ab12Cd.tmp", "Data/letter.Ab12Cd.tmp", "Data/users.dat.A-12Cd.tmp",
                          "Images/photo.png.Ab12Cd.tmp", "Saves/Data/users.dat.Ab12Cd.tmp"};
    for (const char* name : kept) put(name, "mine");
    openProgramFolder();
    for (const char* name : kept) EXPECT_EQ(raw(name), "mine") << name;
}

// A copy of the program starting while another saves: the file being written is not a leftover.
TEST_F(SettingFiles, OpeningTheProgramFolderSparesATemporaryFileBeingWritten) {
    std::promise<void> writing, cleared;
    std::shared_future<void> resume = cleared.get_future().share();
    setWriteFaults([&](WriteStep step, const fs::path&) {
        if (step != WriteStep::Write) return 0;
        writing.set_value();
        resume.wait();
        return 0;
    });
    std::future<bool> written = std::async(std::launch::async, [] { return writeSetting("\\Data\\users.dat", "*1*alpha*2*"); });
    writing.get_future().wait();
    openProgramFolder();
    const std::size_t spared = temporaries().size();
    cleared.set_value();
    const bool saved = written.get();
    setWriteFaults({});
    EXPECT_EQ(spared, 1u);
    EXPECT_TRUE(saved);
    EXPECT_EQ(raw("Data/users.dat"), "*1*alpha*2*\r\n");
    EXPECT_EQ(temporaries(), std::vector<fs::path>{});
}

// A copy of the program starting just as another creates its temporary file, before it holds it, and
// taking it for a leftover (a network disk's clock behind ours makes a new file look old): the
// clean-up removes it, and the write goes on in a new one.
TEST_F(SettingFiles, AWriteWhoseNewTemporaryFileIsClearedAwayWritesAnother) {
    int created = 0;
    setWriteFaults([&](WriteStep step, const fs::path&) {
        if (step != WriteStep::Create || ++created > 1) return 0;
        for (const fs::path& made : temporaries()) age(made.lexically_relative(folder), std::chrono::hours(1));
        openProgramFolder();
        return 0;
    });
    testing::internal::CaptureStderr();
    const bool saved = writeSetting("\\Data\\users.dat", "*1*alpha*2*");
    const std::string said = testing::internal::GetCapturedStderr();
    setWriteFaults({});
    EXPECT_TRUE(saved) << said;
    EXPECT_EQ(created, 2) << "temporary files created";
    EXPECT_EQ(raw("Data/users.dat"), "*1*alpha*2*\r\n");
    EXPECT_EQ(temporaries(), std::vector<fs::path>{});
}

// Where the file system gives no locks (a network disk without its lock service, and others saying so
// in words of their own), a save goes on without holding its temporary file, and a copy of the
// program starting meanwhile spares that file, as it was changed a moment ago: also a copy whose
// locks are granted, as where one copy mounts the disk with locks and another without.
TEST_F(SettingFiles, ASaveWhereLocksAreNotToBeHadSucceeds) {
    for (const int error : {ENOLCK, EOPNOTSUPP, EINVAL}) {
        for (const bool startingCopyLocks : {false, true}) {
            SCOPED_TRACE(std::string(std::strerror(error)) + (startingCopyLocks ? ", the starting copy locks" : ""));
            int created = 0;
            bool starting = false;
            setWriteFaults([&](WriteStep step, const fs::path&) {
                created += step == WriteStep::Create;
                if (step != WriteStep::Write) return 0;
                starting = true;
                openProgramFolder();
                starting = false;
                return 0;
            });
            setLockFaults([&](LockStep step, const fs::path&) {
                return step == LockStep::Lock && !(starting && startingCopyLocks) ? error : 0;
            });
            testing::internal::CaptureStderr();
            const bool saved = writeSetting("\\Data\\users.dat", std::to_string(error));
            const std::string said = testing::internal::GetCapturedStderr();
            setLockFaults({});
            setWriteFaults({});
            EXPECT_TRUE(saved) << said;
            EXPECT_EQ(said, "");
            EXPECT_EQ(created, 1) << "temporary files created";
            EXPECT_EQ(readSetting("\\Data\\users.dat"), std::to_string(error));
            EXPECT_EQ(temporaries(), std::vector<fs::path>{});
        }
    }
}

// A leftover changed within the last minute may be being written, whatever its lock says. Past that,
// a lock another copy holds says a copy of the program is writing it; where the lock is not to be
// had, a leftover goes once nobody has changed it for far longer than any write takes.
TEST_F(SettingFiles, OpeningTheProgramFolderJudgesALeftoverByItsAgeAndItsLock) {
    using namespace std::chrono_literals;
    struct Case {
        const char* what;
        int lockError;
        fs::file_time_type::duration age;
        bool removed;
    };
    const Case cases[] = {
        {"no lock service, left an hour ago", ENOLCK, 1h, true},
        {"no lock service, changed a minute ago", ENOLCK, 1min, false},
        {"no lock service, changed just now", ENOLCK, 0s, false},
        {"no locks on this disk, left a day ago", EOPNOTSUPP, 24h, true},
        {"no locks on this disk, changed a minute ago", EOPNOTSUPP, 1min, false},
        {"the lock taken for a bad request, left an hour ago", EINVAL, 1h, true},
        {"the lock taken for a bad request, changed just now", EINVAL, 0s, false},
        {"no lock service, left two minutes ago", ENOLCK, 2min, false},
        {"a disk failing the lock, left two minutes ago", EIO, 2min, false},
        {"a disk failing the lock, left an hour ago", EIO, 1h, true},
        {"held by another copy, left an hour ago", EWOULDBLOCK, 1h, false},
        {"held by no one, changed just now", 0, 0s, false},
        {"held by no one, changed half a minute ago", 0, 30s, false},
        {"held by no one, left two minutes ago", 0, 2min, true},
    };
    const fs::path leftover = folder / "Data" / "users.dat.Ab12Cd.tmp";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        put("Data/users.dat.Ab12Cd.tmp", "*1*al");
        age("Data/users.dat.Ab12Cd.tmp", c.age);
        setLockFaults([&](LockStep step, const fs::path&) { return step == LockStep::Lock ? c.lockError : 0; });
        openProgramFolder();
        setLockFaults({});
        EXPECT_EQ(!fs::exists(leftover), c.removed);
        fs::remove(leftover);
    }
}

namespace {

// Whether this process has the file open for writing, as a network disk asks of an exclusive lock.
bool openForWriting(const fs::path& file) {
    struct stat named {};
    if (::stat(file.c_str(), &named) != 0) return false;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        const int fd = std::stoi(entry.path().filename().string());
        struct stat opened {};
        const int mode = ::fcntl(fd, F_GETFL);
        if (mode < 0 || ::fstat(fd, &opened) != 0 || opened.st_dev != named.st_dev || opened.st_ino != named.st_ino)
            continue;
        if ((mode & O_ACCMODE) != O_RDONLY) return true;
    }
    return false;
}

}  // namespace

// A network disk grants an exclusive lock only on a file open for writing and answers EBADF
// otherwise: the clean-up opens a leftover so, and takes its lock.
TEST_F(SettingFiles, OpeningTheProgramFolderLocksALeftoverAsANetworkDiskAllows) {
    put("Data/users.dat.Ab12Cd.tmp", "*1*al");
    age("Data/users.dat.Ab12Cd.tmp", std::chrono::minutes(2));
    setLockFaults([](LockStep step, const fs::path& file) {
        return step == LockStep::Lock && !openForWriting(file) ? EBADF : 0;
    });
    openProgramFolder();
    setLockFaults({});
    EXPECT_EQ(temporaries(), std::vector<fs::path>{});
}

// However long ago another copy last changed its temporary file, while it holds the file it is writing.
TEST_F(SettingFiles, OpeningTheProgramFolderSparesAnOldTemporaryFileAnotherCopyHolds) {
    put("Data/users.dat.Ab12Cd.tmp", "*1*al");
    const fs::path held = folder / "Data" / "users.dat.Ab12Cd.tmp";
    age("Data/users.dat.Ab12Cd.tmp", std::chrono::hours(1));
    const int fd = ::open(held.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    openProgramFolder();
    ::close(fd);
    EXPECT_EQ(raw("Data/users.dat.Ab12Cd.tmp"), "*1*al");
}

// Two copies of the program saving one file at the same moments, over and over, as two log-ins do:
// every save succeeds quietly, and the file is always one copy's whole text, never a mix or a part.
TEST_F(SettingFiles, TwoCopiesSavingOneFileAtOnceEachWriteTheirWholeText) {
    constexpr int kRounds = 150;
    const fs::path path = folder / "Data" / "users.dat";
    const std::string texts[] = {std::string(30000, 'a'), std::string(45000, 'b')};
    ASSERT_TRUE(writeFileAtomic(path, texts[0]));
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    testing::internal::CaptureStderr();
    std::vector<pid_t> copies;
    for (const std::string& text : texts) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            char start = 0;
            if (::read(go[0], &start, 1) != 1) ::_exit(127);
            int failures = 0;
            for (int i = 0; i < kRounds; ++i) failures += !writeFileAtomic(path, text);
            ::_exit(std::min(failures, 100));
        }
        copies.push_back(pid);
    }
    ASSERT_EQ(::write(go[1], "gg", 2), 2);
    std::vector<std::optional<int>> ended(copies.size());
    const auto allEnded = [&] {
        for (std::size_t i = 0; i < copies.size(); ++i) {
            int status = 0;
            if (!ended[i] && ::waitpid(copies[i], &status, WNOHANG) == copies[i]) ended[i] = status;
        }
        return std::ranges::all_of(ended, [](const std::optional<int>& status) { return status.has_value(); });
    };
    int reads = 0, partial = 0;
    for (; !allEnded(); ++reads) {
        const std::string bytes = raw("Data/users.dat");
        partial += bytes != texts[0] && bytes != texts[1];
    }
    const std::string said = testing::internal::GetCapturedStderr();
    ::close(go[0]);
    ::close(go[1]);
    for (const std::optional<int>& status : ended)
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "saves failed: " << WEXITSTATUS(*status);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 0) << said.substr(0, said.find('\n'));
    EXPECT_EQ(partial, 0) << "of " << reads << " reads";
    const std::string last = raw("Data/users.dat");
    EXPECT_TRUE(last == texts[0] || last == texts[1]) << last.size() << " bytes";
    EXPECT_EQ(temporaries(), std::vector<fs::path>{});
}
