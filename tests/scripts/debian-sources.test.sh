#!/usr/bin/env bash
# The clean Debian systems of scripts/debian take their packages from where this machine's apt takes its own. Each case
# gives apt sources of its own, in a folder of its own, and checks what scripts/debian-sources makes of them.
set -uo pipefail
cd "$(dirname "$0")/../.."

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

# Runs scripts/debian-sources for trixie with the apt sources that the case wrote into $work/etc, and nothing else of
# this machine's apt settings. Sets output, errors and status.
read_sources() {
    mkdir -p "$work/etc/sources.list.d" "$work/etc/apt.conf.d" "$work/lists"
    cat >"$work/apt.conf" <<-EOF
		Dir::Etc::SourceList "$work/etc/sources.list";
		Dir::Etc::SourceParts "$work/etc/sources.list.d";
		Dir::Etc::Parts "$work/etc/apt.conf.d";
		Dir::State::Lists "$work/lists";
	EOF
    output=$(APT_CONFIG=$work/apt.conf scripts/debian-sources trixie 2>"$work/errors")
    status=$?
    errors=$(cat "$work/errors")
}

# The sources of a system that takes main from the mirror and security updates from the security archive.
expected() {
    printf 'Types: deb\nURIs: %s\nSuites: trixie trixie-updates\nComponents: main\nSigned-By: %s\n' \
        "$1" /usr/share/keyrings/debian-archive-keyring.gpg
    [ -z "${2:-}" ] || printf '\nTypes: deb\nURIs: %s\nSuites: trixie-security\nComponents: main\nSigned-By: %s\n' \
        "$2" /usr/share/keyrings/debian-archive-keyring.gpg
}

check() {
    local name=$1 mirror=$2 security=${3:-}
    read_sources
    [ "$status" -eq 0 ] || fail "$name: exit status $status: $errors"
    [ "$output" = "$(expected "$mirror" "$security")" ] || fail "$name: got
$output"
    rm -rf "$work/etc"
}

# As Debian 12 and 13 install them, with a local mirror in the place of Debian's own.
mkdir -p "$work/etc/sources.list.d"
cat >"$work/etc/sources.list.d/debian.sources" <<'EOF'
Types: deb
# a comment
URIs: http://mirror.example.org/debian/
Suites: bookworm bookworm-updates
Components: main contrib
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: http://mirror.example.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
check "deb822 sources" http://mirror.example.org/debian http://mirror.example.org/debian-security

# One-line sources through a caching proxy, after another vendor's archive, with sources, options and an entry that is
# switched off.
mkdir -p "$work/etc/sources.list.d"
cat >"$work/etc/sources.list" <<'EOF'
deb [signed-by=/usr/share/keyrings/vendor.gpg] https://packages.vendor.example/apt stable main
deb-src http://sources.example.org/debian trixie main
deb [arch=amd64] http://localhost:3142/mirror.example.org/debian trixie main non-free-firmware
deb http://localhost:3142/security.example.org/debian-security trixie-security main
EOF
cat >"$work/etc/sources.list.d/off.sources" <<'EOF'
Types: deb
URIs: http://switched-off.example.org/debian
Suites: trixie
Components: main
Enabled: no
EOF
check "one-line sources" http://localhost:3142/mirror.example.org/debian \
    http://localhost:3142/security.example.org/debian-security

# A mirror without a security archive, and a disc, which a clean system cannot reach.
mkdir -p "$work/etc/sources.list.d"
cat >"$work/etc/sources.list" <<'EOF'
deb cdrom:[Debian GNU/Linux 12]/ bookworm main
deb https://mirror.example.org/debian/ stable main
EOF
check "no security archive" https://mirror.example.org/debian
[[ $errors == *"no Debian security archive"* ]] || fail "no security archive: not told: $errors"

# No Debian at all: the user names the mirror.
mkdir -p "$work/etc/sources.list.d"
echo "deb http://archive.example.com/other noble main" >"$work/etc/sources.list"
read_sources
[ "$status" -ne 0 ] && [[ $errors == *QUARVEL_DEBIAN_MIRROR* ]] || fail "no Debian mirror: status $status: $errors"
QUARVEL_DEBIAN_MIRROR=http://named.example.org/debian QUARVEL_DEBIAN_SECURITY=http://named.example.org/security \
    check "named by the user" http://named.example.org/debian http://named.example.org/security

# The mirror is the machine's, never one that the scripts name.
! grep -qs '://' scripts/debian scripts/debian-sources || fail "the scripts name an address"

[ "$failures" -eq 0 ] && echo "All cases passed"
exit $((failures > 0))
