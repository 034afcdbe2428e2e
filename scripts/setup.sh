#!/usr/bin/env bash
# Installs the Debian packages that the named purposes need; skips what is already there.
# usage: setup.sh [run] [test] [bench]   (no name: run; test and bench include run)
set -euo pipefail

# run: building the wizard and starting it. C, C++ and make, not build-essential, whose dpkg-dev
# the build never uses; gcc also assembles the carried application image (.incbin). The toolkit's
# package brings GTK and the libraries the program loads; GTK's SVG image loader (librsvg2-common),
# only recommended by GTK, draws the theme's radio bullet without a warning at every start. No
# pkg-config (CMake asks wx-config), no python3 (the banner's generator is run by hand).
run=(
  gcc g++ make cmake
  libwxgtk3.2-dev librsvg2-common
)

# test: scripts/test.sh. The test frameworks, and Google Benchmark since the test tree builds the
# benchmark programs too; a virtual X server (xvfb-run needs xauth) with a session bus and the
# accessibility registry that the end-to-end test reads the window through; xdotool clicks, import
# (imagemagick) keeps a screenshot of a failure, lnkinfo (liblnk-utils) reads the written shortcuts.
test=(
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth dbus-x11 at-spi2-core
  python3 python3-pyatspi
  xdotool imagemagick liblnk-utils
)

# bench: bench/run.sh. Google Benchmark; Xvfb with a session bus; as on a desktop, the accessibility
# bus that GTK programs join at start-up, so that the start-up and memory figures include it;
# xdotool to see the window mapped, hyperfine and /usr/bin/time to take the figures, python3 to sum
# them up.
bench=(
  libbenchmark-dev
  xvfb dbus-x11 at-spi2-core
  xdotool hyperfine time python3
)

[ $# -gt 0 ] || set -- run
packages=("${run[@]}")
for purpose in "$@"; do
  case $purpose in
    run) ;;
    test) packages+=("${test[@]}") ;;
    bench) packages+=("${bench[@]}") ;;
    *) echo "setup.sh: unknown purpose '$purpose' (run, test or bench)" >&2; exit 2 ;;
  esac
done

missing=()
for p in $(printf '%s\n' "${packages[@]}" | sort -u); do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "missing packages: ${missing[*]} (run as root to install them)" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
