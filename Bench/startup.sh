#!/bin/sh
# Start-up time to the first drawn frame (the headless runner, one frame), median of 7 runs.
BUILD=${1:-build}
RUN="$BUILD/bin/jibjack-run"
HOME_DIR=$(mktemp -d)
times=""
for i in 1 2 3 4 5 6 7; do
    t0=$(date +%s%N)
    SDL_VIDEODRIVER=offscreen "$RUN" --frames 1 --home "$HOME_DIR" > /dev/null 2>&1
    t1=$(date +%s%N)
    times="$times $(( (t1 - t0) / 1000000 ))"
done
median=$(echo $times | tr ' ' '\n' | sort -n | sed -n 4p)
echo "startup_to_first_frame_ms median=$median runs:$times"
t0=$(date +%s%N)
SDL_VIDEODRIVER=offscreen "$RUN" --level 0 --frames 1 --home "$HOME_DIR" > /dev/null 2>&1
t1=$(date +%s%N)
echo "startup_level0_first_frame_ms $(( (t1 - t0) / 1000000 ))"
rm -rf "$HOME_DIR"
