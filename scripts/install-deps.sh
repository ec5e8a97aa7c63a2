#!/usr/bin/env bash
# Installs the Debian packages that are missing.
#   scripts/install-deps.sh          what building, testing and running the course needs
#   scripts/install-deps.sh course   what building and running the course alone needs
set -euo pipefail

course=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libasound2-dev
  libpango1.0-dev libcairo2-dev libfontconfig-dev libjpeg62-turbo-dev
  fonts-ipafont-gothic fonts-noto-color-emoji
  libx11-dev libxrandr-dev
  flite1-dev libespeak-ng-dev espeak-ng-data libsndfile1-dev
)
# The test framework, the X servers the end-to-end tests start, and the tools they click and look with.
tests=(
  libgtest-dev libgmock-dev googletest
  xvfb xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils xdotool x11-apps imagemagick
  wamerican
)

case "${1:-all}" in
  course) packages=("${course[@]}") ;;
  all) packages=("${course[@]}" "${tests[@]}") ;;
  *)
    echo "usage: scripts/install-deps.sh [course]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]} == 0)); then
  exit 0
fi

SUDO=""
if [[ $(id -u) -ne 0 ]]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq "${missing[@]}" >/dev/null
