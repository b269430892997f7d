#!/usr/bin/env bash
# Builds the libraries the browser build links (SDL2 with its image, font and sound companions,
# FreeType, zlib with libpng, and TinyXML-2) for WebAssembly from Debian's own source packages, and gathers the
# header-only ones (RapidJSON, the JDK's JNI headers) from the installed Debian packages.
# Everything lands in a cache outside the source tree, one stamp per library and version, so a
# second run builds nothing. Nothing comes from anywhere but Debian's archive.
#
# Usage: scripts/web-libraries.sh CACHE_DIR   (prints nothing more once everything is cached)
set -euo pipefail

cache=${1:?usage: web-libraries.sh CACHE_DIR}
jobs=${JOBS:-$(nproc)}
prefix=$cache/prefix
mkdir -p "$cache/apt/lists/partial" "$cache/apt/archives/partial" "$cache/downloads" \
  "$cache/src" "$cache/build" "$cache/stamps" "$prefix"

# The source lines of the same archive and suite the machine installs from, given to apt
# through its own options so the system's lists stay as they are.
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:?}")
mirror=${OREVAULT_DEBIAN_MIRROR:-http://deb.debian.org/debian}
sources=$cache/apt/sources.list
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror $codename main" \
  >"$sources"
apt_options=(-q -o "Dir::Etc::sourcelist=$sources" -o "Dir::Etc::sourceparts=-"
  -o "Dir::State::Lists=$cache/apt/lists" -o "Dir::Cache=$cache/apt"
  -o "APT::Get::List-Cleanup=0" -o "APT::Sandbox::User=root")
lists_fresh=false

# Each library: the Debian source package, the folder its tarball unpacks to (glob) and the
# CMake options that keep only what the game uses ("configure" for its own configure script). Built in this order (later ones find the
# earlier ones in the prefix).
libraries=(
  "libsdl2|SDL2-*|-DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF"
  "zlib|zlib-*|configure"
  "libpng1.6|libpng-*|-DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF"
  "freetype|freetype-*|-DBUILD_SHARED_LIBS=OFF -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON"
  "libsdl2-image|SDL2_image-*|-DBUILD_SHARED_LIBS=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_JPG_SAVE=OFF -DSDL2IMAGE_PNG_SAVE=OFF"
  "libsdl2-ttf|SDL2_ttf-*|-DBUILD_SHARED_LIBS=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF"
  "libsdl2-mixer|SDL2_mixer-*|-DBUILD_SHARED_LIBS=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_WAVE=ON"
  "tinyxml2|tinyxml2-*|-DBUILD_SHARED_LIBS=OFF -Dtinyxml2_BUILD_TESTING=OFF"
)

# The version apt would fetch now, so a new Debian revision is built once, under its own stamp.
source_version() {
  apt-cache "${apt_options[@]}" showsrc "$1" 2>/dev/null | awk '/^Version:/ {print $2; exit}' || true
}

refresh_lists() {
  if [ "$lists_fresh" = false ]; then
    apt-get "${apt_options[@]}" update >"$cache/apt/update.log" 2>&1 ||
      { cat "$cache/apt/update.log"; exit 1; }
    lists_fresh=true
  fi
}

build_library() {
  local package=$1 folder_glob=$2 options=$3
  local version
  version=$(source_version "$package")
  if [ -z "$version" ]; then
    refresh_lists
    version=$(source_version "$package")
  fi
  [ -n "$version" ] || { echo "web-libraries: no source package $package" >&2; exit 1; }
  local name=$package-${version//:/_}  # an epoch's colon stays out of the paths
  # Other options build the library anew.
  local stamp=$cache/stamps/$name-$(echo "$options" | md5sum | cut -c1-8)
  [ -f "$stamp" ] && return 0

  echo "web-libraries: building $package $version for WebAssembly"
  local downloads=$cache/downloads/$name
  mkdir -p "$downloads"
  (cd "$downloads" && apt-get "${apt_options[@]}" source --download-only "$package=$version" \
    >download.log 2>&1) || { cat "$downloads/download.log"; exit 1; }
  local unpacked=$cache/src/$name
  rm -rf "$unpacked" && mkdir -p "$unpacked"
  # Only the upstream tarball: the Debian packaging's patches are for Debian's own build.
  local tarball
  tarball=$(ls "$downloads"/*.orig.tar.* | grep -v -- '-[a-z0-9]*\.tar\.' | grep -v '\.asc$' | head -1)
  tar -xf "$tarball" -C "$unpacked"
  local source
  source=$(echo "$unpacked"/$folder_glob)
  local build=$cache/build/$name
  rm -rf "$build"
  if [ "$options" = configure ]; then
    build_with_configure "$source" "$build"
  else
    build_with_cmake "$source" "$build" "$options"
  fi
  rm -rf "$build" "$build".*.log "$unpacked"
  touch "$stamp"
}

build_with_cmake() {
  local source=$1 build=$2 options=$3
  # shellcheck disable=SC2086  # the options are words
  emcmake cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" $options >"$build.configure.log" 2>&1 ||
    { tail -40 "$build.configure.log"; exit 1; }
  cmake --build "$build" -j "$jobs" >"$build.build.log" 2>&1 || { tail -40 "$build.build.log"; exit 1; }
  cmake --install "$build" >"$build.install.log" 2>&1 || { tail -40 "$build.install.log"; exit 1; }
}

# zlib's own configure script, in its source folder: its CMake file builds the static and the
# shared library under one name wherever shared libraries cannot be made.
build_with_configure() {
  local source=$1 build=$2
  (cd "$source" && emconfigure ./configure --static --prefix="$prefix" &&
    emmake make -j "$jobs" libz.a && emmake make install) >"$build.build.log" 2>&1 ||
    { tail -40 "$build.build.log"; exit 1; }
}

# Header-only libraries come from the Debian packages the native build installs.
copy_headers() {
  local include=$prefix/include
  mkdir -p "$include"
  if [ ! -f "$include/rapidjson/document.h" ]; then
    cp -r /usr/include/rapidjson "$include/"
  fi
  if [ ! -f "$include/jni.h" ]; then
    local jdk_include
    jdk_include=$(dirname "$(readlink -f "$(command -v javac)")")/../include
    cp "$jdk_include/jni.h" "$jdk_include/linux/jni_md.h" "$include/"
  fi
}

for library in "${libraries[@]}"; do
  IFS='|' read -r package folder_glob options <<<"$library"
  build_library "$package" "$folder_glob" "$options"
done
copy_headers
