# On a machine without make, use ./run and ./test instead: they install make as well.
#   make run      installs what is missing, builds and starts Quillet
#   make test     installs what is missing, builds and runs every test
#   make package  builds the Debian package (build-deb/quillet_*.deb, and its -dbgsym)
#   make install  installs into PREFIX (default /usr/local); DESTDIR is honoured
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
PREFIX ?= /usr/local

.PHONY: all deps configure build run test bench format clean fuzz sanitize install package

all: build

# The package list lives in packages.txt, shared with ./run and ./test.
deps:
	@packaging/install-deps.sh

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

configure: deps $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/quillet

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

# Hostile input: libFuzzer targets (clang) in their own build folder, each run for
# FUZZ_SECONDS; and the whole test suite built with ASan and UBSan (-DQUILLET_SANITIZE=ON).
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 180
SANITIZE_BUILD ?= build-sanitize

fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLET_FUZZ=ON \
	  -DCMAKE_CXX_COMPILER=clang++
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets
	nice fuzz/run-fuzzers.sh $(FUZZ_BUILD)/fuzz $(FUZZ_SECONDS)

sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLET_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

format:
	find src tools tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD)

# Installing and packaging
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# The package is built in its own folder, with Debian's hardening flags and without the tests,
# and checked with lintian where it is installed. Its prefix is /usr, so the program's private
# modules go to the multiarch library folder, where no ldconfig run is needed.
DEB_BUILD ?= build-deb
package: deps
	cmake -S . -B $(DEB_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLET_DEB_FLAGS=ON -DQUILLET_TESTS=OFF \
	  -DCMAKE_INSTALL_PREFIX=/usr
	cmake --build $(DEB_BUILD) -j $(JOBS)
	cd $(DEB_BUILD) && cpack -G DEB
	packaging/fix-dbgsym.sh $(DEB_BUILD)
	packaging/check-package.sh $(DEB_BUILD)
