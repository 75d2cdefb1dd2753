#!/usr/bin/env bash
# Makes the onboarding's stills and clips in Images/Onboarding/ from frames of the program
# itself (the real window on a virtual display, Xvfb) on an example library, per media
# language:
#   stills: JPEG, 1440 x 900 (ImageMagick)
#   clips:  H.264 MP4, 1440 x 900, one frame a second shown at 25 fps, no audio track (ffmpeg)
#
#   scripts/tolvan shell -- scripts/make-onboarding-media.sh [BUILD_DIR]
#
# BUILD_DIR (default build) must hold tests/bin/onboarding_media_frames; the script builds it.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
checkout=$(cd "$here/.." && pwd)
build=${1:-$checkout/build}
out=$checkout/Images/Onboarding
frames_tool=$build/tests/bin/onboarding_media_frames

cmake --build "$build" --target onboarding_media_frames >/dev/null
work=$(mktemp -d)
xvfb=
trap '[[ -z $xvfb ]] || kill "$xvfb"; rm -rf "$work"' EXIT

# A display of its own: the window draws as on a desktop (the offscreen platform leaves
# out the cards' shadow effect, and with it the cards).
: >"$work/display"
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp -nolisten local 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
for ((i = 0; i < 100; i++)); do
    [[ -s "$work/display" ]] && break
    sleep 0.05
done
[[ -s "$work/display" ]] || { cat "$work/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

still() {   # PNG -> JPEG of 1440 x 900
    convert "$1" -resize '1440x900!' -strip -quality 85 "$2"
}

clip() {    # frames NAME_NNN.png -> MP4
    ffmpeg -nostdin -loglevel error -y -framerate 1 -i "$1_%03d.png" \
        -vf 'scale=1440:900,fps=25,format=yuv420p' -c:v libx264 -preset slow -crf 34 -tune stillimage \
        -an -movflags +faststart "$2"
}

# language, then the clips it has; Russian shows the "record" still for the speakers step.
for spec in "en record speakers" "de record speakers" "fr record" "ru"; do
    read -r language clips <<<"$spec"
    frames=$work/$language
    mkdir -p "$frames" "$out/$language"
    rm -f "$out/$language"/*
    QT_QPA_PLATFORM=xcb "$frames_tool" "$frames" "$language" >/dev/null
    still "$frames/library.png" "$out/$language/library.jpg"
    still "$frames/record_000.png" "$out/$language/record.jpg"
    [[ $language == ru ]] || still "$frames/speakers_000.png" "$out/$language/speakers.jpg"
    still "$frames/chat.png" "$out/$language/chat.jpg"
    for name in $clips; do
        clip "$frames/$name" "$out/$language/$name.mp4"
    done
    echo "made $(ls "$out/$language" | tr '\n' ' ')"
done
