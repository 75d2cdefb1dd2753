#!/usr/bin/env bash
# Builds the fuzz targets with clang (once; later runs only rebuild what changed)
# and runs each over its seed corpus for a few seconds, so a regression in a
# checker or reader shows in the test suite.
#
#   smoke.sh SOURCE_DIR BUILD_DIR [SECONDS]
set -euo pipefail
src=$1
build=$2
seconds=${3:-4}

for tool in clang clang++; do
    command -v "$tool" >/dev/null || { echo "fuzz smoke: $tool is not installed"; exit 1; }
done
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
if [[ ! -f "$build/build.ninja" ]]; then
    cmake -S "$src/tests/fuzz" -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
        -DTOLVAN_FUZZ=ON "${launcher[@]}" >/dev/null
fi
cmake --build "$build" -j "${TOLVAN_JOBS:-2}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for target in fuzz_modelfile fuzz_settings fuzz_text fuzz_network fuzz_transcript fuzz_part; do
    # New inputs go to a scratch folder; the seeds stay as they are. A fixed seed
    # makes the suite's run the same each time: a longer hunt is a run of its own.
    mkdir -p "$work/$target"
    echo "fuzz smoke: $target"
    if ! "$build/$target" -seed=1 -max_total_time="$seconds" -timeout=20 -rss_limit_mb=3072 -max_len=65536 \
            -artifact_prefix="$work/" "$work/$target" "$src/tests/fuzz/corpus/$target" >"$work/$target.log" 2>&1; then
        tail -n 60 "$work/$target.log"
        status=1
    else
        grep -E "^Done|#[0-9]+.*DONE" "$work/$target.log" | tail -n 1 || true
    fi
done
exit $status
