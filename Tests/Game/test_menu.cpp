// Level menu: selection, buttons, start messages, progress markers, pictures.
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "ctrl.h"
#include "glfixture.h"
#include "menu.h"
#include "nfy.h"
#include "quad.h"
#include "tty.h"
#include "txdb.h"
#include "view.h"
#include "wld.h"

namespace {
// Every message delivered to capture for the labels below, in delivery order; SetUp clears it, so
// each test sees only what it caused.
std::vector<std::string> posted;
void capture(const char* msg) { posted.push_back(msg); }
// These labels are observed once per suite, after the menu is initialised, and are removed again
// in TearDownTestSuite.
const char* const capturedLabels[] = {"start", "restart", "openSettings", "menuGraphic"};

// menu_init is handed the address of filesDirPtr rather than a string, so filesDirPtr has to
// outlive the suite and keep pointing into filesDir, which is set once and not changed afterwards.
std::string filesDir;
const char* filesDirPtr = nullptr;

// Returns the sorted names in dir, leaving out every name that begins with a dot (which includes
// ".last"). The sort makes comparisons with expected vectors independent of readdir order. A
// directory that cannot be opened gives an empty list.
std::vector<std::string> listDir(const std::string& dir) {
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.')
                names.push_back(e->d_name);
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// ".last" is unlinked by name because listDir hides dot files; every visible name is unlinked
// after it.
void emptyDir(const std::string& dir) {
    for (const char* hidden : {".last"})
        unlink((dir + "/" + hidden).c_str());
    for (const std::string& n : listDir(dir))
        unlink((dir + "/" + n).c_str());
}

// Creates or truncates the file and writes content into it. A failed ASSERT_NE only returns from
// this helper; the calling test keeps running.
void touchFile(const std::string& path, const char* content = "") {
    FILE* f = fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    fputs(content, f);
    fclose(f);
}

// Trailing spaces are trimmed so expectations can be written without padding. On an all-space line
// find_last_not_of returns npos, and npos + 1 wraps to 0, so the whole line is erased and the
// result is "".
std::string consoleLine(int l) {
    char buf[TTY_COLS + 1];
    tty_getLine(l, buf);
    std::string s(buf);
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

struct MenuTest : GLTest {
    rendercontext_t rc;

    static void SetUpTestSuite() {
        GLTest::SetUpTestSuite();
        // mkdtemp rewrites the XXXXXX in place, so the template has to be a writable array; its
        // result is copied into filesDir before tmpl goes out of scope.
        char tmpl[] = "/tmp/jjmenuXXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        filesDir = tmpl;
        filesDirPtr = filesDir.c_str();
        // The modules' startup output is captured and thrown away so it does not clutter the test
        // log.
        testing::internal::CaptureStdout();
        txdb_clear();
        quad_init();
        tty_init();
        // From here on the menu reads and writes its progress files in the temporary directory.
        menu_init(&filesDirPtr);
        menu_load_resources(); // asserts that every menu picture is in the library
        testing::internal::GetCapturedStdout();
        for (const char* l : capturedLabels)
            nfy_obs_add(l, capture);
    }
    static void TearDownTestSuite() {
        for (const char* l : capturedLabels)
            nfy_obs_rmv(l, capture);
        // rmdir only removes an empty directory, so the markers are deleted first.
        emptyDir(filesDir);
        rmdir(filesDir.c_str());
        // Hand the menu back to the controller's files directory.
        testing::internal::CaptureStdout();
        menu_init(&ctrl_filesPath);
        testing::internal::GetCapturedStdout();
    }
    void SetUp() override {
        // Every test starts with no markers and no ".last". menu_init then reads that empty state
        // again, so the level number, the completed flags and the attachment highlight do not
        // carry over from one test to the next.
        emptyDir(filesDir);
        menu_init(&filesDirPtr);
        view_enabled[VIEW_SETTINGS] = false;
        view_gamepadActive = false;
        posted.clear();
    }
    // A controller created by an earlier suite in this process reacts to the
    // "start" and "restart" posted here and builds that world: the tests pick
    // levels that exist early and clean up after it.
    void TearDown() override {
        if (wld_created)
            wld_destroy();
        view_enabled[VIEW_SCREEN] = false;
        view_enabled[VIEW_SETTINGS] = false;
        view_gamepadActive = false;
        // -1 is the value for "no level paused", and it is the default that the button cases rely
        // on.
        menu_pausedLevelNr = -1;
    }

    // Draws the button row and returns the tags of the quads that this draw emitted, in drawing
    // order, reading at most 16 of them.
    std::vector<std::string> buttons() {
        menu_drawButtons(rc);
        const char* tags[16];
        const int n = menu_lastButtonQuads(tags, 16);
        return std::vector<std::string>(tags, tags + n);
    }
    // Same as buttons() for the picture area; menu_draw is the call that fills the list read back
    // here.
    std::vector<std::string> pictures() {
        menu_draw(rc);
        const char* tags[16];
        const int n = menu_lastPictureQuads(tags, 16);
        return std::vector<std::string>(tags, tags + n);
    }
    // Posts the same message that a touch or pad press on a button column produces. The tests
    // below show the mapping: 0 goes to the previous level, 1 restarts, 2 plays, 3 opens settings
    // and 4 goes to the next level.
    void option(int i) {
        char m[64];
        snprintf(m, sizeof(m), "menuOption index=%d", i);
        nfy_msg(m);
    }
};
} // namespace

// Traces the cases: level 15 has no next button; the sandbox (-1) has neither previous nor play;
// restart appears only when the selection equals the paused level; the pad adds circle next to
// restart and cross next to play; and while settings are open only menuprev is drawn.
TEST_F(MenuTest, ButtonsFollowTheSelection) {
    using V = std::vector<std::string>;
    struct Case {
        int level, paused;
        bool pad, settings;
        V want;
    } cases[] = {
        {0, -1, false, false, {"menuprev", "menunext", "menuplay", "menusettings"}},
        {15, -1, false, false, {"menuprev", "menuplay", "menusettings"}},
        {4, 4, false, false, {"menuprev", "menunext", "menurestart", "menuplay", "menusettings"}},
        {5, 4, false, false, {"menuprev", "menunext", "menuplay", "menusettings"}},
        {-1, -1, false, false, {"menunext", "menusettings"}},
        {-1, -1, true, false, {"menunext", "menusettings"}},
        {4, 4, true, false,
         {"menuprev", "menunext", "menurestart", "menuplay", "menusettings", "gamepadbuttoncircle",
          "gamepadbuttoncross"}},
        {7, -1, true, false, {"menuprev", "menunext", "menuplay", "menusettings", "gamepadbuttoncross"}},
        {4, 4, false, true, {"menuprev"}},
        {-1, -1, true, true, {"menuprev"}},
    };
    for (const Case& c : cases) {
        menu_levelNr = c.level;
        menu_pausedLevelNr = c.paused;
        view_gamepadActive = c.pad;
        view_enabled[VIEW_SETTINGS] = c.settings;
        EXPECT_EQ(buttons(), c.want) << "level " << c.level << " paused " << c.paused << " pad " << c.pad;
    }
}

// The selection moves 1 → 0 → -1 and then stays at -1; next from -1 gives 0, and 14 → 15 stays at
// 15. Each step rewrites the level description on the console. Moving between levels posts none of
// the captured messages.
TEST_F(MenuTest, PreviousAndNextStopAtTheSandboxAndTheLastLevel) {
    menu_levelNr = 1;
    option(0);
    EXPECT_EQ(menu_levelNr, 0);
    EXPECT_EQ(consoleLine(0), "WE WILL START WITH THE BASICS:  SHOW");
    option(0);
    EXPECT_EQ(menu_levelNr, -1);
    EXPECT_EQ(consoleLine(0), "RELEASE THAT INNER CHILD  WITHIN YOU");
    EXPECT_EQ(consoleLine(2), "GET TO CHOOSE YOUR TOY:");
    option(0);
    EXPECT_EQ(menu_levelNr, -1);
    option(4);
    EXPECT_EQ(menu_levelNr, 0);
    menu_levelNr = 14;
    option(4);
    EXPECT_EQ(menu_levelNr, 15);
    EXPECT_EQ(consoleLine(0), "YOU WILL GO TO THE QUARRY WHERE THERE");
    option(4);
    EXPECT_EQ(menu_levelNr, 15);
    menu_nextLevel(); // a won last level has no next one
    EXPECT_EQ(menu_levelNr, 15);
    EXPECT_TRUE(posted.empty());
}

// Restart needs the selection to equal the paused level, and paused must not be -1. That is why
// {-1, -1} posts nothing even though the two values are equal.
TEST_F(MenuTest, RestartOnlyForTheLevelPausedBehindTheMenu) {
    struct Case {
        int level, paused;
        const char* want;
    } cases[] = {
        {1, 1, "restart nr=1 name=court"},
        {2, 1, nullptr},
        {1, -1, nullptr},
        {-1, -1, nullptr}, // the sandbox's "none" must not read as paused
    };
    for (const Case& c : cases) {
        posted.clear();
        menu_levelNr = c.level;
        menu_pausedLevelNr = c.paused;
        option(1);
        if (c.want) {
            ASSERT_EQ(posted.size(), 1u);
            EXPECT_EQ(posted[0], c.want);
        } else {
            EXPECT_TRUE(posted.empty()) << "level " << c.level << " paused " << c.paused;
        }
        // A controller from an earlier suite may have built the world on "restart".
        if (wld_created)
            wld_destroy();
    }
}

// The start message carries the level number and its name, which is the same name that
// menu_levelName returns.
TEST_F(MenuTest, PlayStartsTheSelectedLevel) {
    menu_levelNr = 1;
    option(2);
    ASSERT_FALSE(posted.empty());
    EXPECT_EQ(posted[0], "start nr=1 name=court");
}

// In the sandbox a touch on play does nothing. A touch on a picture column starts the sandbox with
// that column as the attachment.
TEST_F(MenuTest, SandboxStartsWithTheChosenAttachment) {
    menu_levelNr = -1;
    // Touch: play is no choice, a picture column is.
    option(2);
    EXPECT_TRUE(posted.empty());
    nfy_msg("menuGraphic index=3");
    ASSERT_FALSE(posted.empty());
    EXPECT_EQ(posted[0], "start nr=-1 name=sandbox attachment=3");
    if (wld_created)
        wld_destroy();

    // Pad: the shoulder buttons move the highlight within 0..4; play takes it.
    posted.clear();
    view_gamepadActive = true;
    // The highlight begins at 2 and is clamped to 0..4. Four nexts from 2 stop at 4, not 6, and
    // six prevs stop at 0. One next from 0 leaves it at 1, and the start below carries that 1.
    EXPECT_EQ(menu_attachmentSelected(), 2);
    for (int i = 0; i < 4; ++i)
        nfy_msg("nextAttachment");
    EXPECT_EQ(menu_attachmentSelected(), 4);
    for (int i = 0; i < 6; ++i)
        nfy_msg("prevAttachment");
    EXPECT_EQ(menu_attachmentSelected(), 0);
    nfy_msg("nextAttachment");
    option(2);
    // The start is posted from inside the menuGraphic delivery, so it is seen first.
    EXPECT_EQ(posted, (std::vector<std::string>{"start nr=-1 name=sandbox attachment=1", "menuGraphic index=1"}));
}

TEST_F(MenuTest, PicturesOnlyChooseInTheSandbox) {
    auto started = [] {
        // rfind with position 0 matches only at the start of the string, so this counts messages
        // that begin with "start".
        return std::count_if(posted.begin(), posted.end(), [](const std::string& m) { return m.rfind("start", 0) == 0; });
    };
    const char* msgs[] = {"menuGraphic index=0", "nextAttachment", "prevAttachment", "nextAttachment"};
    menu_levelNr = 3;
    for (const char* m : msgs)
        nfy_msg(m);
    EXPECT_EQ(started(), 0);
    // Outside the sandbox the picture and attachment messages neither start anything nor move the
    // highlight away from 2.
    EXPECT_EQ(menu_attachmentSelected(), 2);
    // Hidden behind the settings screen, or out of range: no start.
    menu_levelNr = -1;
    view_enabled[VIEW_SETTINGS] = true;
    nfy_msg("menuGraphic index=1");
    view_enabled[VIEW_SETTINGS] = false;
    // Index 5 is beyond the five pictures and the next message carries no index; neither of them
    // starts the sandbox.
    nfy_msg("menuGraphic index=5");
    nfy_msg("menuGraphic");
    EXPECT_EQ(started(), 0);
}

// Option 3 posts openSettings. While settings are open, each of options 0, 2, 3 and 4 only closes
// them: no message is posted, the level stays at 6 and its description stays on the console.
TEST_F(MenuTest, SettingsButtonOpensAndAnyOptionCloses) {
    menu_levelNr = 6;
    option(3);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0], "openSettings");
    for (int i : {0, 2, 3, 4}) {
        posted.clear();
        view_enabled[VIEW_SETTINGS] = true;
        option(i);
        EXPECT_FALSE(view_enabled[VIEW_SETTINGS]);
        EXPECT_TRUE(posted.empty()) << "option " << i;
        EXPECT_EQ(menu_levelNr, 6);
        EXPECT_EQ(consoleLine(0), "HOPEFULLY YOU CAN REVERSE A TRUCK AND");
    }
}

