#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
source "$(dirname "$0")/scripts/setup.sh"
install_missing
build -DBROADSIDE_TESTS=ON -DBROADSIDE_BENCH=ON
ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$(nproc)"
