# What `play` and `check` share. Sourced from the root of the project.

# Installs those packages of packages.txt that are missing.
install_packages() {
    local package missing=() as_root=()
    for package in $(grep -v '^#' packages.txt); do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)) && ! command -v sudo >/dev/null; then
        echo "Missing packages: ${missing[*]}. Install them as root with: apt-get install ${missing[*]}" \
            "(or through sudo, for a user who may use it)" >&2
        exit 1
    fi
    echo "Installing the missing packages: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# configure FOLDER [CMAKE OPTIONS]. Warnings are errors when MOORFALL_WERROR is ON.
configure() {
    local folder=$1
    shift
    cmake -S . -B "$folder" -G Ninja --log-level=WARNING -DMOORFALL_WERROR="${MOORFALL_WERROR:-OFF}" "$@"
}
