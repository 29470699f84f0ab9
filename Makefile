# SPDX-License-Identifier: GPL-3.0-or-later
# Everyday commands. Each installs what is missing first (scripts/deps.sh).
JOBS   ?= $(shell nproc)
CMAKE  := cmake
PREFIX ?= /usr/local
SHOTS  := build/shots

.PHONY: all deps debug release asan run run-tessaro test bench shots soak install package check-package format clean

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

# Every fast test: engine, model and window tests (offscreen; those labelled wm under Xvfb and openbox).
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

# Installs the games, tools, menu entries, icons and manual pages under PREFIX (and DESTDIR).
install: release
	$(CMAKE) --install build/release --prefix $(PREFIX)

# The Debian package build/release/zenvale_<version>_<arch>.deb.
package: release
	cd build/release && cpack -G DEB
	@ls build/release/zenvale_*.deb

# Builds the package and checks it as a distribution would: lintian (no error, no warning) and the
# hardening of every program. Kept out of `make test`: it needs the Release build and the package.
check-package: package
	@sh scripts/check_package.sh $$(ls -t build/release/zenvale_*.deb | head -n 1)

format:
	@find mahjong linkpuzzle tools art -name '*.cpp' -o -name '*.h' | xargs -r clang-format -i

clean:
	rm -rf build
