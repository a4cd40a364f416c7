#!/usr/bin/env bash
# Installs what is missing, then builds and tests three ways: a Release build with g++ as a
# packager makes it, running every test (the package test packs this build); a Release build with
# clang++, running the unit tests; and a build under AddressSanitizer and UndefinedBehaviorSanitizer
# (leaks at exit included), running every test again. Warnings are errors in all three. Before
# them, the Windows copy is cross-built with its unit tests, which run under Wine; the Release
# build's end-to-end tests drive it too.
source "$(dirname "$0")/scripts/setup.sh"
install_missing "${GAME_PACKAGES[@]}" "${PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}"
source "$ROOT_DIR/scripts/windows/build.sh"

# Every C++ file keeps the format .clang-format describes; clang-format names any that strays.
git -C "$ROOT_DIR" ls-files -z '*.cpp' '*.h' | (cd "$ROOT_DIR" && xargs -0 clang-format --dry-run --Werror)

# The end-to-end tests mostly wait on the game's clock: two slots beyond the cores keep them busy.
JOBS=$(($(nproc) + 2))
STRICT=(-DBROADSIDE_WERROR=ON -DBROADSIDE_TESTS=ON)

windows_build "${STRICT[@]}" -DCMAKE_UNITY_BUILD=ON
windows_unit_tests -j "$JOBS"

# build/ compiles file by file, as a packager's build does, so a missing include shows there; the
# other two compile their files in batches (unity builds), which takes half the time.
build "$BUILD_DIR" "${STRICT[@]}" -DCMAKE_BUILD_TYPE=Release -DCMAKE_UNITY_BUILD=OFF \
  -DBROADSIDE_BENCH=ON -DBROADSIDE_FUZZ=ON -DBROADSIDE_WINDOWS_GAME="$WINDOWS_BUILD_DIR/broadside.exe"
ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$JOBS"

CLANG_DIR="$ROOT_DIR/build-clang"
build "$CLANG_DIR" "${STRICT[@]}" -DCMAKE_BUILD_TYPE=Release -DCMAKE_UNITY_BUILD=ON \
  -DCMAKE_CXX_COMPILER=clang++ -DBROADSIDE_BENCH=OFF -DBROADSIDE_FUZZ=OFF
ctest --test-dir "$CLANG_DIR" --output-on-failure -j "$JOBS" -L unit

SANITIZED_DIR="$ROOT_DIR/build-sanitized"
build "$SANITIZED_DIR" "${STRICT[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_UNITY_BUILD=ON \
  -DBROADSIDE_SANITIZE=ON -DBROADSIDE_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS="suppressions=$ROOT_DIR/tests/leaks.supp:print_suppressions=0" \
  ctest --test-dir "$SANITIZED_DIR" --output-on-failure -j "$JOBS"
