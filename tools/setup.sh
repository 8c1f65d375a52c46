# Shared by ./play and ./check: install what is missing, then build. Source it from the project's root.

# install_packages LIST...: installs those of the listed Debian packages that are not there yet.
install_packages() {
    local wanted missing
    wanted=$(grep -hv '^#' "$@" | sort -u)
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        if [ ! -f build/build.ninja ]; then
            echo "This is not a Debian system. If the build fails, install its equivalents of:" $wanted >&2
        fi
        return
    fi
    missing=$(comm -23 <(echo "$wanted") <(
        dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null | sed -n 's/^installed //p' | sort -u))
    [ -n "$missing" ] || return 0

    echo "Installing:" $missing
    local as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

# build PRESET FOLDER [TARGET]: configures on the first run, then brings the target up to date.
build() {
    [ -f "$2/build.ninja" ] || cmake --preset "$1" --log-level=WARNING
    cmake --build --preset "$1" --target "${3:-all}"
}
