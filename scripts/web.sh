# Shared by ./play --web and ./check --web: the browser build. The game's libraries are built
# with emscripten from Debian's own source packages into a prefix of their own (once).
#
# apt-get source needs source lines. They are derived from the machine's own apt sources
# (each "deb" line or "Types: deb" stanza read as its deb-src twin) into a private apt
# configuration below the work folder, so /etc/apt stays as it is and no host is named here.

# Debian source package, then the CMake options its emscripten build takes.
SUGARFALL_WEB_LIBS=(
  "zlib|configure"
  "tinyxml2|-Dtinyxml2_BUILD_TESTING=OFF"
  "freetype|-DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON"
  "libsdl2|-DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF"
  "libsdl2-image|-DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF"
  "libsdl2-ttf|-DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF"
  "libsdl2-mixer|-DSDL2MIXER_VORBIS=STB -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF"
)

# Writes the deb-src twin of every enabled apt source into $1/sources.list.d.
web_source_lines() {
  local parts="$1/sources.list.d"
  mkdir -p "$parts"
  : >"$1/sources.list"
  local file
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -f "$file" ]] && sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$file" >>"$1/sources.list"
  done
  for file in /etc/apt/sources.list.d/*.sources; do
    [[ -f "$file" ]] && sed 's/^Types:.*/Types: deb-src/' "$file" >"$parts/$(basename "$file")"
  done
}

web_apt() {
  local apt="$1"
  shift
  apt-get -q -o Dir::Etc::SourceList="$apt/sources.list" -o Dir::Etc::SourceParts="$apt/sources.list.d" \
    -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache" "$@"
}

# Fetches and unpacks one source package into $2; prints the folder it unpacked to. A
# mirror may lack the newest update's source; the release's own version is tried next.
web_fetch_source() {
  local package="$1" work="$2" release
  release=$(. /etc/os-release && echo "$VERSION_CODENAME")
  mkdir -p "$work/src/$package"
  if ! compgen -G "$work/src/$package/*/CMakeLists.txt" >/dev/null; then
    (cd "$work/src/$package" && { web_apt "$work/apt" source "$package" >&2 ||
      web_apt "$work/apt" source "$package/$release" >&2; })
  fi
  local found
  found=$(compgen -G "$work/src/$package/*/CMakeLists.txt" | head -1) || true
  [[ -n "$found" ]] || { echo "web: no source for $package" >&2; return 1; }
  dirname "$found"
}

web_build_lib() {
  local package="$1" options="$2" work="$3" prefix="$4"
  local source
  source=$(web_fetch_source "$package" "$work") || return 1
  echo "web: building $package for the browser" >&2
  # zlib's CMake file always makes a shared library too, from files Debian leaves out.
  if [[ "$options" == configure ]]; then
    (cd "$source" && emconfigure ./configure --static --prefix="$prefix" && emmake make -j"$(nproc)" install) \
      >"$work/build/$package.log" 2>&1 || { echo "web: $package failed; see $work/build/$package.log" >&2; return 1; }
    return 0
  fi
  # shellcheck disable=SC2086 # the options are words
  emcmake cmake -S "$source" -B "$work/build/$package" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF $options >"$work/build/$package.log" 2>&1 &&
    cmake --build "$work/build/$package" -j"$(nproc)" >>"$work/build/$package.log" 2>&1 &&
    cmake --install "$work/build/$package" >>"$work/build/$package.log" 2>&1 ||
    { echo "web: $package failed; see $work/build/$package.log" >&2; return 1; }
}

# Builds every library into $1/prefix unless a finished build is already there.
web_build_deps() {
  local work="$1" prefix="$1/prefix"
  [[ -f "$prefix/.complete" ]] && return 0
  mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/build"
  web_source_lines "$work/apt"
  web_apt "$work/apt" update >&2
  local entry
  for entry in "${SUGARFALL_WEB_LIBS[@]}"; do
    web_build_lib "${entry%%|*}" "${entry#*|}" "$work" "$prefix" || return 1
  done
  touch "$prefix/.complete"
}

# Only the web build needs these (emscripten minifies its script with acorn; optipng, zopfli,
# fontTools and brotli make the download small, scripts/web_res.py and web_site.py); ./check
# and ./play without --web never install them. Its test (./check --web) also drives Chromium
# through chromedriver.
SUGARFALL_WEB_PACKAGES=(emscripten node-acorn dpkg-dev python3 optipng zopfli python3-fonttools brotli)
SUGARFALL_WEB_TEST_PACKAGES=(chromium chromium-driver)

# Installs those of the packages given that are missing.
web_install_packages() {
  local missing=() pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  ((${#missing[@]} == 0)) && return 0
  echo "installing: ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Builds the game for the browser into build-web/ and gathers the site into build-web/site/,
# the only folder the server shows and the one to publish: the page, the service worker, the
# manifest and the files named by their content, each beside its compressed forms. The data
# file packs build-web/res, the browser's copy of res/ (same pixels, smaller download).
web_build() {
  web_install_packages "${SUGARFALL_WEB_PACKAGES[@]}"
  # Debian's node modules, for a node that does not look there by itself.
  export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
  web_build_deps "$PWD/build-web/deps"
  python3 scripts/web_res.py res build-web/res
  emcmake cmake -S . -B build-web/game -DCMAKE_BUILD_TYPE=Release -DSUGARFALL_WEB_RES="$PWD/build-web/res" \
    -DCMAKE_PREFIX_PATH="$PWD/build-web/deps/prefix" -DCMAKE_FIND_ROOT_PATH="$PWD/build-web/deps/prefix" >/dev/null
  cmake --build build-web/game -j "$(jobs_count)"
  python3 scripts/web_site.py build-web/game/game res build-web/site
}

# Serves build-web/site on this machine only and prints the address.
web_serve() {
  exec python3 scripts/web_server.py build-web/site "${SUGARFALL_WEB_PORT:-8021}"
}

# Plays the built site in headless Chromium (tests/web/web_check.py).
web_check() {
  web_install_packages "${SUGARFALL_WEB_TEST_PACKAGES[@]}"
  python3 tests/web/web_check.py build-web/site
}
