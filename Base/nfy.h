// Notification bus: text messages "label key=value ..." delivered synchronously
// to every callback registered for the label.
#pragma once

typedef void (*nfy_cb_t)(const char* msg);

enum { NFY_MAX_OBS = 64 };

// Value returned by nfy_int / nfy_flt for an absent key or an empty value.
extern const int NFY_MISSING_INT;
extern const float NFY_MISSING_FLT;

bool nfy_obs_add(const char* label, nfy_cb_t cb);
bool nfy_obs_rmv(const char* label, nfy_cb_t cb);
int nfy_msg(const char* msg);
int nfy_int(const char* msg, const char* key);
float nfy_flt(const char* msg, const char* key);
void nfy_str(const char* msg, const char* key, char* out, int outSize);
bool nfy_match(const char* msg, const char* label);
bool nfy_tst();

// Number of registered observers (for tests and diagnostics).
int nfy_num_observers();
