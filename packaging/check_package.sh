#!/bin/sh
# Builds the Debian package from a finished build and checks it as a user's system would see it:
# the files it holds, its control fields, the menu entry and metadata inside it, and lintian.
# usage: check_package.sh <build folder> <application id>
set -eu
build=$1
id=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/*.deb)

fail() { echo "package check: $*"; exit 1; }

dpkg-deb -c "$deb" | awk '{print $6}' | sed 's#^\./#/#' >"$work/files"
for f in /usr/bin/verbalcat "/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/verbalcat/verbalcat-charts.so" \
         "/usr/share/applications/$id.desktop" \
         "/usr/share/metainfo/$id.metainfo.xml" /usr/share/man/man1/verbalcat.1.gz \
         /usr/share/doc/verbalcat/copyright /usr/share/doc/verbalcat/changelog.gz; do
  grep -qx "$f" "$work/files" || fail "$f is missing"
done
for size in 32 48 64 128 256; do
  grep -qx "/usr/share/icons/hicolor/${size}x$size/apps/verbalcat.png" "$work/files" ||
    fail "the ${size}x$size icon is missing"
done

[ "$(dpkg-deb -f "$deb" Section)" = education ] || fail "section is not education"
depends=$(dpkg-deb -f "$deb" Depends)
for p in libqt6widgets6 libqt6printsupport6 libqt6charts6 libqt6sql6 libqt6sql6-sqlite \
         qt6-qpa-plugins fonts-liberation2; do
  echo "$depends" | grep -q "$p" || fail "Depends lacks $p: $depends"
done

dpkg-deb -x "$deb" "$work/root"
grep -qx "Exec=/usr/bin/verbalcat" "$work/root/usr/share/applications/$id.desktop" ||
  fail "the menu entry does not start /usr/bin/verbalcat"
desktop-file-validate "$work/root/usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/$id.metainfo.xml"
for elf in usr/bin/verbalcat "usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/verbalcat/verbalcat-charts.so"; do
  file "$work/root/$elf" | grep -q "stripped" &&
    ! file "$work/root/$elf" | grep -q "not stripped" || fail "/$elf is not stripped"
done

# Errors fail the check; the warnings kept are listed in README's packaging section.
lintian --fail-on error --tag-display-limit 0 "$deb"
echo "package check: $(basename "$deb") passes"
