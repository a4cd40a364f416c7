#!/usr/bin/env bash
# Checks that the hardened build is what it claims: the program has the protections hardening-check
# can see, and what it cannot see in a program is held where it can be, in each object and in each
# compile command.
# Usage: HardenedBuildTest.sh BUILD_DIR
set -euo pipefail
build=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v hardening-check >/dev/null || fail "hardening-check is not installed (./test.sh installs devscripts)"

report=$(hardening-check "$build/broadside") || true
for protection in "Position Independent Executable" "Stack protected" "Read-only relocations" "Immediate binding"; do
  grep -q "^ $protection: yes" <<<"$report" || fail "hardening-check: $(grep "^ $protection:" <<<"$report")"
done

# Debian's start files carry no control-flow note, so no program linked here has one; the linker
# would drop ours from a program where every object but one had it.
if [ "$(uname -m)" = x86_64 ]; then
  # The objects this build makes, as its build file names them: a folder built before may also hold
  # objects of targets that have since moved or gone.
  objects=0
  while IFS= read -r object; do
    [ -f "$build/$object" ] || continue
    objects=$((objects + 1))
    readelf -n "$build/$object" | grep -q "x86 feature: IBT, SHSTK" || fail "$object carries no IBT and SHSTK note"
  done < <(ninja -C "$build" -t targets all | sed -n 's/^\(.*\.o\): [A-Z]*_COMPILER__.*/\1/p')
  [ "$objects" -gt 0 ] || fail "no objects under $build"
fi

# Stack-clash probes show only in functions with large frames, of which the game may have none.
for flag in -fstack-clash-protection -fstack-protector-strong -D_FORTIFY_SOURCE=; do
  if grep '"command":' "$build/compile_commands.json" | grep -v -e "$flag"; then
    fail "the compile commands above lack $flag"
  fi
done
echo "the build is hardened"
