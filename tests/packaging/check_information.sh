#!/usr/bin/env bash
# quenlock --help and --version answer in a terminal with no display at all.
set -euo pipefail
program=$1 version=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help) ||
  fail "quenlock --help failed without a display"
grep -q -- '--version' <<<"$help" || fail "quenlock --help does not list --version: $help"
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" -h)" = "$help" ] ||
  fail "quenlock -h differs from --help"
got=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version) ||
  fail "quenlock --version failed without a display"
[ "$got" = "quenlock $version" ] || fail "quenlock --version printed '$got'"

echo "quenlock --help and --version work without a display"
