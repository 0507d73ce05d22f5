#!/usr/bin/env bash
# Configuring without a library the program needs stops with the Debian
# package to install, for each library a fresh machine may lack. The library
# is hidden from CMake, not removed: nlohmann's from find_package, GMP's from
# pkg-config (a pkg-config folder of every other .pc file).
#
#   missing_library_test.sh CMAKE SOURCE_DIR
set -uo pipefail
cmake=$1
source_dir=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Every pkg-config file but GMP's.
mkdir -p "$work/pc"
for folder in $(pkg-config --variable pc_path pkg-config | tr ':' ' '); do
  [[ -d $folder ]] || continue
  for file in "$folder"/*.pc; do
    [[ -e $file ]] || continue
    case $(basename "$file") in gmp.pc | gmpxx.pc) ;; *) ln -sf "$file" "$work/pc/" ;; esac
  done
done

failures=0
# name | the package the message must name | environment and options
configure_names() {
  local name=$1 package=$2
  shift 2
  rm -rf "$work/build"
  local out
  out=$(env "$@" 2>&1)
  local status=$?
  if ((status == 0)); then
    echo "FAIL $name: the configure succeeded"
    failures=$((failures + 1))
  elif [[ $out != *"apt-get install $package"* ]]; then
    echo "FAIL $name: the message does not name $package:"
    echo "$out" | grep -A6 'CMake Error' | head -n 12
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

configure=("$cmake" -S "$source_dir" -B "$work/build" -DBUILD_TESTING=OFF)
configure_names "nlohmann's JSON library" nlohmann-json3-dev "${configure[@]}" -DCMAKE_DISABLE_FIND_PACKAGE_nlohmann_json=ON
configure_names "GMP's C++ library" libgmp-dev PKG_CONFIG_LIBDIR="$work/pc" PKG_CONFIG_PATH= "${configure[@]}"
((failures == 0)) || { echo "$failures case(s) failed"; exit 1; }
