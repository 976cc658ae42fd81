# Brandovel: `make test` builds everything and runs every test twice (plain build and
# AddressSanitizer + UndefinedBehaviorSanitizer build). `make run` builds the game window alone
# and starts it (under a desktop session; without one, `xvfb-run -a make run`).

JOBS ?= 2
BUILD ?= build
BUILD_ASAN ?= build-asan
BUILD_TSAN ?= build-tsan
CMAKE_FLAGS ?=

BUILD_FUZZ ?= build-fuzz
FUZZ_SECONDS ?= 60

.PHONY: all setup build build-app build-asan build-tsan test test-plain test-asan test-tsan bench run \
	install clean fuzz package check-engines format format-check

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

# ThreadSanitizer on the code that uses threads (the tests labelled `fils`); any report fails.
build-tsan: setup
	cmake -S . -B $(BUILD_TSAN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRANDOVEL_TSAN=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD_TSAN) -j $(JOBS) --target brandovel-tests brandovel-ui-tests brandovel-cli

test-tsan: build-tsan
	cd $(BUILD_TSAN) && TSAN_OPTIONS="halt_on_error=1 exitcode=66 second_deadlock_stack=1 suppressions=$(CURDIR)/tests/tsan.supp" \
	  ctest --output-on-failure -j $(JOBS) -L fils

# The sources as clang-format writes them (`make format` rewrites them).
SOURCES = $$(git ls-files '*.cpp' '*.h')
format:
	clang-format -i $(SOURCES)
format-check: setup
	clang-format --dry-run --Werror $(SOURCES)

test: format-check test-plain test-asan test-tsan

# The window alone: `make run` builds the `brandovel` program and what it links, not the tests
# and benchmarks (`make build` and `make test` build those).
build-app: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS) --target brandovel

run: build-app
	$(BUILD)/app/brandovel

bench: build
	$(BUILD)/cli/brandovel-cli bench

# The long differential set: the fast engine against the literal one on hundreds of boards,
# sparse to packed, limits reached included (several minutes).
check-engines: build
	BRANDOVEL_MOTEURS=long $(BUILD)/tests/brandovel-tests --gtest_filter='Moteurs.*'

# The Debian package brandovel_<version>_<arch>.deb in $(BUILD)/, its contents checked.
package: build
	cd $(BUILD) && cpack -G DEB
	cmake -DPAQUET="$$(ls $(BUILD)/brandovel_*.deb)" -P tests/ContenuPaquet.cmake

# Each libFuzzer target runs FUZZ_SECONDS on a copy of its seed corpus (fuzz/corpus/NAME).
fuzz:
	bash scripts/setup fuzz
	CXX=clang++ cmake -S . -B $(BUILD_FUZZ) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRANDOVEL_FUZZ=ON
	cmake --build $(BUILD_FUZZ) -j $(JOBS)
	for t in lecteur enregistrements regles moteurs; do \
	  mkdir -p $(BUILD_FUZZ)/corpus-$$t && cp -n fuzz/corpus/$$t/* $(BUILD_FUZZ)/corpus-$$t/ ; \
	  echo "fuzz-$$t: $(FUZZ_SECONDS) s"; \
	  $(BUILD_FUZZ)/fuzz/fuzz-$$t -max_total_time=$(FUZZ_SECONDS) -timeout=20 -rss_limit_mb=2048 \
	    -print_final_stats=1 -artifact_prefix=$(BUILD_FUZZ)/ $(BUILD_FUZZ)/corpus-$$t \
	    fuzz/corpus/$$t >$(BUILD_FUZZ)/fuzz-$$t.log 2>&1 \
	    || { tail -40 $(BUILD_FUZZ)/fuzz-$$t.log; exit 1; }; \
	  grep -E '^stat::(number_of_executed_units|new_units_added)|^Done' $(BUILD_FUZZ)/fuzz-$$t.log; \
	done

clean:
	rm -rf $(BUILD) $(BUILD_ASAN) $(BUILD_TSAN) $(BUILD_FUZZ)
