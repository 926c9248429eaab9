# Wraps CMake. `make run` and `make test` install what they need first.
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
RUN_ARGS ?=
FUZZ_SECONDS ?= 60

.PHONY: all deps build run test bench assets package fuzz mutants format clean soak balance

all: build

deps:
	@bash scripts/install-deps.sh

build: deps
	@cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DEH_BIN_DIR=$(CURDIR)/build/bin $(CMAKE_FLAGS) >/dev/null
	@cmake --build build/release -j $(JOBS)

run: build
	./build/bin/emberhollow $(RUN_ARGS)

# Tests run under the address and undefined-behaviour sanitizers.
test: deps
	@cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DEH_SANITIZE=ON -DEH_BENCH=OFF -DEH_BIN_DIR=$(CURDIR)/build/asan/bin $(CMAKE_FLAGS) >/dev/null
	@cmake --build build/asan -j $(JOBS)
	@cd build/asan && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --output-on-failure -j $(JOBS) --timeout 600

# Machine-played runs: SOAK_RUNS under the sanitizers (fails on a crash, a sanitizer report, a leak or a
# stuck run), BALANCE_RUNS in Release written up in build/balance.md. RUN_JOBS series run side by side;
# RUN_ARGS_BOT go to every run (the scene the runs start in, for one).
SOAK_RUNS ?= 50
BALANCE_RUNS ?= 200
RUN_JOBS ?= 5
RUN_SEED ?= 1
RUN_ARGS_BOT ?=

soak: deps
	@cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DEH_SANITIZE=ON -DEH_BENCH=OFF -DEH_BIN_DIR=$(CURDIR)/build/asan/bin $(CMAKE_FLAGS) >/dev/null
	@cmake --build build/asan -j $(JOBS) --target emberhollow
	@start=$$(date +%s); ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		scripts/autoplay_runs.sh build/asan/bin/emberhollow $(SOAK_RUNS) $(RUN_JOBS) $(RUN_SEED) build/soak.jsonl $(RUN_ARGS_BOT); \
		echo "soak took $$(( $$(date +%s) - start )) s; lines in build/soak.jsonl, messages in build/soak.jsonl.log"; \
		python3 scripts/run_report.py summary build/soak.jsonl

balance: deps
	@cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DEH_BIN_DIR=$(CURDIR)/build/bin $(CMAKE_FLAGS) >/dev/null
	@cmake --build build/release -j $(JOBS) --target emberhollow
	@scripts/autoplay_runs.sh build/bin/emberhollow $(BALANCE_RUNS) $(RUN_JOBS) $(RUN_SEED) build/balance.jsonl $(RUN_ARGS_BOT)
	@python3 scripts/run_report.py balance build/balance.jsonl build/balance.md

# A .deb of the Release build in build/release (cpack).
package: build
	@cd build/release && cpack -G DEB

# The route table runs over the MovingAI maps beside the checkout (override with NAV_SAMPLES=DIR).
NAV_SAMPLES ?= $(firstword $(wildcard ../shared/samples/nav ../../shared/samples/nav) ../shared/samples/nav)
# Each method runs this many times per map; the table shows the median mean.
ROUTE_REPEAT ?= 3

bench: build
	@for b in build/bin/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2 || exit 1; done
	@echo "== routes over $(NAV_SAMPLES) (load: $$(cut -d' ' -f1-3 /proc/loadavg))"
	@REPEAT=$(ROUTE_REPEAT) bench/pathtable.sh build/bin/emberhollow-pathbench $(NAV_SAMPLES)
	@echo "== the same with a rescan before every 100th query"
	@REPEAT=$(ROUTE_REPEAT) bench/pathtable.sh build/bin/emberhollow-pathbench $(NAV_SAMPLES) --rescan-every 100

assets: deps
	@cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DEH_BIN_DIR=$(CURDIR)/build/bin $(CMAKE_FLAGS) >/dev/null
	@cmake --build build/release -j $(JOBS) --target artgen
	./build/bin/artgen $(CURDIR)

# Each fuzzer's whole log goes to build/fuzz/<name>.log and only its end is shown; a finding stops the
# target with the fuzzer's own status.
fuzz:
	@scripts/install-deps.sh fuzz
	@CXX=clang++-16 cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DEH_FUZZ=ON -DEH_TESTS=OFF -DEH_BENCH=OFF -DEH_BIN_DIR=$(CURDIR)/build/fuzz/bin >/dev/null
	@cmake --build build/fuzz -j $(JOBS)
	@for f in build/fuzz/bin/fuzz_*; do n=$$(basename $$f); mkdir -p fuzz-corpus/$$n; log=build/fuzz/$$n.log; \
		echo "== $$n for $(FUZZ_SECONDS)s"; \
		$$f -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 fuzz-corpus/$$n tests/fuzz/seeds/$$n >$$log 2>&1; \
		status=$$?; \
		if [ $$status -ne 0 ]; then tail -n 40 $$log; echo "== $$n FAILED (status $$status); whole log: $$log"; exit $$status; fi; \
		tail -n 6 $$log; done

# One-line changes to the code (scripts/mutants.txt) made in a scratch copy under build/mutants; prints
# every change that no test noticed. Not part of `make test`.
mutants: deps
	@JOBS=$(JOBS) scripts/mutants.sh

format:
	@find src tests bench tools -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	rm -rf build
