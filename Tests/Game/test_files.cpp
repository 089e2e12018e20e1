// Settings and progress files in a temporary directory: exact bytes, damaged
// contents, and the atomic replace.
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <csignal>
#include <cstring>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "gamefiles.h"

namespace {
// Tests the gamefiles functions that read and write the settings file, the last-level file and the
// per-level marker files, each against a fresh mkdtemp directory. The write, read and entries
// helpers work on raw bytes and directory listings, so tests can check exact content and that no
// temporary file stays behind. TearDown unlinks only plain entries and then calls rmdir, so the
// directory must hold no subdirectory for the removal to succeed.
struct FilesTest : ::testing::Test {
    std::string dir;
    void SetUp() override {
        char tmpl[] = "/tmp/jjfilesXXXXXX";
        dir = mkdtemp(tmpl);
    }
    void TearDown() override {
        if (DIR* d = opendir(dir.c_str())) {
            while (dirent* e = readdir(d))
                if (strcmp(e->d_name, ".") && strcmp(e->d_name, ".."))
                    unlink((dir + "/" + e->d_name).c_str());
            closedir(d);
        }
        chmod(dir.c_str(), 0700);
        rmdir(dir.c_str());
    }
    void write(const char* name, const std::string& s) { std::ofstream(dir + "/" + name) << s; }
    std::string read(const char* name) {
        std::ifstream f(dir + "/" + name);
        std::stringstream ss;
        ss << f.rdbuf();
        return ss.str();
    }
    int entries() {
        int n = 0;
        DIR* d = opendir(dir.c_str());
        // Counts every name except "." and ".."; hidden files such as .settings are included.
        while (dirent* e = readdir(d))
            n += e->d_name[0] != '.' || (strcmp(e->d_name, ".") && strcmp(e->d_name, ".."));
        closedir(d);
        return n;
    }
};
} // namespace

TEST_F(FilesTest, SettingsAreWrittenByteForByte) {
    files_writeSettings(dir.c_str(), true, false);
    // No newline follows the last line.
    EXPECT_EQ(read(".settings"), "soundEnabled 1\nleversInverted 0");
    files_writeSettings(dir.c_str(), false, true);
    EXPECT_EQ(read(".settings"), "soundEnabled 0\nleversInverted 1");
    EXPECT_EQ(entries(), 1); // no temporary left behind
}

TEST_F(FilesTest, SettingsReadToleratesDamage) {
    struct Case {
        const char* content;
        bool sound, inverted;
    } cases[] = {
        {"leversInverted 1", true, true},                 // only one line: sound stays on
        {"soundEnabled 0\nleversInverted 1", false, true}, // no newline at the end
        {"garbage\nsoundEnabled x\n\x01\x02", false, false},
        {"soundEnabled 0\nsoundEnabled 7\n", true, false}, // a later line overrides
        {"", true, false},
    };
    for (const Case& c : cases) {
        write(".settings", c.content);
        // Each case starts from sound on and inverted off, so these are the values kept when a
        // line is missing or unreadable. A non-zero number such as 7 reads as on.
        bool sound = true, inverted = false;
        files_readSettings(dir.c_str(), sound, inverted);
        EXPECT_EQ(sound, c.sound) << c.content;
        EXPECT_EQ(inverted, c.inverted) << c.content;
    }
    unlink((dir + "/.settings").c_str());
    bool sound = true, inverted = false;
    // With no file at all both values keep their defaults.
    files_readSettings(dir.c_str(), sound, inverted);
    EXPECT_TRUE(sound);
    EXPECT_FALSE(inverted);
}

TEST_F(FilesTest, LastLevelAndMarkers) {
    files_writeLast(dir.c_str(), 12);
    EXPECT_EQ(read(".last"), "12");
    bool done[16] = {};
    done[3] = done[0] = true;
    files_writeMarkers(dir.c_str(), done);
    struct stat st;
    // Each completed level gets an empty marker file named with two digits, here "03" and "00".
    ASSERT_EQ(stat((dir + "/03").c_str(), &st), 0);
    EXPECT_EQ(st.st_size, 0);
    ASSERT_EQ(stat((dir + "/00").c_str(), &st), 0);
    write("99", "");
    write("abc", ""); // no leading digits: reads as 0
    write(".hidden", "");
    bool completed[16] = {};
    int last = 0;
    // files_readProgress returns true once the directory opens. It ignores "99", which is out of
    // range, and the hidden file; "abc" counts as level 0, which is already set.
    EXPECT_TRUE(files_readProgress(dir.c_str(), completed, last));
    EXPECT_EQ(last, 12);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(completed[i], i == 0 || i == 3) << i;
}

TEST_F(FilesTest, LastLevelOutOfRangeLeavesTheDefault) {
    // Only 0 to 15 is accepted; 16, -1, an empty file and a non-number all leave last at 0.
    for (const char* content : {"16", "-1", "", "x"}) {
        write(".last", content);
        bool completed[16] = {};
        int last = 0;
        files_readProgress(dir.c_str(), completed, last);
        EXPECT_EQ(last, 0) << content;
    }
    write(".last", "15");
    bool completed[16] = {};
    int last = 0;
    files_readProgress(dir.c_str(), completed, last);
    EXPECT_EQ(last, 15);
}

TEST_F(FilesTest, MissingDirectoryIsReportedAndNotFatal) {
    const std::string gone = dir + "/missing";
    bool completed[16] = {};
    int last = 0;
    testing::internal::CaptureStdout();
    // A directory that cannot be opened makes reading return false. Each writer logs its failure
    // and returns, so the test goes on.
    EXPECT_FALSE(files_readProgress(gone.c_str(), completed, last));
    files_writeSettings(gone.c_str(), false, true);
    files_writeLast(gone.c_str(), 4);
    bool done[16] = {};
    done[2] = true;
    files_writeMarkers(gone.c_str(), done);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("ERR Cannot open dir " + gone), std::string::npos);
    // Marker files are reported one by one with their full path.
    EXPECT_NE(out.find("ERR cannot open '" + gone + "/02' for writing"), std::string::npos);
    EXPECT_EQ(last, 0);
}

TEST_F(FilesTest, ReplaceIsAtomicWhenTheDiskFillsUp) {
    files_writeSettings(dir.c_str(), false, true);
    // A file size limit of 10 bytes makes the write fail half way, as a full disk would.
    struct rlimit old;
    getrlimit(RLIMIT_FSIZE, &old);
    struct rlimit small = old;
    small.rlim_cur = 10;
    // With SIGXFSZ ignored, going over the limit makes the write fail with an error instead of
    // ending the process. The new content, "soundEnabled 1\nleversInverted 0", is 31 bytes, well
    // over 10.
    auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    files_writeSettings(dir.c_str(), true, false);
    // The limit is restored before the checks, so the reads below and later tests are not capped.
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);
    // The old content survives whole, so the failed write never touched .settings itself.
    EXPECT_EQ(read(".settings"), "soundEnabled 0\nleversInverted 1");
    EXPECT_EQ(entries(), 1); // the half-written temporary is gone
}

TEST_F(FilesTest, OverlongPathIsRefusedNotCut) {
    const std::string longDir = dir + "/" + std::string(120, 'd');
    // The 120-character component makes the joined path too long; the call returns false rather
    // than writing to a shortened path.
    EXPECT_FALSE(files_writeAtomic(longDir.c_str(), ".settings", "x", 1));
}
