# Shared by scripts/play and scripts/test: package checks and the CMake build.
# shellcheck shell=bash
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="${JOBS:-$(nproc 2>/dev/null || echo 4)}"
# Paths relative to the checkout, so a fresh clone elsewhere still hits the compiler cache.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$ROOT}"
# Debug builds keep line tables; without this ccache would key them by the folder and a clone would miss every time.
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"

# What every build needs.
BUILD_PACKAGES=(
	g++ cmake ninja-build ccache python3 pkg-config
	libgtest-dev libgmock-dev libbenchmark-dev
	rapidjson-dev libmpcdec-dev libstb-dev
	zlib1g-dev libssl-dev libcurl4-openssl-dev
	libplist-dev
	libicu-dev
	libcairo2-dev
	libfreetype-dev fonts-dejavu-core
	libpulse-dev
)
# What the tests add: sanitizer and fuzzer runtimes, and the independent tools that check us.
TEST_PACKAGES=(
	clang libclang-rt-14-dev
	sox vorbis-tools musepack-tools openssl strace
	pulseaudio pulseaudio-utils
	python3-numpy python3-scipy python3-cryptography
	nginx-light
	graphviz
)

# ensure_packages PKG...: installs what is missing with apt-get; as a non-root user, says what to install and stops.
ensure_packages() {
	local missing=()
	local pkg
	for pkg in "$@"; do
		if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
			missing+=("$pkg")
		fi
	done
	[ ${#missing[@]} -eq 0 ] && return 0
	if [ "$(id -u)" -ne 0 ]; then
		echo "Missing packages: ${missing[*]}" >&2
		echo "Install them as root: apt-get install -y ${missing[*]}" >&2
		exit 1
	fi
	echo "Installing: ${missing[*]}"
	export DEBIAN_FRONTEND=noninteractive
	apt-get update -qq
	apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure_and_build DIR [cmake args...] -- [build targets...]
configure_and_build() {
	local dir="$1"
	shift
	local cmake_args=()
	while [ $# -gt 0 ] && [ "$1" != "--" ]; do
		cmake_args+=("$1")
		shift
	done
	[ $# -gt 0 ] && shift
	cmake -S "$ROOT" -B "$dir" -G Ninja "${cmake_args[@]}" >/dev/null
	if [ $# -gt 0 ]; then
		cmake --build "$dir" --parallel "$JOBS" --target "$@"
	else
		cmake --build "$dir" --parallel "$JOBS"
	fi
}
