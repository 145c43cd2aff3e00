#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test.
# The one list of dependencies: add a package here and nowhere else.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev          # window, events, audio device, gamepads
  libstb-dev           # PNG reading and writing
  libdeflate-dev       # fast inflate for sprite strips decoded on first draw
  libvorbis-dev        # Ogg Vorbis decoding (vorbisfile); the tests and bench encode with it
  libbox2d-dev         # rigid-body physics
  nlohmann-json3-dev   # JSON: rooms, manifests, save files
  zlib1g-dev           # gzip'd BDF fonts at build time
  xfonts-efont-unicode # bitmap fonts for the text path
  xfonts-efont-unicode-ib # their bold and italic cuts (menu and handwriting fonts)
  xfonts-unifont       # PCF fallback for code points the efont cells lack
  libgtest-dev libgmock-dev googletest
  xvfb xauth           # a display for windowed smoke runs
  libxtst-dev          # the window tests drive that display's pointer and keys
  libxfixes-dev        # and read what its pointer shows
  clang                # tools/fuzz.sh: the fuzz targets need libFuzzer
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
