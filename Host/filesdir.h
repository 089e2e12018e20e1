// The files directory: "%s/.jibjack" under HOME, created 0700.
#pragma once

// Points ctrl_filesPath at the directory for this HOME (null: unset) and
// creates it. A HOME whose path does not fit is refused with an ERR line and
// the default stays: a cut path would point into some other directory.
void host_chooseFilesDir(const char* home);
