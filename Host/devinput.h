// Raw Linux input devices for a console without SDL input: the PS/2 mouse
// stream and a keyboard event device, polled once per frame, never blocking.
#pragma once

struct DevMouse {
    float x = 960, y = 540; // pixels, origin bottom left
    int pointerId = 0;
    int prevbut = 0;
    unsigned char buf[3] = {0, 0, 0};
    int have = 0; // bytes of a packet read so far
};

// Reads at most one 3-byte packet from fd and reports it to the input mapping
// (move, then press or release). Bytes that cannot start a packet (bit 3 clear)
// are skipped; a partial packet waits for the next call. True when a packet was decoded.
bool devinput_pollMouse(DevMouse& m, int fd, float screenW, float screenH);

// Reads every pending key event record from fd and forwards the game's keys.
// Returns false when escape asks to leave the program (pressed on the level menu).
bool devinput_pollKeyboard(int fd);

// Opens "/dev/input/mouse0" non-blocking; -1 when there is none.
int devinput_openMouse();
// Finds the keyboard ("/dev/input/by-id/*-kbd") and opens it non-blocking;
// -1 when there is none. Prints the open result.
int devinput_openKeyboard();

// Shared by both input backends: a game key ("up", "dn", "le", "ri", "-", "+",
// "enter", " ") changed; and escape, which returns false when the program should end.
void hostkeys_key(const char* name, bool down);
bool hostkeys_escape(bool down);
