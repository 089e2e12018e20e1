// The headless runner: script parsing, and the real binary end to end.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "ctrl.h"
#include "filesdir.h"
#include "runner.h"

#include <sys/stat.h>
#include "txdb.h"

namespace {
// The runner binary is expected in the directory that txdb_libraryDir reports, so these tests
// exercise whatever build put it there.
std::string runnerPath() { return std::string(txdb_libraryDir()) + "/jibjack-run"; }

// Runs the runner; returns its exit status and captures stdout+stderr.
int run(const std::string& args, std::string& out) {
    // mkdtemp needs a writable array ending in six X's; each run gets a fresh empty home, so
    // settings written by one run never reach the next.
    char home[] = "/tmp/jjrunXXXXXX";
    // The offscreen video driver lets the runner start with no display, and 2>&1 sends its error
    // messages into the same pipe so tests can search them.
    std::string cmd = "SDL_VIDEODRIVER=offscreen " + runnerPath() + " --home " + mkdtemp(home) + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p)
        return -1;
    char buf[4096];
    out.clear();
    // fread returns 0 at end of output, which ends the loop once the runner has closed its stdout.
    while (size_t n = fread(buf, 1, sizeof(buf), p))
        out.append(buf, n);
    // pclose gives a wait status, not the exit code; a runner killed by a signal maps to -1, the
    // same as a failed popen.
    const int st = pclose(p);
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

std::string lastLine(const std::string& s) {
    std::string t = s;
    // Trailing newlines are dropped first, so "a\nb\n\n" yields "b"; with no newline left the
    // whole text is returned, and empty input gives "".
    while (!t.empty() && t.back() == '\n')
        t.pop_back();
    const size_t nl = t.rfind('\n');
    return nl == std::string::npos ? t : t.substr(nl + 1);
}

std::string writeScript(const std::string& text) {
    char path[] = "/tmp/jjscriptXXXXXX";
    // mkstemp fills in the X's and creates the file; the path is returned for --script and the
    // file is left in place.
    const int fd = mkstemp(path);
    EXPECT_EQ(write(fd, text.data(), text.size()), (ssize_t)text.size());
    close(fd);
    return path;
}
} // namespace

TEST(RunnerScript, ParsesEveryEventKind) {
    std::vector<RunnerEvent> ev;
    std::string err;
    ASSERT_TRUE(runner_parseScript("# comment\n"
                                   "5 msg cranecontrol tag=rotate setting=1.0\n"
                                   "\n"
                                   "2 key up down   # trailing comment\n"
                                   "3 touch move 1 10.5 20\n"
                                   "4 pad axis LX -0.5\n"
                                   "4 pad button BUT-X 1\n",
                                   ev, err))
        << err;
    // Seven script lines hold only five events: the comment line and the blank line produce none.
    ASSERT_EQ(ev.size(), 5u);
    // Sorting by frame puts 2, 3, 4, 4, 5 in order; the two frame-4 pad events keep their script
    // order, axis before button.
    EXPECT_EQ(ev[0].frame, 2); // sorted by frame
    EXPECT_EQ(ev[0].kind, RunnerEvent::KEY);
    EXPECT_EQ(ev[0].text, "up");
    EXPECT_TRUE(ev[0].down);
    EXPECT_EQ(ev[1].kind, RunnerEvent::TOUCH);
    EXPECT_EQ(ev[1].x, 10.5f);
    EXPECT_EQ(ev[2].value, -0.5f);
    EXPECT_TRUE(ev[3].down);
    // A message keeps the rest of its line, key=value pairs included.
    EXPECT_EQ(ev[4].text, "cranecontrol tag=rotate setting=1.0");
}

TEST(RunnerScript, BadLinesNameTheirLineNumber) {
    struct Case {
        const char* script;
        const char* error;
    } cases[] = {
        {"x msg start", "line 1: frame number expected"},
        {"1 msg start\n2 wiggle", "line 2: unknown event 'wiggle'"},
        {"1 key f1 down", "line 1: unknown key 'f1'"},
        {"1 key up sideways", "line 1: down or up expected"},
        {"\n\n1 touch down 1 2", "line 3: touch down|move|up ID X Y expected"},
        {"1 pad button BUT-X 2", "line 1: button value 0 or 1 expected"},
        {"1 msg", "line 1: message text expected"},
        {"1 key up down extra", "line 1: unexpected 'extra'"},
    };
    for (const Case& c : cases) {
        std::vector<RunnerEvent> ev;
        std::string err;
        EXPECT_FALSE(runner_parseScript(c.script, ev, err)) << c.script;
        // rfind with position 0 is a prefix test: the error may carry more text after the expected
        // part.
        EXPECT_EQ(err.rfind(c.error, 0), 0u) << err;
    }
}

