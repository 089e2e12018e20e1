/*
 * Exercises the notification bus. Observers register a callback under a label. nfy_msg hands a
 * text message of the form label key=value ... to the matching observers and returns how many it
 * reached. nfy_int, nfy_flt and nfy_str read values out of such a message. Each callback appends a
 * letter to the shared calls vector, so a test can check delivery order as well as count. The
 * observer table is global, so TearDown removes every test callback under every label used here,
 * repeating each removal until it fails, and then empties calls.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "nfy.h"

namespace {
std::vector<std::string> calls;
void cbA(const char*) { calls.push_back("A"); }
void cbB(const char*) { calls.push_back("B"); }
void cbC(const char*) { calls.push_back("C"); }
void cbNested(const char*) {
    calls.push_back("N");
    nfy_msg("inner");
}
void cbInner(const char*) { calls.push_back("I"); }

struct BusTest : ::testing::Test {
    void TearDown() override {
        for (auto* cb : {cbA, cbB, cbC, cbNested, cbInner})
            for (const char* l : {"start", "stop", "x", "inner", "startle"})
                while (nfy_obs_rmv(l, cb)) {
                }
        calls.clear();
    }
};
} // namespace

TEST_F(BusTest, SelfTestPasses) { EXPECT_TRUE(nfy_tst()); }

TEST_F(BusTest, ParsersOnTheSampleMessage) {
    const char* m = "start levelname=court nr=2 height=3.14 missing=";
    EXPECT_EQ(nfy_int(m, "nr"), 2);
    EXPECT_EQ(nfy_int(m, "missing"), NFY_MISSING_INT);
    EXPECT_FLOAT_EQ(nfy_flt(m, "height"), 3.14f);
    EXPECT_EQ(nfy_flt(m, "absent"), NFY_MISSING_FLT);
    // NFY_MISSING_INT is the smallest int, written as -2147483647 - 1 because 2147483648 does not
    // fit in an int.
    EXPECT_EQ(nfy_int(m, "absent"), -2147483647 - 1);
    // Five bytes hold four characters and the terminator, so "court" is cut to "cour".
    char out[5];
    nfy_str(m, "levelname", out, sizeof(out));
    EXPECT_STREQ(out, "cour");
    char big[32];
    nfy_str(m, "levelname", big, sizeof(big));
    EXPECT_STREQ(big, "court");
    // A key with nothing after its '=' gives an empty string, while nfy_int reads the same key as
    // missing.
    nfy_str(m, "missing", big, sizeof(big));
    EXPECT_STREQ(big, "");
    // An absent key with outSize 0 writes nothing.
    char untouched = 'z';
    nfy_str(m, "absent", &untouched, 0);
    EXPECT_EQ(untouched, 'z');
    EXPECT_TRUE(nfy_match(m, "start"));
    EXPECT_FALSE(nfy_match(m, "stop"));
}

TEST_F(BusTest, KeySearchIsASubstringAndSkipsTheLabel) {
    // "nr" is found inside "leverNr"? No: case differs. But "setting" in "xsetting" is found.
    EXPECT_EQ(nfy_int("steer xsetting=4", "setting"), 4);
    // The label itself is never searched.
    EXPECT_EQ(nfy_int("nr=5", "nr"), NFY_MISSING_INT);
    // The '=' may lie in a later argument.
    EXPECT_EQ(nfy_int("m key other=7", "key"), 7);
    // A present key whose value has no digits reads as 0, not as missing.
    EXPECT_EQ(nfy_int("m key=abc", "key"), 0);
}

TEST_F(BusTest, DeliveryByLabelPrefixAndCount) {
    ASSERT_TRUE(nfy_obs_add("start", cbA));
    ASSERT_TRUE(nfy_obs_add("stop", cbB));
    ASSERT_TRUE(nfy_obs_add("startle", cbC)); // longer label: matches a message label that is its prefix
    EXPECT_FALSE(nfy_obs_add("start", cbA));  // duplicate refused
    // Both start and startle receive "start nr=1"; stop does not.
    EXPECT_EQ(nfy_msg("start nr=1"), 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "C"}));
    // A message with a leading space or no text at all matches no label.
    EXPECT_EQ(nfy_msg(" start"), 0);
    EXPECT_EQ(nfy_msg(""), 0);
    EXPECT_EQ(nfy_msg("nobody"), 0);
}

TEST_F(BusTest, RemovalMovesTheLastEntryIntoTheGap) {
    nfy_obs_add("x", cbA);
    nfy_obs_add("x", cbB);
    nfy_obs_add("x", cbC);
    EXPECT_TRUE(nfy_obs_rmv("x", cbA));
    EXPECT_FALSE(nfy_obs_rmv("x", cbA));
    nfy_msg("x");
    // Removing cbA from the front moves cbC, the last entry, into its slot, so delivery now runs C
    // then B.
    EXPECT_EQ(calls, (std::vector<std::string>{"C", "B"}));
}

TEST_F(BusTest, NestedDeliveryCompletesFirst) {
    nfy_obs_add("x", cbNested);
    nfy_obs_add("inner", cbInner);
    nfy_obs_add("x", cbA);
    // The count covers only the outer message's two observers; cbNested's inner message reaches
    // cbInner before delivery moves on to cbA.
    EXPECT_EQ(nfy_msg("x"), 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"N", "I", "A"}));
}

TEST_F(BusTest, TableHoldsSixtyFourObservers) {
    static char labels[80][8];
    // Observers registered elsewhere may already hold slots, so the loop adds until the table
    // refuses and then checks the total against NFY_MAX_OBS.
    const int before = nfy_num_observers();
    int added = 0;
    for (int i = 0; i < 80; ++i) {
        snprintf(labels[i], sizeof(labels[i]), "L%d", i);
        if (nfy_obs_add(labels[i], cbA))
            ++added;
    }
    EXPECT_EQ(before + added, NFY_MAX_OBS);
    EXPECT_FALSE(nfy_obs_add("one-more", cbB));
    // Freeing one slot lets exactly one more observer in.
    EXPECT_TRUE(nfy_obs_rmv(labels[0], cbA));
    EXPECT_TRUE(nfy_obs_add("one-more", cbB));
    EXPECT_TRUE(nfy_obs_rmv("one-more", cbB));
    // labels[0] was removed above, so cleanup starts at 1.
    for (int i = 1; i < added; ++i)
        EXPECT_TRUE(nfy_obs_rmv(labels[i], cbA));
}
