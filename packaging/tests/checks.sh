# Sourced by the packaging tests: records each failed check and reports them all at the end.
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# expect DESCRIPTION ACTUAL WANTED
expect() {
    [ "$2" = "$3" ] || fail "$1: got '$2', wanted '$3'"
}

finish() {
    if [ "$failures" -ne 0 ]; then
        echo "$failures check(s) failed" >&2
        exit 1
    fi
    echo "all checks passed"
}

# entry_value FILE KEY: the value of KEY in a desktop entry, empty when absent.
entry_value() {
    sed -n "s/^$2=//p" "$1"
}

# make_package BUILD_DIR CPACK FOLDER: makes the Debian package into FOLDER (new, empty) and
# prints the path of the one .deb it holds; on failure says why and returns non-zero.
make_package() {
    local log
    if ! log=$("$2" --config "$1/CPackConfig.cmake" -B "$3" 2>&1); then
        echo "cpack did not make the package: $log" >&2
        return 1
    fi
    local debs=("$3"/*.deb)
    if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
        echo "wanted one .deb, got: ${debs[*]}" >&2
        return 1
    fi
    echo "${debs[0]}"
}
