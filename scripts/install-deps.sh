#!/bin/sh
# Installs the Debian packages the build, the tests and the benchmarks need, when missing.
# "install-deps.sh fuzz" adds clang and its libFuzzer runtime for the fuzzing build.
set -e
PACKAGES="cmake ninja-build g++ qt6-base-dev libqt6sql6-sqlite qt6-charts-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation2 xvfb xauth"
[ "${1:-}" = fuzz ] && PACKAGES="$PACKAGES clang libclang-rt-14-dev"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "installing:$missing"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq $missing
