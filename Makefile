# The two commands: `make run` starts the program, `make test` builds and runs the tests.
# SANITIZE=1 builds and tests under AddressSanitizer and UndefinedBehaviorSanitizer in a folder of
# its own (`make test SANITIZE=1` every test, as CI does; `make test-core SANITIZE=1` the core's
# tests alone).
# `make fuzz` builds the libFuzzer targets with clang and runs each for a while (see below).

JOBS ?= $(shell nproc)
# Tests run four to a core: most of a test run's time is the window app's tests waiting on their
# event loops (a snapshot run idles nine tenths of its time), so on two cores `ctest -j 2` took
# 6 min 20 s of which 4.7 CPU-min, and `-j 8` 3 min 43 s. At most 16 at once: a snapshot run
# holds a few hundred MB.
TEST_JOBS ?= $(shell n=$$(( $(JOBS) * 4 )); echo $$(( n < 16 ? n : 16 )))

# ccache: paths under this checkout are hashed relative to it, so a second clone (CI's) hits
# what the first one compiled; the sloppiness lets precompiled headers be cached. Never add
# include_file_mtime or include_file_ctime: with them a header edited while a compile runs can
# store the object of the old header under the new header's hash, and later builds link it.
export CCACHE_BASEDIR ?= $(CURDIR)
export CCACHE_SLOPPINESS ?= pch_defines,time_macros
# The files that use a precompiled header are keyed by its <file>.sum, which the compile launcher
# writes from what the header is made of, the same in every clone (scripts/compile-cost).
export CCACHE_PCH_EXTSUM ?= true
# The compiler of every build: clang 16 (scripts/bootstrap installs it). On two cores a cold
# `make test` took 13 min 53 s against 18 min 34 s under GCC 12, its compiles 1,362 against
# 1,906 CPU-s, none over 510 MB; the benchmarks ran within their noise. With the test build
# below it took 8 min 32 s, its compiles 725 CPU-s, none over 550 MB. CXX_COMPILER=g++ builds
# with GCC.
CXX_COMPILER ?= clang++-16
CMAKE_FLAGS += -DCMAKE_CXX_COMPILER=$(CXX_COMPILER)
# Two folders. `build` holds the test build (`make build`, `make test`): every file at -O0, for
# a third less compiling, while the tests run about as fast (their time is in Qt's own code and
# in the event loop's timers). `build-release` holds the optimised program that `make run`
# starts and `make bench` measures, without the tests.
# The sanitized build (SANITIZE=1, in `build-sanitize`) is a test build too: every file at -O0
# (Debug: assertions on, line tables for the reports) in the test build's unity batches; in the
# optimised build's smaller ones it made 498 compiles against 434 and about 15 % more CPU time.
# Cold on two cores, building it and running every test under the sanitizers took 35 minutes
# (3,870 CPU-s: compiles 2,120, links 140, the snapshot runs most of the rest), and its folder
# came to 17 GB before its programs' relocations were packed (about 120 MB less a program).
ifeq ($(SANITIZE),1)
BUILD_DIR ?= build-sanitize
CMAKE_FLAGS += -DKELVO_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DKELVO_OPTIMISE=OFF
else
BUILD_DIR ?= build
CMAKE_FLAGS += -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVO_OPTIMISE=OFF
endif
# The command is built with the window program it hands starts to, but for `make test-core`
# (below), whose tests start only the command's MCP server.
COMMAND_ALONE = OFF
CMAKE_FLAGS += -DKELVO_COMMAND_ALONE=$(COMMAND_ALONE)
RELEASE_DIR ?= build-release
RELEASE_FLAGS = -DCMAKE_CXX_COMPILER=$(CXX_COMPILER) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVO_OPTIMISE=ON \
  -DKELVO_BUILD_TESTS=OFF

.PHONY: all bootstrap configure build release run test test-core bench fuzz clean

all: build

bootstrap:
	@bash scripts/bootstrap

configure: bootstrap
	@cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS)

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

release: bootstrap
	@cmake -S . -B $(RELEASE_DIR) -G Ninja $(RELEASE_FLAGS)
	@cmake --build $(RELEASE_DIR) -j $(JOBS)

run: release
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ] && [ -z "$$QT_QPA_PLATFORM" ]; then \
	  echo "No display found: starting offscreen (set DISPLAY to see the window)."; \
	  QT_QPA_PLATFORM=offscreen $(RELEASE_DIR)/src/kelvo; \
	else \
	  $(RELEASE_DIR)/src/kelvo; \
	fi

# The tests that make snapshot runs run beside the last of the build (see scripts/run-tests).
test: configure
	@bash scripts/run-tests $(BUILD_DIR) $(JOBS) $(TEST_JOBS)

# The core's tests and the fuzz replays alone, without the window app's tests, for a quick
# sanitized run of the core (`make test-core SANITIZE=1`). The
# command is built (the MCP tests run it) without the window program, which was two thirds of
# this build (cold on two cores 14 min 10 s with it, 6 min without);
# the core's tests that start it (WINDOW_CORE_TESTS: it paints an agent's PDFs) are left out here
# and run in `make test`. The core's tests run in one process a build job, each a shard of them:
# a sanitized test binary takes seconds to load, once per process, and on two cores two shards
# took 55 s against 90 s for one.
WINDOW_CORE_TESTS = MCPProcessTest.SaysPlainlyWhatItCannotDoAndAskOnlyChangesNothing
test-core: COMMAND_ALONE = ON
test-core: configure
	@cmake --build $(BUILD_DIR) --target kelvo kelvo_core_tests kelvo_fuzz_replays -j $(JOBS)
	@cd $(BUILD_DIR) && export QT_QPA_PLATFORM=offscreen KELVO_TESTDATA="$(abspath ../shared/testdata)" \
	  GTEST_TOTAL_SHARDS=$(JOBS); shards=; \
	for shard in $$(seq 0 $$(( $(JOBS) - 1 ))); do \
	  GTEST_SHARD_INDEX=$$shard tests/core/kelvo_core_tests --gtest_brief=1 --gtest_filter=-$(WINDOW_CORE_TESTS) & \
	  shards="$$shards $$!"; \
	done; \
	failed=0; for shard in $$shards; do wait $$shard || failed=1; done; exit $$failed
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) -L fuzz

bench: release
	@cmake --build $(RELEASE_DIR) --target kelvo_benchmarks -j $(JOBS)
	@for b in $(RELEASE_DIR)/bench/*Bench; do [ -x "$$b" ] && "$$b"; done; true
	@if [ -x bench/peers.sh ]; then bench/peers.sh $(RELEASE_DIR); fi
	@if [ -x bench/startup.sh ]; then bench/startup.sh $(RELEASE_DIR); fi

# The fuzz build, apart from CI and from the build above: clang with libFuzzer and the
# sanitizers, every library instrumented for coverage. Builds every fuzz target, then runs
# each for FUZZ_SECONDS from a copy of its seed corpus (FUZZ_TARGETS to pick some).
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?=
fuzz: bootstrap
	@cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=$(CXX_COMPILER) \
	  -DKELVO_FUZZ=ON -DKELVO_BUILD_TESTS=OFF -DKELVO_BUILD_BENCH=OFF -DKELVO_WERROR=OFF
	@cmake --build $(FUZZ_DIR) --target kelvo_fuzzers -j $(JOBS)
	@bash scripts/run-fuzzers $(FUZZ_DIR) $(FUZZ_SECONDS) $(FUZZ_TARGETS)

clean:
	@rm -rf build build-release build-sanitize build-fuzz
