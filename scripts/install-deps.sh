#!/bin/sh
# Installs the Debian packages the build, the tests and the benchmarks need, when missing.
# "install-deps.sh fuzz" adds clang and its libFuzzer runtime for the fuzzing build.
set -e
# Build: compiler, Qt (widgets, printing, charts, SQL with its SQLite driver), tests, benchmarks.
PACKAGES="cmake ninja-build g++ qt6-base-dev qt6-charts-dev libqt6sql6-sqlite libgl-dev"
PACKAGES="$PACKAGES libgtest-dev libgmock-dev libbenchmark-dev"
# Run: the fonts the layout is measured in; headless windows for the tests.
PACKAGES="$PACKAGES fonts-liberation2 xvfb xauth"
# Tests: reading back the PDFs and printed pages the program writes (pdfinfo, pdftotext,
# pdftoppm), the print tests' private spooler (cupsd, its pass-through filter, lpstat), and the
# whole section on a sped-up clock (faketime).
PACKAGES="$PACKAGES poppler-utils cups-daemon cups-core-drivers cups-client faketime"
# Packaging and its checks: dpkg-shlibdeps computes the package's dependencies.
PACKAGES="$PACKAGES dpkg-dev file lintian desktop-file-utils appstream"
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
