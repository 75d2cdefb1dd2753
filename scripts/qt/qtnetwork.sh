#!/usr/bin/env bash
# Runs inside the build root (as root, from root-setup.sh): puts a Qt Network
# library built with the fixes in this folder in place of Debian's, for as long
# as the installed Qt's source still has the fault they mend.
#
#   qtnetwork.sh            build and install when needed; nothing when in place
#   qtnetwork.sh --stale    put Debian's library back if its package changed since
#                           ours was put in place (dpkg runs this after each run)
#   qtnetwork.sh --check    exit 1, saying why, if it changed; reads files only, so
#                           scripts/tolvan runs it from the host at each entry
#
# The last two run as the copy installed with our library, $state/hook.sh.
#
# The library is built from Debian's own source package of exactly the installed
# version, with Debian's patches, the fixes on top, the features Debian's library
# has, against Debian's own Qt Core. Where the archive does not serve that
# package, or where the fixes do not apply on top of Debian's patches, Debian's
# library stays. Ours is installed over Debian's (kept aside by
# dpkg-divert) only when its features, exported symbols, needed libraries and
# built-in paths equal those of Debian's library. Any failure before that leaves
# Debian's library where it was.
#
# DPKG_ROOT and DPKG_ADMINDIR, as dpkg sets them for its hooks, name the system
# acted on; unset, it is this one.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=${DPKG_ROOT:-}
root=${root%/}
admin=${DPKG_ADMINDIR:-$root/var/lib/dpkg}
# Paths inside the root acted on; files are reached through "$root$path".
state=/var/lib/tolvan-qtnetwork
marker=$root$state/installed
hook=$state/hook.sh
hook_conf=$root/etc/dpkg/dpkg.cfg.d/tolvan-qtnetwork
package=libqt6network6
patches=("$here"/*.patch)

say() { echo "I: Qt Network: $*"; }
warn() { echo "W: Qt Network: $*"; }
fail() { echo "E: Qt Network: $*" >&2; exit 1; }

dpkg_query() { dpkg-query --admindir="$admin" "$@"; }
dpkg_divert() { dpkg-divert --admindir="$admin" ${root:+--instdir="$root"} "$@"; }

# What the fixes are: a change to any of them builds the library again.
patch_sum() { cat "${patches[@]}" | sha256sum | cut -d' ' -f1; }

# The package's version when it is installed and configured, else nothing.
installed_version() {
    local rec
    rec=$(dpkg_query -W -f='${db:Status-Abbrev}|${Version}' "$package:$1" 2>/dev/null) || return 0
    [[ "$rec" == "ii |"* ]] && echo "${rec#ii |}"
    return 0
}

# The library file the package ships, e.g. /usr/lib/x86_64-linux-gnu/libQt6Network.so.6.11.2.
package_library() {
    local files
    files=$(dpkg_query -L "$package:$1")
    grep -E '/libQt6Network\.so\.6\.[0-9]+\.[0-9]+$' <<<"$files" | head -n1
}

# "<status>|<version>" of the package for one architecture, from dpkg's status
# file itself: the check also runs on the host, which may have no dpkg.
package_record() {
    awk -v pkg="$package" -v arch="$1" '
        function done_stanza() { if (p == pkg && a == arch && !found) { print s "|" v; found = 1 } p = a = s = v = "" }
        /^$/ { done_stanza(); next }
        /^Package: / { p = $2 }
        /^Architecture: / { a = $2 }
        /^Version: / { v = $2 }
        /^Status: / { s = substr($0, 9) }
        END { done_stanza() }' "$admin/status"
}

# The marker's fields: the package version and architecture ours was built for,
# the fixes' sum, the library's path and the sum of ours, and the inode of
# Debian's file aside as dpkg last wrote it (a reinstall writes a new one).
read_marker() {
    m_version= m_arch= m_patches= m_library= m_sum= m_inode=
    [[ -f "$marker" ]] || return 1
    { read -r m_version; read -r m_arch; read -r m_patches; read -r m_library; read -r m_sum; read -r m_inode; } <"$marker" || true
    [[ -n "$m_library" ]]
}

file_sum() { [[ -f "$1" ]] && sha256sum <"$1" | cut -d' ' -f1; return 0; }
file_inode() { [[ -e "$1" ]] && stat -c %i "$1"; return 0; }

# Why the library in place no longer fits Debian's package, or nothing when it
# does: the package was upgraded, installed again or removed since ours was put
# in place, or a file of ours is gone or changed. Reads files only.
changed_since_install() {
    if ! read_marker; then
        # A diversion of ours without its record is a run that stopped half-way.
        if grep -qs "^$state/" "$admin/diversions"; then
            echo "a diversion of ours has no record"
        fi
        return 0
    fi
    local rec aside=$state/${m_library##*/}.debian
    rec=$(package_record "$m_arch")
    if [[ -z "$rec" ]]; then
        echo "$package is removed"
    elif [[ "$rec" != "install ok installed|$m_version" ]]; then
        echo "$package is now ${rec#*|} (${rec%|*}); ours was built for $m_version"
    elif [[ "$(file_inode "$root$aside")" != "$m_inode" ]]; then
        echo "$package $m_version was installed again"
    elif [[ "$(file_sum "$root$m_library")" != "$m_sum" ]]; then
        echo "$m_library is no longer ours"
    fi
    return 0
}

