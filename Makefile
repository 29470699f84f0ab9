# Everyday commands. Each installs what is missing first (scripts/deps.sh).
JOBS   ?= $(shell nproc)
CMAKE  := cmake
SHOTS  := build/shots

.PHONY: all deps debug release asan run run-tessaro test bench shots soak format clean

all: debug

deps:
	@sh scripts/deps.sh

build/%/build.ninja: | deps
	@$(CMAKE) --preset $* >/dev/null

debug: deps build/debug/build.ninja
	@$(CMAKE) --build --preset debug -j $(JOBS)

release: deps build/release/build.ninja
	@$(CMAKE) --build --preset release -j $(JOBS)

asan: deps build/asan/build.ninja
	@$(CMAKE) --build --preset asan -j $(JOBS)

run: release
	build/release/bin/zenvale

run-tessaro: release
	build/release/bin/tessaro

# Every fast test: engine, model and window tests (windows offscreen).
test: debug
	cd build/debug && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -LE soak -j $(JOBS)

# Benchmarks print figures; they never fail on time.
bench: release
	@for b in build/release/bin/bench_*; do echo "== $$(basename $$b)"; $$b || exit 1; done

# Renders every window and the tile gallery to PNG files under build/shots/.
shots: release
	@mkdir -p $(SHOTS)
	@for s in build/release/bin/shots_*; do QT_QPA_PLATFORM=offscreen $$s $(SHOTS) || exit 1; done
	@ls $(SHOTS)

# The long runs, under the address and undefined sanitizers.
soak: asan
	cd build/asan && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -L soak

format:
	@find mahjong linkpuzzle tools art -name '*.cpp' -o -name '*.h' | xargs -r clang-format -i

clean:
	rm -rf build
