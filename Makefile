# Every target does its own set-up: missing Debian packages are installed, the build is configured.
.PHONY: deps configure build run test bench test-asan fuzz format clean install package

deps:
	@sh scripts/install-deps.sh

configure: deps
	@cmake --preset default >/dev/null

build: configure
	@cmake --build --preset default

run: build
	./build/default/src/intro/verbalcat

test: build
	@ctest --preset default

# PREFIX=~/.local installs for the current user only; the default prefix is /usr/local.
install: build
	@cmake --install build/default $(if $(PREFIX),--prefix $(PREFIX))

# The Debian package, in build/default/deb/.
package: build
	@cpack --config build/default/CPackConfig.cmake
	@ls build/default/deb/*.deb

bench: build
	@sh bench/run.sh build/default

test-asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan
	@ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp ctest --preset asan

# FUZZ_SECONDS=N runs each saved-test reader's fuzzer for N seconds (default 60).
FUZZ_SECONDS ?= 60
fuzz:
	@sh scripts/install-deps.sh fuzz
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz
	@bash tests/fuzz/run.sh build/fuzz $(FUZZ_SECONDS)

format:
	@find src tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build
