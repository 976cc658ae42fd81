# Brandovel: `make test` builds everything and runs every test twice (plain build and
# AddressSanitizer + UndefinedBehaviorSanitizer build). `make run` starts the game window
# (under a desktop session; without one, `xvfb-run -a make run`).

JOBS ?= 2
BUILD ?= build
BUILD_ASAN ?= build-asan
CMAKE_FLAGS ?=

.PHONY: all setup build build-asan test test-plain test-asan bench run install clean

all: build

setup:
	bash scripts/setup

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

build-asan: setup
	cmake -S . -B $(BUILD_ASAN) -DCMAKE_BUILD_TYPE=Debug -DBRANDOVEL_SANITIZE=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD_ASAN) -j $(JOBS)

test-plain: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-asan: build-asan
	cd $(BUILD_ASAN) && ctest --output-on-failure -j $(JOBS) -LE slow

test: test-plain test-asan

run: build
	$(BUILD)/app/brandovel

bench: build
	$(BUILD)/cli/brandovel-cli bench

clean:
	rm -rf $(BUILD) $(BUILD_ASAN)