# Debian's library back in place and every diversion of ours gone (found in
# dpkg's list, so also after a run that stopped half-way), with dpkg's hook. No
# process substitution or /dev/null: dpkg runs this in roots without /dev.
restore_debian() {
    local list line lib aside restored=
    list=$(dpkg_divert --list) || fail "could not read dpkg's diversions"
    while read -r line; do
        [[ "$line" =~ ^local\ diversion\ of\ (.+)\ to\ ($state/.+)$ ]] || continue
        lib=${BASH_REMATCH[1]} aside=${BASH_REMATCH[2]}
        if [[ -e "$root$aside" ]]; then
            # Debian's file is moved over ours in one rename, so the library is never missing.
            { cp -a "$root$aside" "$root$state/restore.tmp" && mv -f "$root$state/restore.tmp" "$root$lib"; } \
                || fail "could not put Debian's $lib back from $aside"
        else
            # The package no longer ships this file (removed, or another Qt): ours goes too.
            rm -f "$root$lib" || fail "could not remove $lib, built here for a package no longer installed"
        fi
        dpkg_divert --quiet --local --no-rename --remove "$lib" || fail "could not remove the diversion of $lib"
        rm -f "$root$aside"
        restored=1
    done <<<"$list"
    # With the hook's files, an earlier set-up's (its copy of this script and apt's hook).
    rm -f "$marker" "$hook_conf" "$root$hook" "$root$state/qtnetwork.sh" "$root/etc/apt/apt.conf.d/99tolvan-qtnetwork"
    [[ ! -d "$root$state" ]] || rmdir --ignore-fail-on-non-empty "$root$state"
    [[ -z "$restored" ]] && return 0
    # A root acted on from outside keeps its own linker cache: dpkg's trigger renews it.
    [[ -n "$root" ]] || ldconfig
    say "Debian's library is back in place"
}

# Whether the library in place is ours, for this Qt version and these fixes.
ours_in_place() {
    read_marker || return 1
    [[ "$m_patches" == "$(patch_sum)" && -z "$(changed_since_install)" ]]
}

# The root's own archive, as deb-src lines in a list of this run's own, so the
# root's apt keeps its sources and never reads source indexes afterwards.
source_list() {
    local f line
    for f in "$root"/etc/apt/sources.list "$root"/etc/apt/sources.list.d/*.list; do
        [[ -f "$f" ]] || continue
        while read -r line; do
            [[ "$line" =~ ^deb[[:space:]] ]] && echo "deb-src ${line#deb }"
        done <"$f"
    done
    for f in "$root"/etc/apt/sources.list.d/*.sources; do
        [[ -f "$f" ]] || continue
        sed -E 's/^Types:.*/Types: deb-src/' "$f" >"$work/apt/parts/$(basename "$f")"
    done
    return 0
}

