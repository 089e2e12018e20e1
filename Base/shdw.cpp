/*
 * Creates, binds and frees the one offscreen framebuffer of the shadow map. With depth textures,
 * shdw_texture itself is the depth attachment; without them, shdw_texture is a half-float RGBA
 * colour attachment and a 16-bit depth renderbuffer serves the depth test. shdw_createFramebuffer
 * must run first. Before each shadow pass, shdw_use binds the framebuffer and sets the viewport.
 * shdw_destroyFramebuffer releases all objects and zeroes the handles, so creation can run again.
 */
#include "shdw.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <cstdio>
#include <cstdlib>

#ifndef GL_HALF_FLOAT_OES
#define GL_HALF_FLOAT_OES 0x8D61
#endif

unsigned int shdw_texture = 0;

namespace {

GLuint shadowFramebuffer = 0;
GLuint shadowDepth = 0;
unsigned char* depthbuffermem = nullptr;
unsigned char* colorbuffermem = nullptr;

// One 32-bit GL_UNSIGNED_INT value per texel: 512 * 512 * 4 = 1 048 576 bytes.
const size_t DEPTH_BYTES = SHDW_SIZE * SHDW_SIZE * 4;
// Four half-float channels of 2 bytes each per texel: 512 * 512 * 8 = 2 097 152 bytes.
const size_t COLOR_BYTES = SHDW_SIZE * SHDW_SIZE * 8;

} // namespace

bool shdw_createFramebuffer(bool supportsDepthTexture) {
    // Zeroed so that shdw_use attaches a renderbuffer only when the colour branch below has made
    // one.
    shadowDepth = 0;
    glGenFramebuffers(1, &shadowFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);

    glGenTextures(1, &shdw_texture);
    printf("shadowTexture: %x\n", shdw_texture);
    glBindTexture(GL_TEXTURE_2D, shdw_texture);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    if (supportsDepthTexture) {
        depthbuffermem = (unsigned char*)calloc(1, DEPTH_BYTES);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT, SHDW_SIZE, SHDW_SIZE, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                     depthbuffermem);
        glBindTexture(GL_TEXTURE_2D, 0);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shdw_texture, 0);
    } else {
        colorbuffermem = (unsigned char*)calloc(1, COLOR_BYTES);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, SHDW_SIZE, SHDW_SIZE, 0, GL_RGBA, GL_HALF_FLOAT_OES, colorbuffermem);
        glGenRenderbuffers(1, &shadowDepth);
        glBindRenderbuffer(GL_RENDERBUFFER, shadowDepth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, SHDW_SIZE, SHDW_SIZE);
        printf("shadowDepth at %x\n", shadowDepth);
        glBindTexture(GL_TEXTURE_2D, 0);
        // The depth renderbuffer is attached by shdw_use.
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, shdw_texture, 0);
    }

    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // On failure the objects already made stay alive, and shdw_destroyFramebuffer still frees
    // them.
    if (status == GL_FRAMEBUFFER_COMPLETE) {
        printf("Got a complete shadowFramebuffer object\n");
        return true;
    }
    printf("ERR failed to make complete shadowFramebuffer object for shadow %x\n", status);
    return false;
}

void shdw_use() {
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    if (shadowDepth)
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, shadowDepth);
    // The viewport must match the texture size, so drawing to the screen afterwards needs the
    // viewport set back.
    glViewport(0, 0, SHDW_SIZE, SHDW_SIZE);
}

void shdw_destroyFramebuffer() {
    // The default framebuffer has no attachments to detach.
    if (shadowFramebuffer) {
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, 0, 0);
    }
    if (shdw_texture)
        glDeleteTextures(1, &shdw_texture);
    // free of a null pointer does nothing, so only the buffer whose branch ran is actually
    // released.
    free(depthbuffermem);
    free(colorbuffermem);
    depthbuffermem = nullptr;
    colorbuffermem = nullptr;
    shdw_texture = 0;
    if (shadowDepth) {
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glDeleteRenderbuffers(1, &shadowDepth);
        shadowDepth = 0;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (shadowFramebuffer)
        glDeleteFramebuffers(1, &shadowFramebuffer);
    shadowFramebuffer = 0;
    printf("Destroyed shadow framebufer\n");
}
