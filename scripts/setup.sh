# Shared by ./check and ./play: installs missing Debian packages, configures and builds.

# Every Debian package the project builds, tests or runs with (clang and its runtime
# libraries for the fuzz build, ./check --fuzz).
SUGARFALL_PACKAGES=(
  build-essential cmake pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libtinyxml2-dev zlib1g-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libgl-dev libegl-dev libgles-dev libgl1-mesa-dri libegl-mesa0 fonts-dejavu-core
  tiled xvfb xauth python3
  openjdk-17-jdk-headless
  libcairo2-dev libvorbis-dev espeak-ng
  clang libclang-rt-14-dev
)

as_root() {
  if [[ "$(id -u)" == 0 ]]; then "$@"; else sudo "$@"; fi
}

install_missing_packages() {
  local missing=()
  local pkg
  for pkg in "${SUGARFALL_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  if ((${#missing[@]})); then
    echo "installing: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

jobs_count() {
  local n
  n=$(nproc 2>/dev/null || echo 2)
  echo "$n"
}

configure_and_build() {
  local dir="$1"
  shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "$(jobs_count)"
}

install_missing_packages
