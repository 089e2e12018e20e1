# The two commands: `make run` and `make test`. Both install the Debian
# packages the build needs (through sudo when not root), configure and build.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
PACKAGES = cmake g++ make pkg-config libode-dev libsdl2-dev libgles-dev libegl-dev \
           libegl-mesa0 libgl1-mesa-dri librsvg2-bin libstb-dev libgtest-dev libbenchmark-dev

.PHONY: all setup build run test bench check-memory clean

all: build

setup:
	@sh Tools/install-deps.sh $(PACKAGES)

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release

build: setup $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/bin/jibjack

test: build
	cd $(BUILD) && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ctest -j $(JOBS) --output-on-failure --timeout 600

bench: build
	SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ./$(BUILD)/bin/jjbench || true
	SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy sh Bench/startup.sh $(BUILD) || true
	sh Bench/assets.sh $(BUILD) || true

# The world and physics tests again under AddressSanitizer (leaks included).
check-memory: setup
	cmake -S . -B $(BUILD)-asan -DCMAKE_BUILD_TYPE=Debug -DJJ_SANITIZE=ON
	cmake --build $(BUILD)-asan -j $(JOBS) --target test_worldobjects
	cd $(BUILD)-asan && SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=1 ./bin/test_worldobjects

clean:
	rm -rf $(BUILD) $(BUILD)-asan
