# SPDX-License-Identifier: GPL-3.0-or-later
# The checks both tavlo-name scripts use; sourced after `namer` is set.
# Sets up a scratch folder (`work`) and counts failures.

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# run ARGS...: runs the namer with empty standard input; sets out, err, status.
run() {
    "$namer" "$@" </dev/null >"$work/out" 2>"$work/err"
    status=$?
    out=$(cat "$work/out")
    err=$(cat "$work/err")
}

expect_status() { [ "$status" -eq "$1" ] || fail "$2: exit status $status, expected $1 (stderr: $err)"; }
expect_line() { [ "$(sed -n "$1p" <<<"$out")" = "$2" ] || fail "$3: line $1 is '$(sed -n "$1p" <<<"$out")', expected '$2'"; }
expect_refused() {
    expect_status 2 "$1"
    [ -z "$out" ] || fail "$1: printed a partial result: $out"
    [[ $err == tavlo-name:* ]] || fail "$1: no error on standard error"
}

# finish WHAT: the summary and the exit status.
finish() {
    if [ "$failures" -ne 0 ]; then
        echo "$failures check(s) failed" >&2
        exit 1
    fi
    echo "all $1 checks passed"
}
