# shellcheck shell=bash
# Sourced by the other scripts: gets the machine ready and builds. It talks on standard error only, because standard
# output belongs to what a script prints.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

build_packages=(
    g++ cmake ninja-build pkg-config
    libboost-dev libcairo2-dev libexpat1-dev libfontconfig-dev libfreetype-dev nlohmann-json3-dev
    fonts-dejavu-core fonts-liberation
)

is_installed() {
    [[ $(dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null) =~ (^|$'\n')installed ]]
}

# install_packages [PACKAGE...]: installs what is missing of the build's packages and of those named.
install_packages() {
    [[ -z ${VEXAL_HAVE_PACKAGES:-} ]] || return 0

    local package missing=() as_root=()
    for package in "${build_packages[@]}" "$@"; do
        is_installed "$package" || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    ((EUID == 0)) || as_root=(sudo)
    if ! command -v apt-get >/dev/null || { ((EUID != 0)) && ! command -v sudo >/dev/null; }; then
        echo "These Debian 12 packages are needed and cannot be installed from here: ${missing[*]}"
        echo "Install them or their equivalents, then run this again with VEXAL_HAVE_PACKAGES=1."
        exit 1
    fi

    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update --quiet
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --quiet --yes --no-install-recommends \
        "${missing[@]}"
} >&2

# build PRESET: builds into build/PRESET.
build() (
    cd "$root" || exit
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1"
    cmake --build --preset "$1"
) >&2
