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
