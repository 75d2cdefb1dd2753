# Runs inside the build environment, from the checkout: builds, then runs the
# tests with their services or starts the program.
set -euo pipefail

build=${TOLVAN_BUILD_DIR:-build}
jobs=${TOLVAN_JOBS:-$(nproc)}
mode=$1; shift

say() { echo "tolvan: $*" >&2; }

configure_and_build() {
    local launcher=()
    command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
    if [[ ! -f "$build/build.ninja" ]]; then
        cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
    fi
    # TOLVAN_TARGETS narrows the build while working on one area ("tst_foo bench_foo").
    # shellcheck disable=SC2086
    cmake --build "$build" -j "$jobs" ${TOLVAN_TARGETS:+--target $TOLVAN_TARGETS}
}

tmp=$(mktemp -d /tmp/tolvan-run.XXXXXX)
pids=()
cleanup() {
    local p
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Its socket is a file of this root's /tmp alone: on the abstract one, which every
# root on the machine shares, another session's clients would find this display
# and lose it when this session ends.
start_xvfb() {
    local fifo="$tmp/xvfb.display"
    : >"$fifo"
    Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp -nolisten local 3>"$fifo" >"$tmp/xvfb.log" 2>&1 &
    pids+=($!)
    local i
    for ((i = 0; i < 100; i++)); do
        [[ -s "$fifo" ]] && break
        sleep 0.05
    done
    [[ -s "$fifo" ]] || { say "Xvfb did not start"; cat "$tmp/xvfb.log" >&2; return 1; }
    export DISPLAY=":$(head -n1 "$fifo")"
}

# The services of a desktop session for the user running this, in HOME and
# XDG_RUNTIME_DIR as they are set: a session bus with an unlocked keyring, and a
# sound server with a null sink and source.
start_session_services() {
    mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
    local addr
    addr=$(dbus-daemon --session --fork --print-address=1 --print-pid=1 --address="unix:path=$XDG_RUNTIME_DIR/bus" | head -n2 | tr '\n' ' ')
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"
    pids+=($(echo "$addr" | awk '{print $2}'))

    # The login keyring is created with a throw-away password and left unlocked;
    # the daemon lives on the private bus and goes with it.
    printf 'tolvan-test' | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1 || true
    gnome-keyring-daemon --start --components=secrets >/dev/null 2>&1 || true
    secret-tool lookup tolvan probe >/dev/null 2>&1 || true
    local i
    for ((i = 0; i < 50; i++)); do
        [[ -f "$HOME/.local/share/keyrings/login.keyring" ]] && break
        sleep 0.1
    done
    [[ -f "$HOME/.local/share/keyrings/login.keyring" ]] || say "warning: the test keyring was not created"

    cat >"$tmp/pulse.pa" <<PA
load-module module-native-protocol-unix auth-anonymous=1 socket=$XDG_RUNTIME_DIR/pulse/native
load-module module-null-sink sink_name=tolvan_speakers sink_properties=device.description=Speakers
load-module module-null-source source_name=tolvan_mic description=Microphone
set-default-sink tolvan_speakers
set-default-source tolvan_mic
PA
    mkdir -p "$XDG_RUNTIME_DIR/pulse"
    pulseaudio -n -F "$tmp/pulse.pa" --daemonize=no --exit-idle-time=-1 --disallow-exit=no \
        --use-pid-file=no --system=no >"$tmp/pulse.log" 2>&1 &
    pids+=($!)
    export PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pulse/native"
    for ((i = 0; i < 100; i++)); do
        pactl info >/dev/null 2>&1 && break
        sleep 0.05
    done
    pactl info >/dev/null 2>&1 || { say "warning: PulseAudio did not start"; cat "$tmp/pulse.log" >&2; }
}

# A private session: its own home, runtime folder, display and session services.
start_test_services() {
    export HOME="$tmp/home" XDG_RUNTIME_DIR="$tmp/run" XDG_CONFIG_HOME="$tmp/home/.config" \
           XDG_DATA_HOME="$tmp/home/.local/share" XDG_CACHE_HOME="$tmp/home/.cache"
    mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"

    # Sessions that share this root share its /tmp, but each has its own process ids:
    # another session's Xvfb finds this one's display lock held by no process it can
    # see, takes the display as stale and replaces its socket. The sockets folder is
    # this session's own (a tmpfs in its mount namespace), so each keeps its display.
    mkdir -p /tmp/.X11-unix
    mount -t tmpfs -o size=1m,mode=1777 tmpfs /tmp/.X11-unix 2>/dev/null \
        || say "note: the X11 sockets folder is shared with other sessions (no mount rights)"
    start_xvfb
    start_session_services

    # A small file system that is full: the write target of disk-full cases
    # (never a device node). Needs the mount rights the build root has.
    mkdir -p "$tmp/full"
    if mount -t tmpfs -o size=256k,mode=1777 tmpfs "$tmp/full" 2>/dev/null; then
        dd if=/dev/zero of="$tmp/full/.filler" bs=4k >/dev/null 2>&1 || true
        export TOLVAN_FULL_DIR="$tmp/full"
    else
        say "note: no full file system for disk-full tests (no mount rights)"
    fi

    # Mesa's software Vulkan device stands in for a GPU.
    export GGML_VK_VISIBLE_DEVICES=${GGML_VK_VISIBLE_DEVICES:-0}
    export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
    export TOLVAN_TEST_SERVICES=1
}

case "$mode" in
    test)
        configure_and_build
        start_test_services
        set +e
        ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 600 "$@"
        rc=$?
        set -e
        [[ -n "${TOLVAN_FULL_DIR:-}" ]] && umount "$TOLVAN_FULL_DIR" 2>/dev/null || true
        if [[ ! -c /dev/full || ! -c /dev/null ]]; then
            say "a device node was replaced by a test"
            rc=1
        fi
        exit $rc
        ;;
    run)
        # Only the program: the tests and benchmarks are for "test".
        TOLVAN_TARGETS=${TOLVAN_TARGETS:-Tolvan}
        configure_and_build
        if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
            start_xvfb
            say "no display: started a virtual one (Xvfb) on $DISPLAY"
        fi
        if [[ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]]; then
            export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$tmp/run}
            mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
            dbus-daemon --session --fork --address="unix:path=$XDG_RUNTIME_DIR/bus" >/dev/null
            export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"
        fi
        "$build/tolvan" "$@"
        ;;
    session)
        # A command in a session of its own for this user (home and runtime folder
        # as set), on the display it is given or a virtual one. --env-file FILE
        # writes the session's addresses there for programs started elsewhere.
        envfile=
        [[ "${1:-}" == "--env-file" ]] && { envfile=$2; shift 2; }
        [[ "${1:-}" == "--" ]] && shift
        [[ -n "${DISPLAY:-}" ]] || start_xvfb
        start_session_services
        [[ -z "$envfile" ]] || printf 'export DISPLAY=%q DBUS_SESSION_BUS_ADDRESS=%q PULSE_SERVER=%q\n' \
            "$DISPLAY" "$DBUS_SESSION_BUS_ADDRESS" "$PULSE_SERVER" >"$envfile"
        set +e
        "$@"
        exit $?
        ;;
    *)
        say "unknown mode $mode"; exit 2 ;;
esac
