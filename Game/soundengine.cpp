/*
 * Holds the state of a sample sequencer for engine cycles, ratchet clicks, a beep and a servo
 * loop, plus an output buffer that SoundEngineStart zeroes. The data setters keep each caller's
 * sample array by pointer, not as a copy, together with its length, per slot where there are
 * slots. The trigger calls rewind a read position to 0 and set flags or the ratchet variant.
 * SoundEngineStart must run first so every track reader begins past the end of its data.
 */
#include "soundengine.h"

// The sequencer's state. The mixer that renders it into audioBuffer and the
// audio output that drains it come later; nothing here allocates.
namespace {
const int NUM_TRACKS = 8;
float trackSpacing = 1600.0f;
float loudness = 1.0f;
int trackReaders[NUM_TRACKS];
float trackStartDelay = 0;
int trackNext = 0;
const short* cycleData[8];
unsigned short cycleLen[8];
const short* ratchetData[8];
unsigned short ratchetLen[8];
int ratchetVariant = 0;
// Starts beyond any ratchet length (unsigned short, at most 65535), so the reader sits past the
// end until SoundEngineRatchet rewinds it to 0.
int ratchetReader = 1000000;
const short* beepData = nullptr;
int beepLen = 0;
int beeping = 0;
int beepReader = 1000000;
const short* servoData = nullptr;
int servoLen = 0;
int servoRep = 0;
[[maybe_unused]] int servoReader = 1000000; // read by the mixer
short audioBuffer[SOUND_BUFFER_SAMPLES];

void initTracks() {
    for (int& r : trackReaders)
        r = 65536; // beyond any 16-bit sample length: silent until started
    for (short& s : audioBuffer)
        s = 0;
    trackNext = 0;
    // The first track's delay is copied from the spacing only here, so a later SoundEngineSetTone
    // does not change it.
    trackStartDelay = trackSpacing;
}
} // namespace

void SoundEngineStart() { initTracks(); }
void SoundEngineStop() {}
void SoundEngineSetTone(float t) { trackSpacing = t; }
void SoundEngineSetLoudness(float l) { loudness = l; }
void SoundEngineBeepData(const short* d, int len) {
    beepData = d;
    beepLen = len;
}
void SoundEngineBeep(int onoff) {
    // Only switching on rewinds; switching off keeps the read position.
    if (onoff)
        beepReader = 0;
    beeping = onoff;
}
void SoundEngineCycleData(int slot, const short* d, int len) {
    // The slot must be 0..7; it is not checked.
    cycleData[slot] = d;
    // Only the low 16 bits are kept; for example, 70000 is stored as 4464.
    cycleLen[slot] = (unsigned short)len;
}
void SoundEngineRatchetData(int slot, const short* d, int len) {
    ratchetData[slot] = d;
    ratchetLen[slot] = (unsigned short)len;
}
void SoundEngineRatchet() {
    ratchetReader = 0;
    // Counts 0..7 and wraps; it is advanced after the rewind, so the first trigger after start
    // selects variant 1.
    ratchetVariant = (ratchetVariant + 1) % 8;
}
void SoundEngineServoData(const short* d, int len) {
    servoData = d;
    servoLen = len;
}
void SoundEngineServo(int onoff) { servoRep = onoff ? 1 : 0; }

int SoundEngineRatchetVariant() { return ratchetVariant; }
int SoundEngineBeepReader() { return beepReader; }
const short* SoundEngineBuffer() { return audioBuffer; }
