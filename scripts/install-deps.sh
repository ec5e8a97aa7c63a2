#!/usr/bin/env bash
# Installs every Debian package that building, testing and running the course needs.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libsdl2-dev
  libpango1.0-dev libcairo2-dev libfontconfig-dev libjpeg62-turbo-dev
  fonts-ipafont-gothic fonts-noto-color-emoji
  libx11-dev libxrandr-dev
  flite1-dev libespeak-ng-dev espeak-ng-data libsndfile1-dev
  xvfb xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils xdotool x11-apps imagemagick
)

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