TEST(RunnerEndToEnd, ScreenshotIsAPngOfTheAskedSize) {
    const std::string png = "/tmp/jjrun_shot.png";
    // Removing any old screenshot first keeps a file from an earlier run from passing.
    unlink(png.c_str());
    std::string out;
    ASSERT_EQ(run("--frames 6 --size 320x200 --shot 3:" + png, out), 0) << out;
    EXPECT_EQ(lastLine(out).rfind("frames=6 result=none sim_ms=", 0), 0u) << out;
    std::ifstream f(png, std::ios::binary);
    unsigned char h[24] = {};
    f.read((char*)h, 24);
    ASSERT_TRUE(f) << "no screenshot";
    EXPECT_EQ(std::string((char*)h + 1, 3), "PNG");
    // Width and height sit at bytes 16 to 23 of a PNG, in the IHDR chunk, as big-endian 32-bit
    // integers.
    const int w = (h[16] << 24) | (h[17] << 16) | (h[18] << 8) | h[19];
    const int ht = (h[20] << 24) | (h[21] << 16) | (h[22] << 8) | h[23];
    EXPECT_EQ(w, 320);
    EXPECT_EQ(ht, 200);
}

TEST(RunnerEndToEnd, ScriptedMessagesReachTheGame) {
    // Settings opened and a toggle posted: the controller writes the settings file.
    char home[] = "/tmp/jjrunhXXXXXX";
    // Its own home directory is made here, rather than through run(), because the settings file in
    // it is read afterwards.
    const std::string dir = mkdtemp(home);
    const std::string script = writeScript("1 msg settingsTouch index=0\n2 msg settingsTouch index=2\n");
    std::string out;
    const std::string cmd = "SDL_VIDEODRIVER=offscreen " + runnerPath() + " --home " + dir +
                            " --frames 4 --no-render --script " + script + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof(buf), p))
        out.append(buf, n);
    // A raw wait status of 0 means a normal exit with status 0.
    ASSERT_EQ(pclose(p), 0) << out;
    std::ifstream f(dir + "/.jibjack/.settings");
    std::string content((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, "soundEnabled 0\nleversInverted 1");
    EXPECT_NE(out.find("settings idx = 0"), std::string::npos);
}

TEST(RunnerEndToEnd, BadScriptLineFailsWithItsNumber) {
    const std::string script = writeScript("1 msg pause\n2 key up down\n3 bogus\n");
    std::string out;
    EXPECT_NE(run("--frames 5 --script " + script, out), 0);
    EXPECT_NE(out.find("line 3: unknown event 'bogus'"), std::string::npos) << out;
}

TEST(FilesDir, HomeChoosesTheDirectoryAndATooLongOneIsRefused) {
    char tmpl[] = "/tmp/jjhomeXXXXXX";
    const std::string home = mkdtemp(tmpl);
    const char* before = ctrl_filesPath;
    testing::internal::CaptureStdout();
    host_chooseFilesDir(home.c_str());
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(std::string(ctrl_filesPath), home + "/.jibjack");
    EXPECT_EQ(out, "jibjack config files go in '" + home + "/.jibjack'\n");
    struct stat st;
    ASSERT_EQ(stat(ctrl_filesPath, &st), 0);
    // Masking with 0777 drops the file-type bits from st_mode and leaves only the permissions.
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    // 120 characters plus "/.jibjack" do not fit: not cut short, the previous path stays.
    const std::string longHome = "/tmp/" + std::string(115, 'h');
    // 5 + 115 = 120 characters plus the 9 of "/.jibjack" is 129, so the refusal must leave this
    // same pointer in place.
    const char* kept = ctrl_filesPath;
    testing::internal::CaptureStdout();
    host_chooseFilesDir(longHome.c_str());
    out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(ctrl_filesPath, kept);
    EXPECT_EQ(out.rfind("ERR HOME is too long", 0), 0u) << out;
    // The original path is restored so that later tests do not write into this temporary home.
    ctrl_filesPath = before;
}
