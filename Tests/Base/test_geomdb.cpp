// The geometry database: registration, the table limit and buffer lifecycles.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <string>

#include "geomdb.h"
#include "glfixture.h"

namespace {

// Two triangles and one edge, shared by all test records (which use up to two).
const float triData[54] = {0, 0, 0, 0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0,
                           1, 0, 0, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0};
// Each triangle takes 108 bytes (27 floats), so triData's 54 floats cover two triangles; an edge
// takes 24 bytes (6 floats).
const float edgeData[6] = {0, 0, 0, 1, 0, 0};

// The byte sizes follow the record counts: makeDesc(2, 0) asks for 216 face bytes and 0 edge
// bytes, and the tests read these sizes back from GL.
geomdesc_t makeDesc(int numt, int nume) {
    return geomdesc_t{numt, nume, triData, edgeData, {0, 0}, {(unsigned)numt * 108u, (unsigned)nume * 24u}, {7, 7}};
}

// One slot beyond the table limit, so the overflow test has a record that must be refused.
geomdesc_t records[GEOMDB_MAX_SZ + 1];

// Binds the buffer to GL_ARRAY_BUFFER to read its byte size, then binds 0 again so no later call
// sees it; -1 stays if the query writes nothing.
GLint bufferSize(GLuint b) {
    GLint sz = -1;
    glBindBuffer(GL_ARRAY_BUFFER, b);
    glGetBufferParameteriv(GL_ARRAY_BUFFER, GL_BUFFER_SIZE, &sz);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return sz;
}

struct GeomdbTest : GLTest {
    // The records are global and the tests write buffer names into them, so each test starts from
    // an empty table and freshly built one-triangle, one-edge records.
    void SetUp() override {
        geomdb_clear();
        for (geomdesc_t& r : records)
            r = makeDesc(1, 1);
    }
    void TearDown() override { geomdb_clear(); }
};

} // namespace

TEST_F(GeomdbTest, AddUploadsBothBuffersOnceAndRefusesADuplicate) {
    geomdesc_t& d = records[0];
    EXPECT_TRUE(geomdb_add(&d));
    EXPECT_EQ(geomdb_size(), 1);
    ASSERT_NE(d.vbos[0], 0u);
    ASSERT_NE(d.vbos[1], 0u);
    EXPECT_EQ(d.vaos[0], 0u);
    EXPECT_EQ(d.vaos[1], 0u);
    EXPECT_EQ(bufferSize(d.vbos[0]), 108);
    EXPECT_EQ(bufferSize(d.vbos[1]), 24);
    // A second add of the same record must neither grow the table nor replace the buffers it
    // already got.
    const unsigned face = d.vbos[0], edge = d.vbos[1];
    EXPECT_FALSE(geomdb_add(&d));
    EXPECT_EQ(geomdb_size(), 1);
    EXPECT_EQ(d.vbos[0], face);
    EXPECT_EQ(d.vbos[1], edge);
}

TEST_F(GeomdbTest, ModelWithoutEdgesGetsAFaceBufferOnly) {
    geomdesc_t d = makeDesc(1, 0);
    EXPECT_TRUE(geomdb_add(&d));
    EXPECT_NE(d.vbos[0], 0u);
    EXPECT_EQ(d.vbos[1], 0u);
    geomdb_clear();
}

TEST_F(GeomdbTest, The65thRecordIsRefusedAndTheFirst64Stay) {
    unsigned names[GEOMDB_MAX_SZ][2];
    for (int i = 0; i < GEOMDB_MAX_SZ; ++i) {
        ASSERT_TRUE(geomdb_add(&records[i])) << i;
        names[i][0] = records[i].vbos[0];
        names[i][1] = records[i].vbos[1];
    }
    // The record one past the limit must come back untouched, with no buffer names written into
    // it.
    geomdesc_t& extra = records[GEOMDB_MAX_SZ];
    EXPECT_FALSE(geomdb_add(&extra));
    EXPECT_EQ(geomdb_size(), GEOMDB_MAX_SZ);
    EXPECT_EQ(extra.vbos[0], 0u);
    EXPECT_EQ(extra.vbos[1], 0u);
    // A registered record is still refused as a duplicate, not as an overflow that changes it.
    EXPECT_FALSE(geomdb_add(&records[3]));
    // The first records keep their names and their face buffers still exist, so neither refused
    // add released anything.
    for (int i = 0; i < GEOMDB_MAX_SZ; ++i) {
        EXPECT_EQ(records[i].vbos[0], names[i][0]);
        EXPECT_EQ(records[i].vbos[1], names[i][1]);
        EXPECT_TRUE(glIsBuffer(names[i][0]));
    }
}

TEST_F(GeomdbTest, UnloadAndReloadKeepTheRegistrations) {
    geomdesc_t noEdges = makeDesc(2, 0);
    geomdesc_t empty = makeDesc(0, 0);
    ASSERT_TRUE(geomdb_add(&records[0]));
    ASSERT_TRUE(geomdb_add(&noEdges));
    ASSERT_TRUE(geomdb_add(&empty));
    // Unload returns the number of records that had buffers, not the number of buffers: records[0]
    // held two and noEdges one, yet the result is 2.
    const unsigned oldFace = records[0].vbos[0];

    EXPECT_EQ(geomdb_unload_vbos(), 2); // the empty model never had a buffer
    EXPECT_EQ(geomdb_size(), 3);
    for (geomdesc_t* d : {&records[0], &noEdges, &empty}) {
        EXPECT_EQ(d->vbos[0], 0u);
        EXPECT_EQ(d->vbos[1], 0u);
    }
    EXPECT_FALSE(glIsBuffer(oldFace));
    // With every name already zero, a second unload finds nothing to release.
    EXPECT_EQ(geomdb_unload_vbos(), 0);

    testing::internal::CaptureStdout();
    // The log counts all 3 registered entries, while the return value counts only the 2 that get
    // buffers.
    EXPECT_EQ(geomdb_load_vbos(), 2);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "loading VBOs of geomdb containing 3 entries\n");
    EXPECT_NE(records[0].vbos[0], 0u);
    EXPECT_NE(records[0].vbos[1], 0u);
    EXPECT_NE(noEdges.vbos[0], 0u);
    EXPECT_EQ(noEdges.vbos[1], 0u);
    // Two triangles at 108 bytes each give 216.
    EXPECT_EQ(bufferSize(noEdges.vbos[0]), 216);

    // Buffers that exist are not made again.
    testing::internal::CaptureStdout();
    EXPECT_EQ(geomdb_load_vbos(), 0);
    testing::internal::GetCapturedStdout();

    // Clear releases the buffers too, again counting the 2 records that held them, and zeroes
    // their names.
    EXPECT_EQ(geomdb_clear(), 2);
    EXPECT_EQ(geomdb_size(), 0);
    EXPECT_EQ(noEdges.vbos[0], 0u);
    // After a clear the same record registers again and gets new buffers.
    EXPECT_TRUE(geomdb_add(&records[0]));
    EXPECT_NE(records[0].vbos[0], 0u);
}

TEST_F(GeomdbTest, ClearOnAnEmptyTable) {
    EXPECT_EQ(geomdb_clear(), 0);
    EXPECT_EQ(geomdb_size(), 0);
}
