// Sample sequencer state for engine, ratchet, servo and beep sounds.
#pragma once

enum { SOUND_BUFFER_SAMPLES = 512 };

void SoundEngineStart();
void SoundEngineStop();
void SoundEngineSetTone(float t);
void SoundEngineSetLoudness(float l);
void SoundEngineBeepData(const short* d, int len);
void SoundEngineBeep(int onoff);
void SoundEngineCycleData(int slot, const short* d, int len);
void SoundEngineRatchetData(int slot, const short* d, int len);
void SoundEngineRatchet();
void SoundEngineServoData(const short* d, int len);
void SoundEngineServo(int onoff);

// State readers for tests.
int SoundEngineRatchetVariant();
int SoundEngineBeepReader();
const short* SoundEngineBuffer();
