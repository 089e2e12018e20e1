// The texture database against libraries built by the test suite.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "glfixture.h"
#include "txdb.h"

namespace {
// Tests txdb, which loads named textures from shared libraries built by the suite and binds them
// by name. txdb_load returns how many names it resolved and writes each texture's GL name into
// values, or 0 for a name it could not load. Its log lines go to stdout, which the tests capture
// and search. TearDown clears the database with its report swallowed, so every test starts with a
// size of 0.
struct TxdbTest : GLTest {
    void TearDown() override {
        testing::internal::CaptureStdout();
        txdb_clear();
        testing::internal::GetCapturedStdout();
    }
};
} // namespace

TEST_F(TxdbTest, LoadsWhatExistsAndReportsTheRest) {
    const char* names[] = {"red", "blue", "green"};
    // The values start at 9 to show that a miss is overwritten with 0 rather than left as it was.
    unsigned int values[3] = {9, 9, 9};
    testing::internal::CaptureStdout();
    const int n = txdb_load("pkg", "testtex_ok", names, values, 3);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(n, 2);
    EXPECT_NE(values[0], 0u);
    EXPECT_EQ(values[1], 0u);
    EXPECT_NE(values[2], 0u);
    // A substring match, because the message goes on with the library's path.
    EXPECT_NE(out.find("Could not get symbol blue from "), std::string::npos);
    EXPECT_EQ(txdb_size(), 2);
    EXPECT_TRUE(glIsTexture(values[0]));
}

TEST_F(TxdbTest, SameNameTwiceMakesTwoEntriesAndTheFirstWins) {
    const char* names[] = {"red"};
    unsigned int a = 0, b = 0;
    txdb_load("", "testtex_ok", names, &a, 1);
    txdb_load("", "testtex_ok", names, &b, 1);
    // Loading one name twice creates a second texture and a second entry; txdb_use binds the one
    // loaded first.
    EXPECT_NE(a, b);
    EXPECT_EQ(txdb_size(), 2);
    txdb_use("red");
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ((unsigned)bound, a);
    testing::internal::CaptureStdout();
    txdb_prt();
    txdb_use("nothere");
    const std::string out = testing::internal::GetCapturedStdout();
    // txdb_prt lists the entries in load order, each with its GL name in parentheses.
    EXPECT_NE(out.find("txdb contains 2 textures: red(" + std::to_string(a) + "),red(" + std::to_string(b) + ")."),
              std::string::npos);
    EXPECT_NE(out.find("ERR Texture 'nothere' not stored in txdb."), std::string::npos);
}

TEST_F(TxdbTest, ClearReportsTheCount) {
    testing::internal::CaptureStdout();
    txdb_clear();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Cleared 0 textures from txdb\n");
}

TEST_F(TxdbTest, MissingLibraryLoadsNothing) {
    const char* names[] = {"red"};
    testing::internal::CaptureStdout();
    // values may be nullptr when the caller does not need the GL names.
    EXPECT_EQ(txdb_load("", "nosuchlib", names, nullptr, 1), 0);
    const std::string out = testing::internal::GetCapturedStdout();
    // The library is looked up as txdb_libraryDir()/lib<name>.so.
    EXPECT_NE(out.find("Could not load " + std::string(txdb_libraryDir()) + "/libnosuchlib.so"), std::string::npos);
}

TEST_F(TxdbTest, ShortPixelDataIsRefused) {
    const char* names[] = {"shorty"};
    unsigned int v = 7;
    testing::internal::CaptureStdout();
    // A library with too little pixel data loads nothing: the slot is set to 0 and no entry is
    // added.
    EXPECT_EQ(txdb_load("", "testtex_short", names, &v, 1), 0);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(v, 0u);
    EXPECT_NE(out.find("ERR Texture 'shorty'"), std::string::npos);
    EXPECT_EQ(txdb_size(), 0);
}

TEST_F(TxdbTest, FoundFromAnotherWorkingDirectory) {
    char cwd[512];
    ASSERT_TRUE(getcwd(cwd, sizeof(cwd)));
    // The library directory must not depend on the working directory. The old directory is
    // restored before any expectation, so a failure cannot leave the process in /.
    ASSERT_EQ(chdir("/"), 0);
    const char* names[] = {"green"};
    const int n = txdb_load("", "testtex_ok", names, nullptr, 1);
    ASSERT_EQ(chdir(cwd), 0);
    EXPECT_EQ(n, 1);
}

// In the death test's child, dup2 sends stdout to stderr, where EXPECT_DEATH matches the assertion
// message against the regular expression.
TEST(TxdbDeathTest, PixelsWithoutASizeAreMalformed) {
    const char* names[] = {"noheight"};
    // The assertion reports on stdout like every log line: send it where the death test looks.
    EXPECT_DEATH(
        {
            dup2(2, 1);
            txdb_load("", "testtex_now", names, nullptr, 1);
        },
        "ERR ASSERT FAILED at .*txdb.*szh");
}