// A win writes an empty marker file named after the two-digit level number, for example level 3
// gives "03". A loss, the sandbox, level 16 and a message without win write nothing. Level 15 is
// the last level that gets a marker, and the "01" created before init is read back as completed.
TEST_F(MenuTest, AWinWritesTheMarkersAndALossNothing) {
    touchFile(filesDir + "/01");
    menu_init(&filesDirPtr);
    EXPECT_TRUE(menu_completed(1));

    nfy_msg("endGame win=0 level=3");
    EXPECT_FALSE(menu_completed(3));
    EXPECT_EQ(listDir(filesDir), (std::vector<std::string>{"01"}));

    nfy_msg("endGame win=1 level=3");
    EXPECT_TRUE(menu_completed(3));
    EXPECT_EQ(listDir(filesDir), (std::vector<std::string>{"01", "03"}));
    struct stat st;
    ASSERT_EQ(stat((filesDir + "/03").c_str(), &st), 0);
    EXPECT_EQ(st.st_size, 0);

    // The sandbox and nonsense levels are no progress.
    for (const char* m : {"endGame win=1 level=-1", "endGame win=1 level=16", "endGame level=4"})
        nfy_msg(m);
    EXPECT_EQ(listDir(filesDir), (std::vector<std::string>{"01", "03"}));

    nfy_msg("endGame win=1 level=15");
    EXPECT_TRUE(menu_completed(15));
    EXPECT_EQ(listDir(filesDir), (std::vector<std::string>{"01", "03", "15"}));
}

