#!/usr/bin/env bash
# Runs inside the build root (as root, from root-setup.sh): puts a Qt Network
# library built with the fixes in this folder in place of Debian's, for as long
# as the installed Qt's source still has the fault they mend.
#
#   qtnetwork.sh            build and install when needed; nothing when in place
#   qtnetwork.sh --stale    only put Debian's library back if ours was built for
#                           another Qt version (apt runs this after each change)
#
# The library is built from the source of exactly the installed version, with
# the features Debian's has, against Debian's own Qt Core. It is installed over
# Debian's (kept aside by dpkg-divert) only when its features, exported symbols,
# needed libraries and built-in paths equal those of Debian's library. Any
# failure before that leaves Debian's library where it was.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
state=/var/lib/tolvan-qtnetwork
marker=$state/installed
package=libqt6network6
patches=("$here"/*.patch)

say() { echo "I: Qt Network: $*"; }
fail() { echo "E: Qt Network: $*" >&2; exit 1; }

# What the fixes are: a change to any of them builds the library again.
patch_sum() { cat "${patches[@]}" | sha256sum | cut -d' ' -f1; }

installed_version() { dpkg-query -W -f='${Version}' "$package" 2>/dev/null; }

# The library file the package ships, e.g. /usr/lib/x86_64-linux-gnu/libQt6Network.so.6.11.2.
package_library() {
    dpkg-query -L "$package" | grep -E '/libQt6Network\.so\.6\.[0-9]+\.[0-9]+$' | head -n1
}

# The marker's fields: Qt version, fixes' sum, library path, sum of the library installed.
read_marker() {
    m_version= m_patches= m_library= m_sum=
    [[ -f "$marker" ]] || return 1
    { read -r m_version; read -r m_patches; read -r m_library; read -r m_sum; } <"$marker" || true
    [[ -n "$m_library" ]]
}

# Debian's library back in place and every diversion of ours gone (found in
# dpkg's list, so also after a run that stopped half-way). Debian's file is moved
# over ours in one rename, so the library is never missing.
restore_debian() {
    local line lib aside restored=
    while read -r line; do
        [[ "$line" =~ ^local\ diversion\ of\ (.+)\ to\ ($state/.+)$ ]] || continue
        lib=${BASH_REMATCH[1]} aside=${BASH_REMATCH[2]}
        if [[ -e "$aside" ]]; then
            cp -a "$aside" "$state/restore.tmp"
            mv -f "$state/restore.tmp" "$lib"
        else
            # The package no longer ships this file (another Qt): ours goes too.
            rm -f "$lib"
        fi
        dpkg-divert --local --no-rename --remove "$lib" >/dev/null
        rm -f "$aside"
        restored=1
    done < <(dpkg-divert --list)
    rm -f "$marker"
    [[ -z "$restored" ]] && return 0
    ldconfig
    say "Debian's library is back in place"
}

# Whether the library in place is ours, for this Qt version and these fixes.
ours_in_place() {
    read_marker || return 1
    [[ "$m_version" == "$(installed_version)" && "$m_patches" == "$(patch_sum)" ]] || return 1
    [[ "$(sha256sum "$m_library" 2>/dev/null | cut -d' ' -f1)" == "$m_sum" ]]
}

# The root's own archive, as deb-src lines in a list of this run's own, so the
# root's apt keeps its sources and never reads source indexes afterwards.
source_list() {
    local f line
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [[ -f "$f" ]] || continue
        while read -r line; do
            [[ "$line" =~ ^deb[[:space:]] ]] && echo "deb-src ${line#deb }"
        done <"$f"
    done
    for f in /etc/apt/sources.list.d/*.sources; do
        [[ -f "$f" ]] || continue
        sed -E 's/^Types:.*/Types: deb-src/' "$f" >"$work/apt/parts/$(basename "$f")"
    done
}

