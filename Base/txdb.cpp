/*
 * Loads textures from shared libraries that export raw RGBA pixel arrays, and keeps name and
 * texture pairs in fixed arrays so they can be bound by name later. txdb_load opens lib<lname>.so
 * beside the executable and reads each name's pixels and its <name>_w and <name>_h sizes. It
 * checks those sizes against the symbol, uploads the pixels and closes the library. txdb_use binds
 * a texture by name, and txdb_clear deletes every stored texture.
 */
#include "txdb.h"

#include <GLES2/gl2.h>
#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "jjassert.h"

namespace {
const char* txdb_names[TXDB_MAX_SZ];
GLuint txdb_values[TXDB_MAX_SZ];
int txdb_sz = 0;
char libDir[512];

// Size in bytes of the ELF symbol at addr, or 0 when the loader cannot tell.
size_t symbolSize(void* addr) {
    Dl_info info;
    const ElfW(Sym)* sym = nullptr;
    // With RTLD_DL_SYMENT, dladdr1 also returns the symbol table entry, whose st_size is the
    // symbol's size in bytes.
    if (dladdr1(addr, &info, (void**)&sym, RTLD_DL_SYMENT) == 0 || !sym)
        return 0;
    return (size_t)sym->st_size;
}
} // namespace

const char* txdb_libraryDir() {
    if (!libDir[0]) {
        // Beside the running executable, never the current directory.
        char exe[sizeof(libDir)];
        const ssize_t n = readlink("/proc/self/exe", exe, sizeof(exe) - 1);
        if (n > 0) {
            // readlink does not terminate its output, hence the byte kept free above. /a/b/game
            // becomes /a/b after the cut at the last slash.
            exe[n] = '\0';
            char* slash = strrchr(exe, '/');
            if (slash)
                *slash = '\0';
            snprintf(libDir, sizeof(libDir), "%s", exe);
        } else {
            snprintf(libDir, sizeof(libDir), ".");
        }
    }
    return libDir;
}

void txdb_init() {}

int txdb_size() { return txdb_sz; }

int txdb_load(const char*, const char* lname, const char** names, unsigned int* values, int count) {
    char path[640];
    const int pn = snprintf(path, sizeof(path), "%s/lib%s.so", txdb_libraryDir(), lname);
    // A truncated path loads nothing rather than a wrong file.
    void* lib = (pn > 0 && pn < (int)sizeof(path)) ? dlopen(path, RTLD_NOW) : nullptr;
    if (!lib) {
        printf("Could not load %s\n", path);
        return 0;
    }
    int loaded = 0;
    for (int i = 0; i < count; ++i) {
        const char* n = names[i];
        // Zeroed first, so any name that fails below reports texture 0.
        if (values)
            values[i] = 0;
        void* px = dlsym(lib, n);
        if (!px) {
            printf("Could not get symbol %s from %s\n", n, path);
            continue;
        }
        char wname[128], hname[128];
        snprintf(wname, sizeof(wname), "%s_w", n);
        snprintf(hname, sizeof(hname), "%s_h", n);
        const int* szw = (const int*)dlsym(lib, wname);
        const int* szh = (const int*)dlsym(lib, hname);
        JJ_ASSERT(szw);
        JJ_ASSERT(szh);
        // 4 bytes per RGBA pixel, so a 64 x 32 image needs 8192 bytes. Non-positive sizes count as
        // 0 here and are rejected below.
        const size_t need = (size_t)(*szw > 0 ? *szw : 0) * (size_t)(*szh > 0 ? *szh : 0) * 4;
        const size_t have = symbolSize(px);
        // have == 0 means the size is unknown, and then only the dimensions are checked.
        if (*szw <= 0 || *szh <= 0 || (have != 0 && have < need)) {
            // Uploading would read past the end of the pixel data.
            printf("ERR Texture '%s' in %s is %dx%d but holds only %zu bytes\n", n, path, *szw, *szh, have);
            continue;
        }
        GLuint tex = 0;
        glGenTextures(1, &tex);
        glBindTexture(GL_TEXTURE_2D, tex);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, *szw, *szh, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
        JJ_ASSERT(txdb_sz < TXDB_MAX_SZ);
        // The caller's name pointer is stored, not copied, so the string must outlive the entry.
        txdb_names[txdb_sz] = n;
        txdb_values[txdb_sz] = tex;
        ++txdb_sz;
        if (values)
            values[i] = tex;
        ++loaded;
    }
    dlclose(lib);
    return loaded;
}

void txdb_use(const char* name) {
    for (int i = 0; i < txdb_sz; ++i)
        if (strcmp(txdb_names[i], name) == 0) {
            glBindTexture(GL_TEXTURE_2D, txdb_values[i]);
            return;
        }
    printf("ERR Texture '%s' not stored in txdb.\n", name);
}

void txdb_clear() {
    if (txdb_sz > 0)
        glDeleteTextures(txdb_sz, txdb_values);
    printf("Cleared %d textures from txdb\n", txdb_sz);
    txdb_sz = 0;
}

void txdb_prt() {
    char buf[2048];
    int n = snprintf(buf, sizeof(buf), "txdb contains %d textures: ", txdb_sz);
    // snprintf returns the length it wanted, so n may pass the buffer size; the loop stops there
    // and the list is cut short.
    for (int i = 0; i < txdb_sz && n > 0 && n < (int)sizeof(buf); ++i)
        n += snprintf(buf + n, sizeof(buf) - (size_t)n, "%s(%u)%c", txdb_names[i], txdb_values[i],
                      i + 1 < txdb_sz ? ',' : '.');
    printf("%s\n", buf);
}
