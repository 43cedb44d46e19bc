# make         - build, then name the two commands below
# make run     - build and play the save system's example game by its input script
# make play    - build and open the example game's menu in a window, to play it yourself
# make test    - build and run every test through CTest
# make screenshots - build and record the README's screenshots into docs/screenshots/
# make package - build the Debian package (build/<preset>/narrative-adventure_<version>_<arch>.deb)
# PRESET selects the CMake preset (default, ci, asan).
PRESET ?= default
BUILD_DIR := build/$(PRESET)
# The example game's playthrough: its menu scene, its script, and fresh data
# and cache folders for every run (the script creates a new slot).
PLAYTHROUGH_SCENE := TLK2_CompleteGame_Menu_Learn
PLAYTHROUGH_SCRIPT := content/scripts/CompleteGame.input
PLAYTHROUGH_DIR := $(BUILD_DIR)/playthrough

.PHONY: all run play test package build configure deps bench clean screenshots

# Plain `make`: build, then name the two commands to go on with.
all: build
	@echo
	@echo "Built in $(BUILD_DIR). Next:"
	@echo "  make run     # plays the example game by its input script"
	@echo "  make test    # runs every test through CTest"

deps:
	@./scripts/install-deps

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build --preset $(PRESET)

run: build
	@rm -rf $(PLAYTHROUGH_DIR)
	@$(BUILD_DIR)/apps/game $(PLAYTHROUGH_SCENE) --input $(PLAYTHROUGH_SCRIPT) --seconds 300 \
	  --data-dir $(PLAYTHROUGH_DIR)/data --cache-dir $(PLAYTHROUGH_DIR)/cache

# Without a display the runner says so in one line and exits 2.
play: build
	@$(BUILD_DIR)/apps/game $(PLAYTHROUGH_SCENE) --window

test: build
	@ctest --preset $(PRESET) -j$$(nproc)

# One telling frame of each scene the README shows, drawn headless.
screenshots: build
	@./scripts/record-screenshots $(BUILD_DIR)/apps/game docs/screenshots

package: build
	@cmake --build --preset $(PRESET) --target package

bench: build
	@rm -f $(BUILD_DIR)/bench-summary.txt
	@for b in $(BUILD_DIR)/bench/*_bench; do [ -x "$$b" ] && BENCH_SUMMARY=$(BUILD_DIR)/bench-summary.txt "$$b"; done
	@printf '\nSummary (time over its floor, measured in the same run)\n'
	@printf '%-44s %9s %9s %8s\n' ratio size measured goal
	@cat $(BUILD_DIR)/bench-summary.txt

clean:
	@rm -rf build