# Debian's source package of exactly the installed version, unpacked with
# Debian's patches: its .dsc, original source and packaging each fetched and
# checked against the archive's signed index. Returns 1, saying so, when the
# archive does not serve all of it.
fetch_source() {
    local darch=$1 rec name srcver
    rec=$(dpkg_query -W -f='${source:Package} ${source:Version}' "$package:$darch")
    read -r name srcver <<<"$rec"
    mkdir -p "$work/apt/lists/partial" "$work/apt/parts" "$work/apt/cache" "$work/dl"
    source_list >"$work/apt/sources.list"
    apt_src=(-o Dir::Etc::SourceList="$work/apt/sources.list" -o Dir::Etc::SourceParts="$work/apt/parts"
             -o Dir::State::Lists="$work/apt/lists" -o Dir::Cache="$work/apt/cache"
             -o Dir::State::status="$admin/status" -o APT::Sandbox::User=root)
    say "fetching Debian's source of $name $srcver"
    apt-get "${apt_src[@]}" update -q >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "could not read the archive's source index"; }
    (cd "$work/dl" && apt-get "${apt_src[@]}" source -q --download-only "$name=$srcver") >>"$work/apt.log" 2>&1 || true
    local sums file sum served=() missing=() dsc= packaging=
    sums=$(apt-cache "${apt_src[@]}" showsrc --only-source "$name" \
           | awk -v v="$srcver" '/^Version:/ {on = ($2 == v)} on && /^Checksums-Sha256:/ {c = 1; next} /^[^ ]/ {c = 0} on && c {print $1, $3}')
    if [[ -z "$sums" ]]; then
        warn "the archive lists no source of $name $srcver: Debian's library stays, with the HTTP date fault (README, known limits)"
        return 1
    fi
    while read -r sum file; do
        case "$file" in
            *.dsc) dsc=$file ;;
            *.debian.tar.*) packaging=$file ;;
        esac
        if [[ ! -f "$work/dl/$file" ]]; then
            missing+=("$file")
            continue
        fi
        [[ "$(sha256sum <"$work/dl/$file" | cut -d' ' -f1)" == "$sum" ]] || fail "$file does not match the archive's index"
        served+=("$file")
    done <<<"$sums"
    [[ -n "$dsc" && -n "$packaging" ]] || missing+=("Debian's packaging")
    if (( ${#missing[@]} > 0 )); then
        warn "of $name $srcver the archive serves ${served[*]:-nothing} but not ${missing[*]}: Debian's library stays, with the HTTP date fault (README, known limits)"
        return 1
    fi
    dpkg-source -x "$work/dl/$dsc" "$work/src" >>"$work/apt.log" 2>&1 || { tail -n 20 "$work/apt.log"; fail "could not unpack $dsc with Debian's patches"; }
    say "unpacked Debian's source of $srcver with Debian's patches"
}

# 0: the fixes apply (the fault is there); 1: they are already in; 2, saying
# so, when one neither applies nor is in (Debian's patches changed the same lines).
fault_present() {
    local p
    for p in "${patches[@]}"; do
        if patch -p1 -d "$work/src" --dry-run -s -f <"$p" >/dev/null; then
            continue
        elif patch -p1 -d "$work/src" -R --dry-run -s -f <"$p" >/dev/null; then
            return 1
        fi
        not_applied "$p"
        return 2
    done
    return 0
}

# A fix that no longer fits Debian's source is no reason to fail the root's
# set-up: Debian's library stays, as when the source is not served.
not_applied() {
    warn "${1##*/} does not apply to Debian's source of $version with Debian's patches: Debian's library stays, with the HTTP date fault (README, known limits); see scripts/qt"
}

# The fixes on the source, in order; 1, saying so, when one does not apply on
# top of those before it.
apply_fixes() {
    local p
    for p in "${patches[@]}"; do
        if ! patch -p1 -d "$work/src" -s -f <"$p" >"$work/patch.log" 2>&1; then
            cat "$work/patch.log"
            not_applied "$p"
            return 1
        fi
    done
}

# Qt's build of everything libQt6Network needs, configured like Debian's (its
# compiler flags and features). Modules with other dependencies and nothing
# Qt Network reads are left out; check_features shows that nothing else differs.
left_out=(gui widgets printsupport sql)
configure() {
    local arch=$1 off=() f
    for f in "${left_out[@]}"; do off+=("-DFEATURE_$f=OFF"); done
    # Debian's flags for everything it builds, without debug information, which
    # is stripped from Debian's library and changes no code.
    cd "$work/src"
    eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CFLAGS_STRIP=-g DEB_CXXFLAGS_STRIP=-g dpkg-buildflags --export=sh)"
    say "configuring"
    cmake -S "$work/src" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=None \
        -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_SYSCONFDIR=/etc -DCMAKE_INSTALL_LOCALSTATEDIR=/var \
        -DCMAKE_INSTALL_LIBDIR="lib/$arch" -DINSTALL_LIBDIR="lib/$arch" \
        -DINSTALL_BINDIR=lib/qt6/bin -DINSTALL_PUBLICBINDIR=usr/bin -DINSTALL_LIBEXECDIR=lib/qt6/libexec \
        -DINSTALL_ARCHDATADIR="lib/$arch/qt6" -DINSTALL_DATADIR=share/qt6 -DINSTALL_DOCDIR=share/qt6/doc \
        -DINSTALL_INCLUDEDIR="include/$arch/qt6" -DINSTALL_MKSPECSDIR="lib/$arch/qt6/mkspecs" \
        -DINSTALL_PLUGINSDIR="lib/$arch/qt6/plugins" -DINSTALL_QMLDIR="lib/$arch/qt6/qml" \
        -DINSTALL_TRANSLATIONSDIR=share/qt6/translations -DINSTALL_EXAMPLESDIR="lib/$arch/qt6/examples" \
        -DINSTALL_DESCRIPTIONSDIR="lib/$arch/qt6/modules" -DINSTALL_SYSCONFDIR=/etc/xdg \
        -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_USE_CCACHE=OFF -DBUILD_WITH_PCH=OFF -DQT_GENERATE_SBOM=OFF \
        -DCMAKE_SKIP_BUILD_RPATH=ON \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$arch/cmake" -DQT_FORCE_FIND_TOOLS=ON \
        -DFEATURE_rpath=OFF -DFEATURE_relocatable=OFF -DFEATURE_reduce_relocations=OFF -DFEATURE_mimetype_database=OFF \
        -DFEATURE_sctp=ON -DFEATURE_libproxy=ON -DFEATURE_gssapi=ON -DFEATURE_system_proxies=ON \
        -DINPUT_publicsuffix=all \
        "${off[@]}" >"$work/configure.log" 2>&1 || { tail -n 40 "$work/configure.log"; fail "configuring Qt failed"; }
}

# Only what libQt6Network needs is built, and nothing of Qt Core: Debian's Qt
# Core stands where the build would link its own, as it does for Debian's library.
build() {
    local arch=$1
    local jobs lib=lib/$arch/libQt6Network.so.$qt_upstream core=lib/$arch/libQt6Core.so.$qt_upstream
    jobs=$(nproc)
    sed -i -E "s|^build $core: CXX_SHARED_LIBRARY_LINKER__Core_[A-Za-z]+ .*|build $core: phony|" "$work/build/build.ninja"
    grep -qx "build $core: phony" "$work/build/build.ninja" || fail "found no rule for $core in Qt's build"
    cp "/usr/lib/$arch/libQt6Core.so.$qt_upstream" "$work/build/$core"
    say "building with $jobs jobs"
    (cd "$work/build" && ninja -j "$jobs" "$lib") 2>&1 | progress >"$work/build.log" \
        || { tail -n 40 "$work/build.log"; fail "building Qt Network failed"; }
    built=$work/build/$lib
    strip --remove-section=.comment --remove-section=.note --strip-unneeded "$built"
}

# Prints every line it reads and, to stderr, how far the build is each quarter.
progress() {
    local line step total next=25
    while IFS= read -r line; do
        printf '%s\n' "$line"
        [[ "$line" =~ ^\[([0-9]+)/([0-9]+)\]\  ]] || continue
        step=${BASH_REMATCH[1]} total=${BASH_REMATCH[2]}
        if (( step * 100 >= total * next )); then
            say "built $step of $total steps" >&2
            next=$(( (step * 100 / total) / 25 * 25 + 25 ))
        fi
    done
}

# Each config header the build wrote equals the installed one; in Qt's global
# ones only the left-out modules differ, and Qt Network's sources test none of them.
check_features() {
    local arch=$1
    local inc="/usr/include/$arch/qt6" priv h built_h installed diffs pattern f
    priv="$qt_upstream"
    pattern=$(IFS='|'; echo "${left_out[*]}")
    local pairs=(
        "src/network/qtnetwork-config.h $inc/QtNetwork/qtnetwork-config.h"
        "src/network/qtnetwork-config_p.h $inc/QtNetwork/$priv/QtNetwork/private/qtnetwork-config_p.h"
        "src/corelib/qtcore-config.h $inc/QtCore/qtcore-config.h"
        "src/corelib/qtcore-config_p.h $inc/QtCore/$priv/QtCore/private/qtcore-config_p.h"
        "src/corelib/global/qconfig.h $inc/QtCore/qconfig.h"
        "src/corelib/global/qconfig_p.h $inc/QtCore/$priv/QtCore/private/qconfig_p.h"
    )
    for h in "${pairs[@]}"; do
        read -r built_h installed <<<"$h"
        [[ -f "$work/build/$built_h" ]] || fail "the build wrote no $built_h"
        [[ -f "$installed" ]] || fail "$installed is not installed (qt6-base-private-dev)"
        diffs=$(diff "$installed" "$work/build/$built_h" | grep -E '^[<>]' \
                | grep -vE "^[<>] #define (QT_FEATURE_($pattern)|QT_NO_($(tr a-z A-Z <<<"$pattern")))( |$)" || true)
        [[ -z "$diffs" ]] || { echo "$diffs" >&2; fail "the built ${built_h##*/} differs from Debian's"; }
    done
    for f in "${left_out[@]}"; do
        if grep -rqE "QT_CONFIG\\($f\\)|QT_NO_$(tr a-z A-Z <<<"$f")\\b" "$work/src/src/network"; then
            fail "Qt Network's sources test the feature $f, which this build leaves out"
        fi
    done
}

# The exported symbols with their versions, the libraries needed and the soname
# of the built library equal Debian's.
check_symbols() {
    local debian=$1 a b
    # Name, version and kind (function, object); whether a definition is weak or
    # unique is the compiler's choice and binds the same.
    exported() { readelf --dyn-syms -W "$1" | awk '$7 != "UND" && $8 != "" && $1 ~ /^[0-9]+:$/ {print $4, $8}' | sort -u; }
    needed() { readelf -dW "$1" | awk '/\((NEEDED|SONAME|RPATH|RUNPATH)\)/ {print $2, $NF}' | sort; }
    paths() { strings -n 6 "$1" | grep -E '^/(usr|etc|var)/' | sort -u; }
    for what in exported needed paths; do
        a=$("$what" "$debian")
        b=$("$what" "$built")
        [[ -n "$a" || "$what" == paths ]] || fail "could not read the $what list of $debian"
        if [[ "$a" != "$b" ]]; then
            diff <(echo "$a") <(echo "$b") | head -n 20 >&2 || true
            fail "the built library's $what list differs from Debian's"
        fi
    done
}

# Debian's library aside under dpkg-divert, ours in place in one rename. What
# can fail is done first; the marker and dpkg's hook are written before ours is
# in place.
install_built() {
    local lib=$1 version=$2 darch=$3 aside
    aside="$state/${lib##*/}.debian"
    mkdir -p "$root$state"
    install -m 0755 "$here/qtnetwork.sh" "$root$hook"
    install -m 0644 "$built" "$root$state/new.tmp"
    cp -a "$root$lib" "$root$aside"
    dpkg_divert --quiet --local --no-rename --divert "$aside" --add "$lib"
    printf '%s\n' "$version" "$darch" "$(patch_sum)" "$lib" "$(file_sum "$root$state/new.tmp")" "$(file_inode "$root$aside")" >"$marker"
    # After every dpkg run (an upgrade through apt, a "dpkg -i", a removal), Debian's
    # library comes back if its package changed; a failure fails that dpkg run.
    mkdir -p "${hook_conf%/*}"
    cat >"$hook_conf" <<CONF
# Tolvan's build root (scripts/qt/qtnetwork.sh): Debian's Qt Network library back
# in place whenever its package changes under the one built here.
post-invoke=test ! -e "\$DPKG_ROOT$hook" || bash "\$DPKG_ROOT$hook" --stale
CONF
    mv -f "$root$state/new.tmp" "$root$lib"
    [[ -n "$root" ]] || ldconfig
}

main() {
    local reason
    case "${1:-}" in
        --check)
            reason=$(changed_since_install)
            [[ -z "$reason" ]] || { echo "$reason"; exit 1; }
            exit 0 ;;
        --stale)
            reason=$(changed_since_install)
            [[ -z "$reason" ]] || { say "$reason: putting Debian's library back"; restore_debian; }
            exit 0 ;;
    esac
    local version lib arch darch start=$SECONDS
    darch=$(dpkg --print-architecture)
    version=$(installed_version "$darch")
    [[ -n "$version" ]] || fail "$package:$darch is not installed"
    if ours_in_place; then
        say "the fixed library for $version is in place"
        return 0
    fi
    restore_debian
    lib=$(package_library "$darch") || true
    [[ -n "$lib" && -f "$root$lib" ]] || fail "found no libQt6Network.so.6.x.y in $package"
    qt_upstream=${lib##*libQt6Network.so.}
    arch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
    work=$(mktemp -d /var/tmp/tolvan-qtnetwork.XXXXXX)
    trap 'rm -rf "$work"' EXIT
    fetch_source "$darch" || return 0
    local present=0
    fault_present || present=$?
    case $present in
        1) say "Qt $version has the fixes already: Debian's library stays"; return 0 ;;
        2) return 0 ;;
    esac
    apply_fixes || return 0
    configure "$arch"
    check_features "$arch"
    build "$arch"
    check_symbols "$root$lib"
    install_built "$lib" "$version" "$darch"
    say "installed the fixed library for $version in $((SECONDS - start)) s (Debian's kept aside in $state)"
}

# Sourced (by its test), it only defines its steps.
[[ "${BASH_SOURCE[0]}" != "$0" ]] || main "$@"
