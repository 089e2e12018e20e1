/*
 * Builds a GL program from vertex and fragment source and records its uniform locations in the
 * render context. The start of the program name ("Main", "Shadow", "Sky", "Edge", "Hud") decides
 * which attribute locations are bound before linking and which uniforms are looked up afterwards.
 * Attribute binding has to come before glLinkProgram, because GL applies bindings only when a
 * program is linked. Compile and link logs are printed to stdout.
 */
#include "glpr.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Writes the new shader name to *shader; when compiling fails, it deletes the shader, sets *shader
// to 0 and returns false. A null source returns false before any shader is created.
bool glpr_compile(GLuint* shader, GLenum type, const char* source) {
    if (!source) {
        printf("ERR Failed to load vertex shader\n");
        return false;
    }
    *shader = glCreateShader(type);
    // A null length array tells GL that the source is NUL-terminated.
    glShaderSource(*shader, 1, &source, nullptr);
    glCompileShader(*shader);

    GLint logLength = 0;
    glGetShaderiv(*shader, GL_INFO_LOG_LENGTH, &logLength);
    // The reported length includes the terminator, so a buffer of that size holds the whole log.
    // The log is printed even when compiling succeeds, so warnings are shown too.
    if (logLength > 0) {
        // Only at start-up, never per frame.
        char* log = (char*)malloc(logLength);
        if (log) {
            glGetShaderInfoLog(*shader, logLength, &logLength, log);
            printf("Shader compile log:\n%s\n", log);
            free(log);
        }
    }

    GLint status = 0;
    glGetShaderiv(*shader, GL_COMPILE_STATUS, &status);
    if (status == 0) {
        glDeleteShader(*shader);
        *shader = 0;
        return false;
    }
    return true;
}

// True when name begins with prefix, e.g. "MainLit" matches "Main"; the prefix is compared for its
// own length only.
bool startsWith(const char* name, const char* prefix) { return strncmp(name, prefix, strlen(prefix)) == 0; }

} // namespace

bool glpr_load(const char* name, GLuint& program, const char* vsh, const char* fsh, rendercontext_t& rc) {
    GLuint vertShader = 0, fragShader = 0;

    // The program is created before the shaders so that both can be attached to it once compiled.
    program = glCreateProgram();

    if (!glpr_compile(&vertShader, GL_VERTEX_SHADER, vsh)) {
        printf("ERR Failed to compile vertex shader %s\n", name);
        return false;
    }
    printf("Compiled vertex shader %s\n", name);

    if (!glpr_compile(&fragShader, GL_FRAGMENT_SHADER, fsh)) {
        printf("ERR Failed to compile fragment shader %s\n", name);
        // The vertex shader would otherwise be orphaned: nothing else holds its name.
        glDeleteShader(vertShader);
        return false;
    }
    printf("Compiled fragment shader %s\n", name);

    glAttachShader(program, vertShader);
    glAttachShader(program, fragShader);

    // Every program binds the position attribute; the other attributes depend on the name prefix.
    glBindAttribLocation(program, ATTRIB_VERTEX, "position");
    if (startsWith(name, "Main")) {
        glBindAttribLocation(program, ATTRIB_NORMAL, "surfacenormal");
        glBindAttribLocation(program, ATTRIB_RGB, "rgb");
    }
    if (startsWith(name, "Hud"))
        glBindAttribLocation(program, ATTRIB_UV, "uv");

    glLinkProgram(program);

    GLint logLength = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &logLength);
    // Any non-empty link log is printed with the ERR prefix, even when linking then succeeds.
    if (logLength > 0) {
        char* log = (char*)malloc(logLength);
        if (log) {
            glGetProgramInfoLog(program, logLength, &logLength, log);
            printf("ERR Program link log:\n%s\n", log);
            free(log);
        }
    }

    GLint status = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &status);
    // program is reset to 0 so the caller does not keep the name of a deleted program.
    if (status == 0) {
        printf("Failed to link program %s\n", name);
        glDeleteShader(vertShader);
        glDeleteShader(fragShader);
        glDeleteProgram(program);
        program = 0;
        return false;
    }

    if (startsWith(name, "Main")) {
        // glGetUniformLocation returns -1 for a uniform the program does not use, and GL ignores
        // glUniform calls made with -1.
        rc.mcvpUniform = glGetUniformLocation(program, "modelcamviewprojmat");
        rc.colourUniform = glGetUniformLocation(program, "basecolour");
        rc.mlvpUniform = glGetUniformLocation(program, "modellightviewprojmat");
        rc.mlvUniform = glGetUniformLocation(program, "modellightviewmat");
        rc.lightposUniform = glGetUniformLocation(program, "lightpos");
        rc.lightdirUniform = glGetUniformLocation(program, "lightdir");
        rc.shadowmapUniform = glGetUniformLocation(program, "shadowmap");
        rc.fogintensityUniform = glGetUniformLocation(program, "fogintensity");
    }
    if (startsWith(name, "Shadow"))
        rc.sh_mlvpUniform = glGetUniformLocation(program, "modellightviewprojmat");
    if (startsWith(name, "Sky"))
        rc.sky_mcvpUniform = glGetUniformLocation(program, "modelcamviewprojmat");
    if (startsWith(name, "Edge")) {
        rc.edge_mcvpUniform = glGetUniformLocation(program, "modelcamviewprojmat");
        rc.edge_linecolourUniform = glGetUniformLocation(program, "linecolour");
        rc.edge_fogintensityUniform = glGetUniformLocation(program, "fogintensity");
    }
    if (startsWith(name, "Hud")) {
        rc.hud_rotxUniform = glGetUniformLocation(program, "rotx");
        rc.hud_rotyUniform = glGetUniformLocation(program, "roty");
        rc.hud_texturemapUniform = glGetUniformLocation(program, "texturemap");
        rc.hud_translationUniform = glGetUniformLocation(program, "translation");
    }

    // The linked program keeps what it needs.
    glDeleteShader(vertShader);
    // Deleting an attached shader only marks it; GL frees it once the program itself is deleted.
    glDeleteShader(fragShader);
    return true;
}
