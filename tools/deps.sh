# Sourced by run.sh and test.sh: makes sure the Debian packages the build
# needs are installed. As root it installs what is missing; otherwise it
# prints the one apt-get line to run and stops.
ORV_PACKAGES="cmake g++ make qt6-base-dev qt6-base-dev-tools libgl-dev libgtest-dev libbenchmark-dev libsodium-dev libgcrypt20-dev pkg-config"

orv_ensure_packages() {
    local wanted="$ORV_PACKAGES $*"
    local missing=""
    for p in $wanted; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
            missing="$missing $p"
        fi
    done
    [ -z "$missing" ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages. Run this as root, then try again:" >&2
        echo "  apt-get update && apt-get install -y$missing" >&2
        exit 1
    fi
    echo "Installing:$missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq $missing
}
