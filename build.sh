#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks, builds, and then runs the game or the tests.
#   ./build.sh run    build and start the game in build/data
#   ./build.sh test   build and run every test (GUI tests under Xvfb), again on a Debug build,
#                     then the fuzzing harnesses
set -euo pipefail
cd "$(dirname "$0")"

packages=(
  build-essential cmake pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libfltk1.3-dev libcairo2-dev libfreetype-dev fonts-dejavu-core libasound2-dev libcups2-dev
  zlib1g-dev zip python3
  clang libclang-rt-14-dev
  xvfb xauth xdotool x11-apps imagemagick poppler-utils libglib2.0-bin desktop-file-utils
  xdg-utils cups-daemon
)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

# Builds into the folder given, Release by default.
build() {
  local folder=${1:-build} type=${2:-Release}
  cmake -S . -B "$folder" -DCMAKE_BUILD_TYPE="$type"
  cmake --build "$folder" -j "$(nproc)"
}

# The tests of the folder given, the GUI tests under Xvfb; further arguments go to ctest. A test
# without a deadline of its own gets one, so that a hang fails instead of stopping the run.
run_tests() {
  local folder=$1
  shift
  (cd "$folder" && xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
     ctest --output-on-failure --timeout 900 -j "$(nproc)" "$@")
}

# The fuzzing harnesses on a sanitizer build of their own, each run briefly on seeds made from
# the data of the Release build (the short time set each run, whatever a longer one left cached).
fuzz() {
  cmake -S . -B build-fuzz -DTRAMDEK_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
        -DTRAMDEK_FUZZ_SECONDS=8
  cmake --build build-fuzz -j "$(nproc)"
  ctest --test-dir build-fuzz --output-on-failure --timeout 900 -j "$(nproc)"
}

case "${1:-}" in
  run)
    install_missing
    build
    cd build/data && exec ../game_window/Tramdek
    ;;
  test)
    install_missing
    build
    run_tests build
    # The same tests again with the assertions that check the engine's invariants, but for the
    # journeys through the running program and the test programs run whole, which the Release
    # pass has played.
    build build-debug Debug
    run_tests build-debug -LE 'journey|whole'
    fuzz
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
