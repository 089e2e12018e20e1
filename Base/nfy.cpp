/*
 * Keeps a table of up to NFY_MAX_OBS (label, callback) pairs and dispatches each message
 * synchronously to the matching callbacks. The parsers read "key=value" tokens after the message's
 * first word. Labels are stored as the caller's pointers, not copied, so they must stay valid
 * while registered.
 */
#include "nfy.h"

#include <cfloat>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Sentinels for an absent key or empty value; the float one equals -FLT_MAX.
const int NFY_MISSING_INT = INT_MIN;
const float NFY_MISSING_FLT = -FLT_MAX;

namespace {
int nfy_num_obs = 0;
nfy_cb_t nfy_cbk[NFY_MAX_OBS];
const char* nfy_lbl[NFY_MAX_OBS];

// Space, newline and NUL end a token.
bool isEnd(char c) { return c == ' ' || c == '\n' || c == '\0'; }

int labelLength(const char* msg) {
    int n = 0;
    while (!isEnd(msg[n]))
        ++n;
    return n;
}

// Start of the value for key, or null when the key or its '=' is absent.
const char* findValue(const char* msg, const char* key) {
    // The search starts after the label so the label's own text is never matched as a key. The '='
    // used is the first one after the key's first occurrence.
    const char* rest = msg + labelLength(msg);
    const char* k = strstr(rest, key);
    if (!k)
        return nullptr;
    const char* eq = strchr(k, '=');
    if (!eq)
        return nullptr;
    return eq + 1;
}

void tstCb(const char*) {}
void tstCb2(const char*) {}
} // namespace

int nfy_num_observers() { return nfy_num_obs; }

// An exact (callback, label) duplicate is rejected before the capacity check; the same callback
// under another label is allowed.
bool nfy_obs_add(const char* label, nfy_cb_t cb) {
    for (int i = 0; i < nfy_num_obs; ++i)
        if (nfy_cbk[i] == cb && strcmp(nfy_lbl[i], label) == 0)
            return false;
    if (nfy_num_obs >= NFY_MAX_OBS)
        return false;
    nfy_cbk[nfy_num_obs] = cb;
    nfy_lbl[nfy_num_obs] = label;
    ++nfy_num_obs;
    return true;
}

// Removal swaps the last entry into the hole, so registration order is not kept.
bool nfy_obs_rmv(const char* label, nfy_cb_t cb) {
    for (int i = 0; i < nfy_num_obs; ++i) {
        if (nfy_cbk[i] == cb && strcmp(nfy_lbl[i], label) == 0) {
            const int last = nfy_num_obs - 1;
            if (i != last) {
                nfy_cbk[i] = nfy_cbk[last];
                nfy_lbl[i] = nfy_lbl[last];
            }
            --nfy_num_obs;
            return true;
        }
    }
    return false;
}

// An empty first word reaches no observer. Otherwise the first n characters of each registered
// label are compared with the message's label, so a registered "startx" also receives "start ...".
// Returns the number of callbacks invoked.
int nfy_msg(const char* msg) {
    if (isEnd(msg[0]))
        return 0;
    const size_t n = (size_t)labelLength(msg);
    int count = 0;
    // Callbacks may add or remove observers: the count is re-read every pass.
    for (int i = 0; i < nfy_num_obs; ++i) {
        if (strncmp(msg, nfy_lbl[i], n) == 0) {
            nfy_cbk[i](msg);
            ++count;
        }
    }
    return count;
}

// Parses base 10 and ignores trailing text; "nr=2" gives 2. Only a value at the very end of the
// message can be empty.
int nfy_int(const char* msg, const char* key) {
    const char* v = findValue(msg, key);
    if (!v || *v == '\0')
        return NFY_MISSING_INT;
    return (int)strtol(v, nullptr, 10);
}

float nfy_flt(const char* msg, const char* key) {
    const char* v = findValue(msg, key);
    if (!v || *v == '\0')
        return NFY_MISSING_FLT;
    return (float)strtod(v, nullptr);
}

// Copies at most outSize - 1 characters and terminates them: "levelname=court" into 5 bytes gives
// "cour".
void nfy_str(const char* msg, const char* key, char* out, int outSize) {
    const char* v = findValue(msg, key);
    if (!v || isEnd(*v)) {
        if (outSize != 0)
            out[0] = '\0';
        return;
    }
    if (outSize <= 0)
        return;
    int len = 0;
    while (!isEnd(v[len]))
        ++len;
    if (len >= outSize)
        len = outSize - 1;
    memcpy(out, v, (size_t)len);
    out[len] = '\0';
}

// Prefix test, so the label "start" also matches "startup ...".
bool nfy_match(const char* msg, const char* label) { return strncmp(msg, label, strlen(label)) == 0; }

// Of the two test observers, only the "start" one should fire; both are removed again afterwards.
bool nfy_tst() {
    const char* m = "start levelname=court nr=2 height=3.14 missing=";
    bool ok = true;
    ok = ok && nfy_int(m, "nr") == 2;
    ok = ok && nfy_int(m, "missing") == NFY_MISSING_INT;
    const float h = nfy_flt(m, "height");
    ok = ok && h > 3.139f && h < 3.141f;
    ok = ok && !nfy_match(m, "stop") && nfy_match(m, "start");
    char buf[5];
    nfy_str(m, "levelname", buf, sizeof(buf));
    ok = ok && strcmp(buf, "cour") == 0;
    const bool a1 = nfy_obs_add("start", tstCb);
    const bool a2 = nfy_obs_add("stop", tstCb2);
    ok = ok && a1 && a2 && nfy_msg(m) == 1;
    ok = ok && nfy_obs_rmv("start", tstCb) && nfy_obs_rmv("stop", tstCb2);
    if (!ok)
        printf("ERR nfy self-test failed\n");
    return ok;
}
