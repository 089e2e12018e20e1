// Settings and progress files in the files directory. Every write goes to a
// temporary file in the same directory and is renamed into place.
#pragma once

// Settings (".settings"): reads or writes soundEnabled and leversInverted.
void files_readSettings(const char* dir, bool& soundEnabled, bool& leversInverted);
void files_writeSettings(const char* dir, bool soundEnabled, bool leversInverted);
// Last level (".last").
void files_writeLast(const char* dir, int level);
// Completion markers "00".."15" and the last level; returns false when the
// directory cannot be listed.
bool files_readProgress(const char* dir, bool completed[16], int& lastLevel);
void files_writeMarkers(const char* dir, const bool completed[16]);
// Writes content atomically to dir/name; false on any failure (old file kept).
bool files_writeAtomic(const char* dir, const char* name, const char* content, int len);