// ".last" holds the selected level as text. "15" and "7" are taken as they are, while "16", "-1"
// and the empty string fall back to 0. The "05" marker is read on every init, whatever ".last"
// contains.
TEST_F(MenuTest, ProgressAndLastLevelAreReadAtInit) {
    struct Case {
        const char* last;
        int want;
    } cases[] = {{"15", 15}, {"7", 7}, {"16", 0}, {"-1", 0}, {"", 0}};
    for (const Case& c : cases) {
        emptyDir(filesDir);
        touchFile(filesDir + "/05");
        touchFile(filesDir + "/.last", c.last);
        menu_init(&filesDirPtr);
        EXPECT_EQ(menu_levelNr, c.want) << "'" << c.last << "'";
        EXPECT_TRUE(menu_completed(5));
        EXPECT_FALSE(menu_completed(0));
    }
}

// A level shows its "levelNN" picture, plus "stamp" once it has been won. The sandbox shows its
// own picture followed by the five attachments. With the pad, prev moves the highlight from 2 to
// 1; the frame is drawn just before attach1 and the cross just after it.
TEST_F(MenuTest, PictureAreaShowsTheLevelOrTheToys) {
    using V = std::vector<std::string>;
    menu_levelNr = 2;
    EXPECT_EQ(pictures(), V{"level02"});
    nfy_msg("endGame win=1 level=2");
    EXPECT_EQ(pictures(), (V{"level02", "stamp"}));
    menu_levelNr = 15;
    EXPECT_EQ(pictures(), V{"level15"});
    menu_levelNr = -1;
    EXPECT_EQ(pictures(), (V{"menusandbox", "attach0", "attach1", "attach2", "attach3", "attach4"}));
    // The pad's choice is framed and marked with the play button.
    view_gamepadActive = true;
    nfy_msg("prevAttachment");
    EXPECT_EQ(pictures(),
              (V{"menusandbox", "attach0", "attachsel", "attach1", "gamepadbuttoncross", "attach2", "attach3", "attach4"}));
}

TEST_F(MenuTest, DescriptionComesBackAfterOtherTextUsedTheConsole) {
    menu_levelNr = 10;
    menu_updateDescription();
    tty_clear();
    tty_write("YOU CAN PRESS PLUS AND MINUS KEYS  TO");
    menu_drawEdge(rc);
    EXPECT_EQ(consoleLine(0), "STACK ALL THE CRATES TO FORM A SINGLE");
    EXPECT_EQ(consoleLine(3), "");
    // The settings screen's text is its own.
    view_enabled[VIEW_SETTINGS] = true;
    tty_write("   SOUND EFFECTS           ON");
    menu_drawEdge(rc);
    EXPECT_EQ(consoleLine(3), "   SOUND EFFECTS           ON");
}

// -1 is named even though it is not a numbered level; 0 and 15 are the ends of the numbered range.
TEST_F(MenuTest, LevelNames) {
    EXPECT_STREQ(menu_levelName(-1), "sandbox");
    EXPECT_STREQ(menu_levelName(0), "parkinglot");
    EXPECT_STREQ(menu_levelName(14), "towercrane");
    EXPECT_STREQ(menu_levelName(15), "dump");
}
