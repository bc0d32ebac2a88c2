#!/usr/bin/env bash
# What scripts/run and scripts/test ask of the build, each run in a copy of the scripts whose setup,
# build and ctest are stand-ins that record what they were asked: the player's build never fails on
# a compiler warning, whatever the shell exports; the tests' build always does; and they build in
# trees of their own, so neither switches the other's setting.
set -euo pipefail
source="$1"
sandbox="$(mktemp -d)"
trap 'rm -rf "$sandbox"' EXIT
mkdir -p "$sandbox/scripts" "$sandbox/stubs"
cp "$source/scripts/run" "$source/scripts/test" "$sandbox/scripts/"
printf '#!/usr/bin/env bash\n' >"$sandbox/scripts/setup"
cat >"$sandbox/scripts/build" <<'STUB'
#!/usr/bin/env bash
dir="${BUILD_DIR:-build}"
echo "$dir ${GP_WERROR:-unset}" >asked
mkdir -p "$dir/bin"
printf '#!/usr/bin/env bash\n' >"$dir/bin/gamepack"
chmod +x "$dir/bin/gamepack"
STUB
printf '#!/usr/bin/env bash\n' >"$sandbox/stubs/ctest"
chmod +x "$sandbox/scripts/"* "$sandbox/stubs/ctest"

failures=0
fail() {
  echo "$1"
  failures=$((failures + 1))
}
asked() {  # script, GP_WERROR exported by the shell or "" -> "tree setting"
  rm -f "$sandbox/asked"
  (cd "$sandbox" && env ${2:+GP_WERROR=$2} PATH="$sandbox/stubs:$PATH" "scripts/$1" >/dev/null)
  cat "$sandbox/asked"
}
read -r tests_tree tests_werror <<<"$(asked test "")"
[ "$tests_werror" == ON ] || fail "scripts/test asked for GP_WERROR '$tests_werror', not ON"
for shell_werror in "" ON OFF; do
  read -r tree werror <<<"$(asked run "$shell_werror")"
  [ "$werror" == OFF ] || fail "scripts/run under GP_WERROR='$shell_werror' asked for '$werror', not OFF"
  [ "$tree" != "$tests_tree" ] || fail "scripts/run under GP_WERROR='$shell_werror' builds in the tests' tree, $tree"
done
exit $((failures > 0))
