#!/usr/bin/env bash
# The build root's Qt Network step (scripts/qt/qtnetwork.sh) against a scratch
# system: a dpkg database and files in a folder of this test's own, holding a
# stand-in libqt6network6, and an archive on 127.0.0.1 serving its source
# packages. The step's own logic runs, and dpkg runs the hook it installs; only
# Qt's configure and build are a stand-in, which writes the source it was given
# (Debian's patch applied, our fix applied) into the "built" library.
#
#   tst_qtnetworksetup.sh SCRIPTS_QT_DIR
set -euo pipefail

qt=$(cd "$1" && pwd)
if [[ $EUID -ne 0 ]]; then
    echo "SKIP   : dpkg acts on a scratch root only as root"
    exit 77
fi

tmp=$(mktemp -d /tmp/tst_qtnetworksetup.XXXXXX)
server=
cleanup() {
    [[ -z "$server" ]] || kill "$server" 2>/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT

darch=$(dpkg --print-architecture)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
sys=$tmp/sys
archive=$tmp/archive
lib=/usr/lib/$multiarch/libQt6Network.so.6.11.2
state=/var/lib/tolvan-qtnetwork
mkdir -p "$sys/var/lib/dpkg/info" "$sys/var/lib/dpkg/updates" "$sys/etc/apt/sources.list.d" "$sys/etc/dpkg/dpkg.cfg.d" "$archive"
touch "$sys/var/lib/dpkg/status" "$sys/var/lib/dpkg/available"

failures=0
check() {
    local what=$1
    shift
    if "$@"; then
        echo "PASS   : $what"
    else
        echo "FAIL!  : $what"
        failures=$((failures + 1))
    fi
}

# --- The stand-ins: Debian's binary package and source packages -------------

# Debian's library of one revision, as its package ships it.
debian_library() { printf 'Debian libQt6Network of %s\n' "$1"; }

make_deb() {
    local version=$1 d=$tmp/deb-$1
    mkdir -p "$d/DEBIAN" "$d$(dirname "$lib")"
    cat >"$d/DEBIAN/control" <<EOF
Package: libqt6network6
Source: qt6-base
Version: $version
Architecture: $darch
Multi-Arch: same
Maintainer: Tolvan tests <tests@tolvan.invalid>
Description: stand-in for Debian's Qt Network library
EOF
    debian_library "$version" >"$d$lib"
    dpkg-deb --root-owner-group -b "$d" "$tmp/libqt6network6_$version.deb" >/dev/null
}

# The files each patch of scripts/qt changes, as they are before it: the
# original source then has the fault the step mends.
write_preimages() {
    local dest=$1 p
    for p in "$qt"/*.patch; do
        awk -v dest="$dest" '
            /^--- a\// { path = dest "/" substr($2, 3); dir = path; sub("/[^/]*$", "", dir)
                         system("mkdir -p \"" dir "\""); inhunk = 0; next }
            /^\+\+\+ / { next }
            /^@@/ { inhunk = 1; next }
            inhunk && /^[ -]/ { print substr($0, 2) >> path }' "$p"
    done
}

# Debian's source package of one revision: the original source, and Debian's
# packaging whose one patch marks the source as Debian's of that revision; with
# "conflict", that patch also changes the line our fix changes, as a later
# revision mending the same fault its own way would.
make_source() {
    local version=$1 upstream=${1%-*} conflict=${2:-} d
    d=$tmp/srcbuild-$version/qt6-base-$upstream
    mkdir -p "$d/src/network"
    write_preimages "$d"
    echo "original source" >"$d/src/network/NOTES"
    if [[ ! -f "$archive/qt6-base_$upstream.orig.tar.xz" ]]; then
        tar -C "$tmp/srcbuild-$version" -cJf "$archive/qt6-base_$upstream.orig.tar.xz" "qt6-base-$upstream"
    fi
    cp "$archive/qt6-base_$upstream.orig.tar.xz" "$tmp/srcbuild-$version/"
    mkdir -p "$d/debian/source" "$d/debian/patches"
    echo "3.0 (quilt)" >"$d/debian/source/format"
    cat >"$d/debian/control" <<EOF
Source: qt6-base
Maintainer: Tolvan tests <tests@tolvan.invalid>
Standards-Version: 4.7.0

Package: libqt6network6
Architecture: any
Description: stand-in for Debian's Qt Network library
EOF
    cat >"$d/debian/changelog" <<EOF
qt6-base ($version) unstable; urgency=medium

  * Stand-in.

 -- Tolvan tests <tests@tolvan.invalid>  Tue, 15 Dec 2026 12:00:00 +0000
EOF
    printf '#!/usr/bin/make -f\n%%:\n\tdh $@\n' >"$d/debian/rules"
    cat >"$d/debian/patches/debian-fix.patch" <<EOF
--- a/src/network/NOTES
+++ b/src/network/NOTES
@@ -1 +1 @@
-original source
+patched by Debian $version
EOF
    if [[ -n "$conflict" ]]; then
        local f=src/network/access/qnetworkrequest.cpp
        cp "$d/$f" "$tmp/theirs.cpp"
        sed -i 's/value.constData() + pos + 2/QByteArray(value.mid(pos + 2))/' "$tmp/theirs.cpp"
        (cd "$d" && diff -u --label "a/$f" --label "b/$f" "$f" "$tmp/theirs.cpp") >>"$d/debian/patches/debian-fix.patch" || true
    fi
    echo debian-fix.patch >"$d/debian/patches/series"
    (cd "$tmp/srcbuild-$version" && dpkg-source -b "qt6-base-$upstream") >"$tmp/dpkg-source.log" 2>&1 \
        || { cat "$tmp/dpkg-source.log"; exit 1; }
    cp "$tmp/srcbuild-$version/qt6-base_$version".{dsc,debian.tar.xz} "$archive/"
}

# The archive's index of what it holds (with the source packages named), and
# optionally without the files of Debian's packaging, as an archive that serves
# only the original source.
index_archive() {
    (cd "$archive" && dpkg-scansources . >Sources 2>/dev/null)
    {
        echo "Date: $(date -Ru)"
        echo "SHA256:"
        echo " $(sha256sum <"$archive/Sources" | cut -d' ' -f1) $(stat -c %s "$archive/Sources") Sources"
    } >"$archive/Release"
}

serve_archive() {
    python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$archive" >"$tmp/server.log" 2>&1 &
    server=$!
    local port="" i
    for ((i = 0; i < 600; i++)); do
        port=$(sed -nE 's/^Serving HTTP on 127\.0\.0\.1 port ([0-9]+).*/\1/p' "$tmp/server.log")
        [[ -n "$port" ]] && break
        kill -0 "$server" 2>/dev/null || break
        sleep 0.1
    done
    [[ -n "$port" ]] || { cat "$tmp/server.log"; echo "FAIL!  : the archive's server did not start"; exit 1; }
    echo "deb [trusted=yes] http://127.0.0.1:$port/ ./" >"$sys/etc/apt/sources.list"
}

# --- The step and dpkg on the scratch system --------------------------------

# The step as root-setup.sh runs it, with Qt's build replaced; a process of its
# own, so that its "set -e" holds as it does there.
run_step() {
    DPKG_ROOT=$sys DPKG_ADMINDIR=$sys/var/lib/dpkg bash -c '
        source "$1/qtnetwork.sh"
        configure() { :; }
        check_features() { :; }
        check_symbols() { :; }
        build() {
            built=$work/built
            {
                echo "built here"
                cat "$work/src/src/network/NOTES"
                grep -c "value.sliced(pos + 2)" "$work/src/src/network/access/qnetworkrequest.cpp"
            } >"$built"
        }
        main' _ "$qt" >"$tmp/step.log" 2>&1
}

# dpkg on the scratch system, with the hook the step installed (dpkg reads its
# configuration from this system's /etc, not from the scratch one).
dpkg_sys() {
    local hook=()
    if [[ -f "$sys/etc/dpkg/dpkg.cfg.d/tolvan-qtnetwork" ]]; then
        hook=(--post-invoke="$(sed -n 's/^post-invoke=//p' "$sys/etc/dpkg/dpkg.cfg.d/tolvan-qtnetwork")")
    fi
    # Scratch files need no syncing to disk, which on a busy machine takes seconds.
    dpkg --root="$sys" --force-unsafe-io "${hook[@]}" "$@" >"$tmp/dpkg.log" 2>&1
}

library_is() { [[ -f "$sys$lib" && "$(cat "$sys$lib")" == "$1" ]]; }
ours_for() { library_is "built here
patched by Debian $1
1"; }
no_diversion() { ! dpkg-divert --root="$sys" --list | grep -q "$state"; }
has_diversion() { dpkg-divert --root="$sys" --list | grep -q "of $lib to $state/"; }
no_record() { [[ ! -e "$sys$state" && ! -e "$sys/etc/dpkg/dpkg.cfg.d/tolvan-qtnetwork" ]]; }
log_says() { grep -qF -- "$2" "$tmp/$1.log"; }
fits() { DPKG_ROOT=$sys bash "$sys$state/hook.sh" --check >"$tmp/check.log"; }
debians() { library_is "$(debian_library "$1")" && no_diversion && no_record; }
show() { sed 's/^/        /' "$tmp/$1.log"; }

make_deb 6.11.2+dfsg-7
make_deb 6.11.2+dfsg-8
make_source 6.11.2+dfsg-7
serve_archive
dpkg_sys -i "$tmp/libqt6network6_6.11.2+dfsg-7.deb" || { show dpkg; exit 1; }

# Only the original source served: the index lists Debian's packaging, the
# archive does not have it.
mv "$archive/qt6-base_6.11.2+dfsg-7.dsc" "$archive/qt6-base_6.11.2+dfsg-7.debian.tar.xz" "$tmp/"
index_archive
mv "$tmp/qt6-base_6.11.2+dfsg-7.dsc" "$tmp/qt6-base_6.11.2+dfsg-7.debian.tar.xz" "$tmp/srcbuild-6.11.2+dfsg-7/"
rc=0; run_step || rc=$?
check "only the original source served: the step succeeds" [ "$rc" -eq 0 ]
check "only the original source served: Debian's library stays, undiverted" debians 6.11.2+dfsg-7
check "only the original source served: the step names the known limit" log_says step "README, known limits"
[[ $failures -eq 0 ]] || show step

# Debian's source package served: ours is built on it, with Debian's patch and the fix.
cp "$tmp/srcbuild-6.11.2+dfsg-7"/qt6-base_6.11.2+dfsg-7.{dsc,debian.tar.xz} "$archive/"
index_archive
rc=0; run_step || rc=$?
check "Debian's source served: the step succeeds" [ "$rc" -eq 0 ]
check "Debian's source served: ours, on Debian's patched source with the fix" ours_for 6.11.2+dfsg-7
check "Debian's source served: Debian's library kept aside by a diversion" has_diversion
check "Debian's source served: the entry check finds it fitting" fits
[[ $failures -eq 0 ]] || show step

# A file of Debian's packaging that differs from the index is not used.
cp "$archive/qt6-base_6.11.2+dfsg-7.debian.tar.xz" "$tmp/good.tar.xz"
echo tampered >>"$archive/qt6-base_6.11.2+dfsg-7.debian.tar.xz"
dpkg_sys -i "$tmp/libqt6network6_6.11.2+dfsg-7.deb" || true
rc=0; run_step || rc=$?
check "a changed source file: Debian's library stays, undiverted" debians 6.11.2+dfsg-7
check "a changed source file: the step names it" log_says step "qt6-base_6.11.2+dfsg-7.debian.tar.xz"
mv "$tmp/good.tar.xz" "$archive/qt6-base_6.11.2+dfsg-7.debian.tar.xz"

# A new Debian revision through "dpkg -i": Debian's new library, nothing of ours.
run_step || { show step; exit 1; }
rc=0; dpkg_sys -i "$tmp/libqt6network6_6.11.2+dfsg-8.deb" || rc=$?
check "a new revision by dpkg -i: dpkg succeeds" [ "$rc" -eq 0 ]
check "a new revision by dpkg -i: Debian's new library in place, undiverted" debians 6.11.2+dfsg-8
check "a new revision by dpkg -i: the hook says so" log_says dpkg "putting Debian's library back"
[[ $failures -eq 0 ]] || show dpkg

# The new revision's source served: ours for it; the same revision installed again
# brings Debian's back.
make_source 6.11.2+dfsg-8
index_archive
run_step || { show step; exit 1; }
check "the new revision's source served: ours, on its own patches" ours_for 6.11.2+dfsg-8
rc=0; dpkg_sys -i "$tmp/libqt6network6_6.11.2+dfsg-8.deb" || rc=$?
check "the same revision installed again: Debian's library in place" debians 6.11.2+dfsg-8

# Removal takes ours with Debian's.
run_step || { show step; exit 1; }
rc=0; dpkg_sys -r libqt6network6 || rc=$?
check "removal: dpkg succeeds" [ "$rc" -eq 0 ]
check "removal: no library left, nothing of ours" eval '[[ ! -e "$sys$lib" ]] && no_diversion && no_record'

# A change the hook did not see (here, the library replaced by hand): the entry
# check says so, and the hook's step puts Debian's back.
dpkg_sys -i "$tmp/libqt6network6_6.11.2+dfsg-8.deb"
run_step || { show step; exit 1; }
echo "someone's own" >"$sys$lib"
rc=0; fits || rc=$?
check "an unseen change: the entry check fails" [ "$rc" -eq 1 ]
check "an unseen change: it says why" log_says check "is no longer ours"
# The hook's step as a root entered with an empty /dev runs it (no /dev/fd, no /dev/null).
rc=0
unshare -m --propagation unchanged bash -c 'mount -t tmpfs -o size=64k tmpfs /dev && DPKG_ROOT=$1 bash "$1$2/hook.sh" --stale' _ "$sys" "$state" \
    >"$tmp/stale.log" 2>&1 || rc=$?
check "an unseen change: the hook's step, without /dev, succeeds" [ "$rc" -eq 0 ]
check "an unseen change: the hook's step puts Debian's back" debians 6.11.2+dfsg-8
[[ $failures -eq 0 ]] || show stale

# A hook that cannot put Debian's library back fails dpkg's run, with a message.
run_step || { show step; exit 1; }
mkdir -p "$sys$state/restore.tmp/blocked"
rc=0; dpkg_sys -i "$tmp/libqt6network6_6.11.2+dfsg-7.deb" || rc=$?
check "a failing hook: dpkg fails" [ "$rc" -ne 0 ]
check "a failing hook: it says what failed" log_says dpkg "E: Qt Network: could not put Debian's"
rm -rf "$sys$state/restore.tmp"
rc=0; dpkg_sys --configure -a || rc=$?
check "a failing hook: the next dpkg run puts Debian's back" debians 6.11.2+dfsg-7

# A revision whose own patches change the lines our fix changes: the step warns,
# Debian's library stays and the set-up goes on.
make_deb 6.11.2+dfsg-9
make_source 6.11.2+dfsg-9 conflict
index_archive
dpkg_sys -i "$tmp/libqt6network6_6.11.2+dfsg-9.deb" || { show dpkg; exit 1; }
rc=0; run_step || rc=$?
check "a fix that no longer applies: the step succeeds" [ "$rc" -eq 0 ]
check "a fix that no longer applies: Debian's library stays, undiverted" debians 6.11.2+dfsg-9
check "a fix that no longer applies: the step names the fix and the known limit" \
    eval 'log_says step "W: Qt Network: qtnetwork-http-date.patch does not apply" && log_says step "README, known limits"'
[[ $failures -eq 0 ]] || show step

if (( failures > 0 )); then
    echo "$failures checks failed"
    exit 1
fi
echo "all checks passed"
