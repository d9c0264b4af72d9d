#!/usr/bin/env bash
# Builds the Debian package from the build tree, checks what it holds and what it depends on,
# unpacks it and runs the unpacked programs, validates the metainfo and lints the package.
# Without the packaging tools the test is skipped (exit 77) and says what to install.
set -euo pipefail
build=$1 version=$2 cpack=$3
skipped=77
fail() { echo "FAIL: $*" >&2; exit 1; }

missing=()
command -v "$cpack" >/dev/null || missing+=("cpack (apt-get install cmake)")
command -v dpkg-deb >/dev/null || missing+=("dpkg-deb (apt-get install dpkg)")
command -v dpkg-shlibdeps >/dev/null || missing+=("dpkg-shlibdeps (apt-get install dpkg-dev)")
if [ ${#missing[@]} -gt 0 ]; then
  echo "SKIPPED: the Debian package was not built; missing: ${missing[*]}." \
    "scripts/setup-debian installs them."
  exit $skipped
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack could not build the package"; }
deb=$work/quenlock_${version}_amd64.deb
[ -f "$deb" ] || fail "cpack made no $deb: $(ls "$work")"

# Everything the package must carry, and nothing outside these folders.
expected=(
  ./usr/bin/quenlock
  ./usr/bin/quenlock-cli
  ./usr/share/applications/quenlock.desktop
  ./usr/share/icons/hicolor/scalable/apps/quenlock.svg
  ./usr/share/metainfo/io.github.quenlock.Quenlock.metainfo.xml
  ./usr/share/man/man1/quenlock.1.gz
  ./usr/share/man/man1/quenlock-cli.1.gz
  ./usr/share/bash-completion/completions/quenlock-cli
  ./usr/share/doc/quenlock/copyright
  ./usr/share/doc/quenlock/changelog.gz
  ./usr/share/doc/quenlock/manual.html
)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/quenlock.png")
done
# The web edition goes beside the manual whenever the build tree has it (scripts/web, which
# scripts/package and CI run first).
[ -f "$build/web/quenlock.html" ] && expected+=(./usr/share/doc/quenlock/quenlock.html)
contents=$(dpkg-deb -c "$deb" | awk '{ print $NF }')
for path in "${expected[@]}"; do
  grep -qxF "$path" <<<"$contents" || fail "the package lacks $path"
done
stray=$(grep -vE '^\./usr/(bin|share/(applications|icons|metainfo|man|bash-completion|doc))(/|$)|^\./(usr/(share/)?)?$' \
  <<<"$contents" || true)
[ -z "$stray" ] || fail "the package holds files it should not: $stray"

depends=$(dpkg-deb -f "$deb" Depends)
depended=$(sed 's/ ([^)]*)//g; s/, /\n/g' <<<"$depends")
for package in libc6 libstdc++6 libqt6widgets6 libqt6charts6 libqt6svg6 qt6-qpa-plugins; do
  grep -qxF "$package" <<<"$depended" || fail "Depends lacks $package: $depends"
done

root=$work/root
dpkg-deb -x "$deb" "$root"
for size in 16 256; do
  png=$root/usr/share/icons/hicolor/${size}x${size}/apps/quenlock.png
  [ "$(file -b "$png" | grep -oE '[0-9]+ x [0-9]+')" = "$size x $size" ] ||
    fail "the ${size}px icon is $(file -b "$png")"
done

if [ -f "$build/web/quenlock.html" ]; then
  cmp -s "$build/web/quenlock.html" "$root/usr/share/doc/quenlock/quenlock.html" ||
    fail "the package's quenlock.html is not the one scripts/web built"
fi

# Every picture the manual shows is in the package beside it.
doc=$root/usr/share/doc/quenlock
pictures=$(grep -oE 'src="[^"]+"' "$doc/manual.html" | sed 's/^src="//; s/"$//')
[ -n "$pictures" ] || fail "the manual shows no screenshots"
for picture in $pictures; do
  [ -f "$doc/$picture" ] || fail "the manual's $picture is not in the package"
done

# The licence, as Debian and the software centres read it.
grep -qxF "License: GPL-3.0-or-later" "$doc/copyright" || fail "the copyright file names no GPL-3.0-or-later"
grep -qF "<project_license>GPL-3.0-or-later</project_license>" \
  "$root/usr/share/metainfo/io.github.quenlock.Quenlock.metainfo.xml" ||
  fail "the metainfo names no project licence"

# The worked example, from the unpacked program, as the build tree's program prints it.
example=(--mean-x 100 --sd-x 15 --mean-y 90 --sd-y 12 --t 6.5 --n 40 --case-x 110 --case-y 80)
unpacked=$("$root/usr/bin/quenlock-cli" "${example[@]}") || fail "the unpacked quenlock-cli failed"
built=$("$build/cli/quenlock-cli" "${example[@]}")
[ "$unpacked" = "$built" ] || fail "the unpacked quenlock-cli prints another report"
grep -q "Effect size (Z-OP) = " <<<"$unpacked" || fail "the unpacked quenlock-cli printed no report: $unpacked"
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/quenlock" --version)" = \
  "quenlock $version" ] || fail "the unpacked quenlock does not tell its version"

if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --pedantic \
    "$root/usr/share/metainfo/io.github.quenlock.Quenlock.metainfo.xml" >&2 ||
    fail "appstreamcli finds faults in the metainfo"
else
  echo "NOTE: appstreamcli is not installed (apt-get install appstream); metainfo not validated."
fi

if command -v lintian >/dev/null; then
  lintian --fail-on error "$deb" >&2 || fail "lintian reports errors"
else
  echo "NOTE: lintian is not installed (apt-get install lintian); the package was not linted."
fi
echo "package $(basename "$deb"): contents, dependencies and the worked example checked"
