# make run   - build and run the game runner on its default scene
# make test  - build and run every test through CTest
# PRESET selects the CMake preset (default, ci, asan).
PRESET ?= default
BUILD_DIR := build/$(PRESET)
RUN_SECONDS ?= 5

.PHONY: run test build configure deps bench clean

deps:
	@./scripts/install-deps

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build --preset $(PRESET)

run: build
	@$(BUILD_DIR)/apps/game --seconds $(RUN_SECONDS)

test: build
	@ctest --preset $(PRESET) -j$$(nproc)

bench: build
	@rm -f $(BUILD_DIR)/bench-summary.txt
	@for b in $(BUILD_DIR)/bench/*_bench; do [ -x "$$b" ] && BENCH_SUMMARY=$(BUILD_DIR)/bench-summary.txt "$$b"; done
	@printf '\nSummary (time over its floor, measured in the same run)\n'
	@printf '%-44s %9s %9s %8s\n' ratio size measured goal
	@cat $(BUILD_DIR)/bench-summary.txt

clean:
	@rm -rf build
