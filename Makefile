# Brixola2: cross-built for 32-bit Windows, tested under Wine in Xvfb.
#   make play   install what is missing, build, and start the game full screen (needs a DISPLAY)
#   make test   install what is missing, build the game, the release and the fuzz targets,
#               and run every test headless
#   make dist   build the game into dist/ only
#   make bench  build and run the benchmarks
#   make release  build the zip and the installer into release/
#   make docs   take docs/page1.png from the game's first board
#   make fuzz   build the fuzz targets and run a campaign against the file readers

BUILD   := build
HOST    := $(BUILD)/host
WIN     := $(BUILD)/win
CONTENT := $(BUILD)/content
FUZZ    := $(BUILD)/fuzz
GEN     := $(HOST)/gen/brixgen
NATIVE  := $(BUILD)/native-bench
JOBS    ?= $(shell nproc)
XVFB    := xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp"
# The benchmarks run on a wide screen, where the game's picture is also measured scaled.
XVFB_WIDE := xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp"

.PHONY: all deps host content win dist release docs test play bench fuzz fuzz-targets clean

all: dist

deps:
	@scripts/install-deps.sh

host: deps
	@[ -f $(HOST)/build.ninja ] || cmake -S tools -B $(HOST) -G Ninja -DCMAKE_BUILD_TYPE=Release
	@cmake --build $(HOST) -j $(JOBS)

# The generator runs again only when it was rebuilt (its inputs are its sources).
$(CONTENT)/.stamp: $(GEN)
	@rm -rf $(CONTENT).tmp
	@$(GEN) --out $(CONTENT).tmp
	@rm -rf $(CONTENT) && mv $(CONTENT).tmp $(CONTENT)
	@touch $@

content: host
	@$(MAKE) --no-print-directory $(CONTENT)/.stamp

win: content
	@[ -f $(WIN)/build.ninja ] || cmake -S . -B $(WIN) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-i686.cmake -DCONTENT_DIR=$(CURDIR)/$(CONTENT)
	@cmake --build $(WIN) -j $(JOBS)

# dist/ keeps what the game wrote there (save2, options2.dta) across rebuilds.
dist: win
	@scripts/lay-out-dist.sh $(WIN) $(CONTENT) dist

release: dist
	@scripts/make-release.sh $(WIN) $(CONTENT) release

# The README's picture of page 1, taken from the game itself on a virtual screen; the
# end-to-end test test_docs.py fails until this is run after a change to page 1's look.
docs: dist
	@scripts/wine-prefix.sh
	@$(XVFB) python3 tests/e2e/page1_picture.py docs/page1.png

# Native libFuzzer targets of the file readers (fuzz/), built with clang.
fuzz-targets: content
	@[ -f $(FUZZ)/build.ninja ] || CC=clang CXX=clang++ cmake -S fuzz -B $(FUZZ) -G Ninja \
	  -DCMAKE_BUILD_TYPE=Release
	@cmake --build $(FUZZ) -j $(JOBS)

# FUZZ_RUNS inputs per reader (1,000,000 unless told), on FUZZ_CORES cores (5).
fuzz: fuzz-targets
	@scripts/fuzz.sh campaign $(FUZZ) $(CONTENT)

# The release test installs and unpacks what release/ holds, so test builds it first;
# the fuzz smoke run needs the fuzz targets.
test: dist release fuzz-targets
	@scripts/wine-prefix.sh
	@$(XVFB) scripts/run-tests.sh

# The game takes the whole screen, so it needs one that can be seen: without a DISPLAY
# this says so and ends before building anything.
play:
	@if [ -z "$$DISPLAY" ]; then \
	  echo "play: no DISPLAY: the game needs a screen you can see; run make play in a desktop session" >&2; \
	  echo "play: (make dist builds the game without one, make test runs it on a virtual screen)" >&2; \
	  exit 1; fi
	@$(MAKE) --no-print-directory dist
	@scripts/wine-prefix.sh
	@scripts/play.sh

bench: dist
	@scripts/wine-prefix.sh
	@cmake --build $(WIN) -j $(JOBS) --target benches
	@[ -f $(NATIVE)/build.ninja ] || cmake -S bench/native -B $(NATIVE) -G Ninja -DCMAKE_BUILD_TYPE=Release
	@cmake --build $(NATIVE) -j $(JOBS)
	@$(XVFB_WIDE) scripts/run-benches.sh $(WIN) $(NATIVE)

clean:
	rm -rf $(BUILD) dist release
