/*
 * Turns raw Linux input into the game's input calls. A PS/2-style mouse byte stream is decoded
 * into pointer moves and presses for the view's touch interface, and keyboard event records are
 * mapped to the game's key names. Both devices are opened non-blocking, so each poll reads only
 * what is pending and then returns. A mouse packet cut off mid-read stays in DevMouse and is
 * finished on a later poll. Escape goes through hostkeys_escape, which the runner also calls, so
 * both hosts share one rule for leaving.
 */
#include "devinput.h"

#include <fcntl.h>
#include <glob.h>
#include <linux/input.h>
#include <unistd.h>

#include <cstdio>

#include "ctrl.h"
#include "view.h"

void hostkeys_key(const char* name, bool down) { view_setKeyStatus(name, down); }

// While the VIEW_SCREEN view is enabled, escape is used up here and never reaches ctrl_onBack.
// Otherwise only a press goes to ctrl_onBack, and its result decides whether the program keeps
// running.
bool hostkeys_escape(bool down) {
    // During the tutorial escape acts like enter, press and release alike.
    if (view_enabled[VIEW_SCREEN]) {
        view_setKeyStatus("enter", down);
        return true;
    }
    if (!down)
        return true;
    return ctrl_onBack();
}

bool devinput_pollMouse(DevMouse& m, int fd, float screenW, float screenH) {
    if (fd < 0)
        return false;
    // Bytes collect across calls in m.buf and m.have. A read that returns nothing on the
    // non-blocking fd leaves the partial packet for the next poll.
    while (m.have < 3) {
        unsigned char b;
        if (read(fd, &b, 1) != 1)
            return false; // the rest of the packet comes next frame
        if (m.have == 0 && !(b & 0x08))
            continue; // out of step: a packet's first byte always has bit 3 set
        m.buf[m.have++] = b;
    }
    m.have = 0;
    const unsigned char f = m.buf[0];
    // Bits 4 and 5 of the first byte are the sign bits of the deltas. For example, a second byte
    // of 0xF6 with bit 4 set gives 246 - 256 = -10.
    const int dx = m.buf[1] - ((f & 0x10) ? 256 : 0);
    const int dy = m.buf[2] - ((f & 0x20) ? 256 : 0);
    m.x += (float)dx;
    m.y += (float)dy;
    // The position is clamped to [0, screenW] x [0, screenH], so the pointer cannot drift off
    // screen however far the mouse moves.
    if (m.x < 0)
        m.x = 0;
    if (m.y < 0)
        m.y = 0;
    if (m.x > screenW)
        m.x = screenW;
    if (m.y > screenH)
        m.y = screenH;
    // Reported as a single pointer at index 0. The move goes out before any press or release, so
    // the press lands at the new position.
    view_touchMove(1, 0, &m.pointerId, &m.x, &m.y);
    // Only bit 0 is used. A press or release is sent only when it differs from prevbut, so holding
    // the button sends one down.
    const int but = f & 0x01;
    if (but != m.prevbut) {
        if (but)
            view_touchDown(1, 0, &m.pointerId, &m.x, &m.y);
        else
            view_touchUp(1, 0, &m.pointerId, &m.x, &m.y);
        m.prevbut = but;
    }
    return true;
}

bool devinput_pollKeyboard(int fd) {
    if (fd < 0)
        return true;
    struct input_event ev;
    for (;;) {
        const ssize_t n = read(fd, &ev, sizeof(ev));
        if (n <= 0)
            return true;
        // Only whole records of type EV_KEY count; other event types, such as sync records, are
        // skipped.
        if (n != (ssize_t)sizeof(ev) || ev.type != EV_KEY)
            continue; // a short record is dropped
        const bool down = ev.value != 0; // auto-repeat counts as held
        switch (ev.code) {
        case KEY_ESC:
            // When hostkeys_escape says to leave, this returns false at once and any later records
            // stay unread.
            if (!hostkeys_escape(down))
                return false;
            break;
        case KEY_MINUS:
        case KEY_KPMINUS:
            hostkeys_key("-", down);
            break;
        case KEY_EQUAL:
        case KEY_KPPLUS:
            hostkeys_key("+", down);
            break;
        case KEY_ENTER:
        case KEY_KPENTER:
            hostkeys_key("enter", down);
            break;
        case KEY_SPACE:
            hostkeys_key(" ", down);
            break;
        case KEY_UP:
            hostkeys_key("up", down);
            break;
        case KEY_LEFT:
            hostkeys_key("le", down);
            break;
        case KEY_RIGHT:
            hostkeys_key("ri", down);
            break;
        case KEY_DOWN:
            hostkeys_key("dn", down);
            break;
        default:
            break;
        }
    }
}

int devinput_openMouse() { return open("/dev/input/mouse0", O_RDONLY | O_NONBLOCK); }

// Takes the first match of the by-id glob. With no match, path stays empty and -1 is returned
// without opening anything.
int devinput_openKeyboard() {
    glob_t g;
    char path[128] = "";
    if (glob("/dev/input/by-id/*-kbd", 0, nullptr, &g) == 0 && g.gl_pathc > 0)
        snprintf(path, sizeof(path), "%s", g.gl_pathv[0]);
    globfree(&g);
    if (!path[0]) {
        printf("no keyboard found in /dev/input/by-id\n");
        return -1;
    }
    const int fd = open(path, O_RDONLY | O_NONBLOCK);
    printf("open of '%s' %s.\n", path, fd >= 0 ? "succeeded" : "FAILED");
    if (fd < 0)
        perror("open failed");
    return fd;
}
