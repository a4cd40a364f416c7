#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once as built, once more under
# AddressSanitizer and UndefinedBehaviorSanitizer (leaks at exit included).
source "$(dirname "$0")/scripts/setup.sh"
install_missing

build "$BUILD_DIR"
ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$(nproc)"

SANITIZED_DIR="$ROOT_DIR/build-sanitized"
build "$SANITIZED_DIR" -DBROADSIDE_SANITIZE=ON -DBROADSIDE_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS="suppressions=$ROOT_DIR/tests/leaks.supp:print_suppressions=0" \
  ctest --test-dir "$SANITIZED_DIR" --output-on-failure -j "$(nproc)"
