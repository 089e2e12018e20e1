// jibjack-run: the game driven headless and deterministically (tests, benchmarks, screenshots).
#include "runner.h"

int main(int argc, char** argv) { return runner_main(argc, argv); }
