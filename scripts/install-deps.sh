#!/usr/bin/env bash
# Installs the Debian packages the project needs, and only those that are missing.
# Usage: scripts/install-deps.sh [--test] [--package]
#   (none)     what building and running the game need
#   --test     and the test tools (GoogleTest, Benchmark, the mail test server, Xvfb, ...)
#   --package  and what `cpack -G DEB` needs
# Quick when everything is present: apt is only touched for missing packages.
set -euo pipefail

PACKAGES=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libimgui-dev nlohmann-json3-dev libcurl4-openssl-dev
  fonts-dejavu-core ca-certificates
)
TEST_PACKAGES=(
  git libgtest-dev libgmock-dev libbenchmark-dev
  python3 python3-aiosmtpd openssl curl
  xvfb xauth x11-utils imagemagick sox file
  desktop-file-utils appstream
  clang-16 libclang-rt-16-dev
)
PACKAGE_PACKAGES=(dpkg-dev file)

for group in "$@"; do
  case "$group" in
    --test) PACKAGES+=("${TEST_PACKAGES[@]}") ;;
    --package) PACKAGES+=("${PACKAGE_PACKAGES[@]}") ;;
    *) echo "install-deps: unknown option '$group' (--test, --package)" >&2; exit 2 ;;
  esac
done

missing=()
for pkg in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
done

if [[ ${#missing[@]} -eq 0 ]]; then
  exit 0
fi

SUDO=()
if [[ $(id -u) -ne 0 ]]; then
  SUDO=(sudo)
fi

echo "install-deps: installing ${missing[*]}"
"${SUDO[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${SUDO[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