# The source of exactly the installed version, its files checked against the
# archive's signed index. Debian's packaging, where the archive has it, is
# unpacked with Debian's patches; otherwise the original source is used alone.
fetch_source() {
    local version=$1 name srcver
    read -r name srcver < <(dpkg-query -W -f='${source:Package} ${source:Version}\n' "$package")
    mkdir -p "$work/apt/lists/partial" "$work/apt/parts" "$work/dl"
    source_list >"$work/apt/sources.list"
    apt_src=(-o Dir::Etc::SourceList="$work/apt/sources.list" -o Dir::Etc::SourceParts="$work/apt/parts"
             -o Dir::State::Lists="$work/apt/lists" -o APT::Sandbox::User=root)
    say "fetching the source of $name $srcver"
    apt-get "${apt_src[@]}" update -q >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "could not read the archive's source index"; }
    (cd "$work/dl" && apt-get "${apt_src[@]}" source -q --download-only "$name=$srcver") >>"$work/apt.log" 2>&1 || true
    local sums file sum
    sums=$(apt-cache "${apt_src[@]}" showsrc --only-source "$name" \
           | awk -v v="$srcver" '/^Version:/ {on = ($2 == v)} on && /^Checksums-Sha256:/ {c = 1; next} /^[^ ]/ {c = 0} on && c {print $1, $3}')
    [[ -n "$sums" ]] || fail "the archive has no source of $name $srcver"
    while read -r sum file; do
        [[ -f "$work/dl/$file" ]] || continue
        [[ "$(sha256sum "$work/dl/$file" | cut -d' ' -f1)" == "$sum" ]] || fail "$file does not match the archive's index"
    done <<<"$sums"
    local dsc=("$work"/dl/*.dsc) orig=("$work"/dl/*.orig.tar.*)
    if [[ -f "${dsc[0]}" ]] && ls "$work"/dl/*.debian.tar.* >/dev/null 2>&1; then
        dpkg-source -x --no-check "${dsc[0]}" "$work/src" >>"$work/apt.log" 2>&1 || fail "could not unpack ${dsc[0]##*/}"
        say "unpacked Debian's source with Debian's patches"
    elif [[ -f "${orig[0]}" ]]; then
        mkdir -p "$work/src"
        tar -xf "${orig[0]}" -C "$work/src" --strip-components=1
        echo "W: Qt Network: the archive has no Debian packaging of $srcver, only ${orig[0]##*/}: building from the original source without Debian's patches"
    else
        cat "$work/apt.log"
        fail "could not fetch the source of $name $srcver"
    fi
}

# 0: the fixes apply (the fault is there); 1: they are already in; fails otherwise.
fault_present() {
    local p
    for p in "${patches[@]}"; do
        if patch -p1 -d "$work/src" --dry-run -s -f <"$p" >/dev/null; then
            continue
        elif patch -p1 -d "$work/src" -R --dry-run -s -f <"$p" >/dev/null; then
            return 1
        fi
        fail "${p##*/} does not apply to this Qt's source; see scripts/qt"
    done
    return 0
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
    local arch=$1 jobs lib=lib/$arch/libQt6Network.so.$qt_upstream core=lib/$arch/libQt6Core.so.$qt_upstream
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
    local arch=$1 inc="/usr/include/$arch/qt6" priv h built_h installed diffs pattern f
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
            diff <(echo "$a") <(echo "$b") | head -n 20 >&2
            fail "the built library's $what list differs from Debian's"
        fi
    done
}

# Debian's library aside under dpkg-divert, ours in place in one rename. What
# can fail is done first; the marker is written before ours is in place.
install_built() {
    local lib=$1 version=$2 aside
    aside="$state/${lib##*/}.debian"
    mkdir -p "$state"
    install -m 0755 "$here/qtnetwork.sh" "$state/qtnetwork.sh"
    install -m 0644 "$built" "$state/new.tmp"
    cp -a "$lib" "$aside"
    dpkg-divert --local --no-rename --divert "$aside" --add "$lib" >/dev/null
    printf '%s\n' "$version" "$(patch_sum)" "$lib" "$(sha256sum "$state/new.tmp" | cut -d' ' -f1)" >"$marker"
    mv -f "$state/new.tmp" "$lib"
    ldconfig
    # apt puts Debian's library back whenever the package changes under ours.
    cat >/etc/apt/apt.conf.d/99tolvan-qtnetwork <<CONF
DPkg::Post-Invoke { "if [ -x $state/qtnetwork.sh ]; then $state/qtnetwork.sh --stale || true; fi"; };
CONF
}

main() {
    local version lib arch start=$SECONDS
    version=$(installed_version) || fail "$package is not installed"
    if [[ "${1:-}" == --stale ]]; then
        read_marker || exit 0
        [[ "$m_version" == "$version" ]] || { say "$package changed to $version under a library built for $m_version"; restore_debian; }
        exit 0
    fi
    if ours_in_place; then
        say "the fixed library for $version is in place"
        return 0
    fi
    restore_debian
    lib=$(package_library) || true
    [[ -n "$lib" && -f "$lib" ]] || fail "found no libQt6Network.so.6.x.y in $package"
    qt_upstream=${lib##*libQt6Network.so.}
    arch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
    work=$(mktemp -d /var/tmp/tolvan-qtnetwork.XXXXXX)
    trap 'rm -rf "$work"' EXIT
    fetch_source "$version"
    if ! fault_present; then
        say "Qt $version has the fixes already: Debian's library stays"
        return 0
    fi
    local p
    for p in "${patches[@]}"; do patch -p1 -d "$work/src" -s -f <"$p" || fail "could not apply ${p##*/}"; done
    configure "$arch"
    check_features "$arch"
    build "$arch"
    check_symbols "$lib"
    install_built "$lib" "$version"
    say "installed the fixed library for $version in $((SECONDS - start)) s (Debian's kept aside in $state)"
}

main "$@"
