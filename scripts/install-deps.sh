#!/usr/bin/env bash
# Installs every Debian package the build, the game and the tests need. Quick no-op when all are present.
# `install-deps.sh fuzz` adds the compiler the fuzz targets are built with.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config ccache mold
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libbox2d-dev nlohmann-json3-dev libpng-dev zlib1g-dev fonts-dejavu-core
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  mono-mcs mono-runtime python3 appstream
)
# Clang 16: older ones fail on coroutines under coverage instrumentation with address sanitizing.
[[ "${1:-}" == fuzz ]] && packages+=(clang-16 libclang-rt-16-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0
echo "Installing: ${missing[*]}"
sudo_cmd=()
[[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
