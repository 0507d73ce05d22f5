#!/usr/bin/env bash
# `make run` and `make test` on machines that lack a Debian package, played
# with stand-ins for dpkg-query, id, sudo, apt-get and cmake on PATH: nothing
# is installed or removed for real, and no build is made. Each case runs the
# Makefile and the check in a folder of their own, where the program is a
# script that says it started.
#
#   debian_packages_test.sh SOURCE_DIR
set -uo pipefail
source_dir=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/fake" "$work/tree/.ci" "$work/tree/build/release"
cp "$source_dir/Makefile" "$work/tree/"
cp "$source_dir/.ci/debian-packages" "$work/tree/.ci/"
printf '#!/bin/sh\necho "pvns started"\n' >"$work/tree/build/release/pvns"
chmod +x "$work/tree/build/release/pvns"

# Each stand-in notes how it was called in $LOG; apt-get's install ends
# with $APT_STATUS.
cat >"$work/fake/dpkg-query" <<'SCRIPT'
#!/bin/sh
for package; do :; done
case " $MISSING " in *" $package "*) echo "dpkg-query: no packages found matching $package" >&2; exit 1 ;; esac
printf 'install ok installed'
SCRIPT
cat >"$work/fake/id" <<'SCRIPT'
#!/bin/sh
echo "$USER_ID"
SCRIPT
cat >"$work/fake/sudo" <<'SCRIPT'
#!/bin/sh
[ "$SUDO" = works ] || { echo "sudo: a password is required" >&2; exit 1; }
[ "$1" = -n ] && shift
[ "$1" = true ] && exit 0
echo "sudo $*" >>"$LOG"
exec "$@"
SCRIPT
cat >"$work/fake/apt-get" <<'SCRIPT'
#!/bin/sh
echo "apt-get $*" >>"$LOG"
[ "$1" = install ] && exit "${APT_STATUS:-0}"
exit 0
SCRIPT
for tool in cmake ctest; do
  printf '#!/bin/sh\necho "%s $*" >>"$LOG"\n' "$tool" >"$work/fake/$tool"
done
chmod +x "$work/fake/"*

failures=0
# name | make target | missing packages | user id | sudo | apt-get's status
#   | make's status (0 or "fails") | lines of the log, "|"-separated, in order | text the output must have
check() {
  local name=$1 target=$2 missing=$3 uid=$4 sudo=$5 apt=$6 status=$7 log=$8 shown=$9
  local out got
  : >"$work/log"
  # Run from make test, make's own settings (PVNS_WERROR=ON among them) would reach this make too.
  out=$(cd "$work/tree" && env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL -u PVNS_WERROR PATH="$work/fake:$PATH" LOG="$work/log" MISSING="$missing" USER_ID="$uid" \
    SUDO="$sudo" APT_STATUS="$apt" make --no-print-directory "$target" 2>&1)
  got=$?
  local problems=""
  if [[ $status == 0 ]]; then
    ((got == 0)) || problems+=" make failed ($got);"
  else
    ((got != 0)) || problems+=" make succeeded;"
  fi
  local want
  want=$(tr '|' '\n' <<<"$log" | sed '/^$/d')
  [[ "$(cat "$work/log")" == "$want" ]] || problems+=" calls were:
$(cat "$work/log")
 not:
$want
;"
  [[ -z $shown || $out == *"$shown"* ]] || problems+=" the output lacks '$shown';"
  if [[ -n $problems ]]; then
    echo "FAIL $name:$problems"
    echo "  output: $out"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

release='cmake --preset release -DPVNS_WERROR:BOOL=OFF|cmake --build --preset release'
tests='cmake --preset test -DPVNS_WERROR:BOOL=OFF|cmake --build --preset test|ctest --preset test'
install_quiet='apt-get install -y -qq'
check "everything installed: make run builds and starts" \
  run "" 1000 no 0 0 "$release" "pvns started"
check "a user without sudo: the apt-get line, before CMake" \
  run "nlohmann-json3-dev" 1000 no 0 fails "" "  apt-get install nlohmann-json3-dev"
check "make test too, every missing package on the one line" \
  test "libgmp-dev nlohmann-json3-dev" 1000 no 0 fails "" "  apt-get install libgmp-dev nlohmann-json3-dev"
check "root installs what is missing, then builds and starts" \
  run "nlohmann-json3-dev" 0 no 0 0 "apt-get update -qq|$install_quiet nlohmann-json3-dev|$release" "pvns started"
check "sudo without a password installs it too" \
  test "locales" 1000 works 0 0 \
  "sudo apt-get update -qq|apt-get update -qq|sudo env DEBIAN_FRONTEND=noninteractive $install_quiet locales|$install_quiet locales|$tests" ""
check "an install that fails stops the build" \
  run "libgmp-dev" 0 no 100 fails "apt-get update -qq|$install_quiet libgmp-dev" ""
((failures == 0)) || { echo "$failures case(s) failed"; exit 1; }
