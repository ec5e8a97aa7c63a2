#!/usr/bin/env bash
# Runs the real program on a private Xvfb and clicks at random places for a while (minutes, 10 unless given):
# it must keep running, its resident memory must grow by less than 5 MB after the first minute, and it must end
# with status 0 through おわる once the close buttons have led back to the start-up screen. Not a test of CI:
# it takes minutes of real time.
#   scripts/soak.sh [minutes]
set -euo pipefail
cd "$(dirname "$0")/.."

minutes=${1:-10}
if ! [[ $minutes =~ ^[0-9]+$ ]] || ((minutes < 2)); then
  echo "usage: scripts/soak.sh [minutes, at least 2]" >&2
  exit 2
fi

scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
program=build/release/course/zarnavel

work=$(mktemp -d)
xvfb=""
course=""
finish() {
  if [[ -n $course ]] && kill -0 "$course" 2>/dev/null; then kill "$course"; fi
  if [[ -n $xvfb ]]; then kill "$xvfb" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap finish EXIT

# Xvfb picks a free display and writes its number.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 50); do
  [[ -s $work/display ]] && break
  sleep 0.1
done
[[ -s $work/display ]] || { echo "soak: Xvfb did not start" >&2; exit 1; }
DISPLAY=":$(cat "$work/display")"
export DISPLAY

# Whether a rectangle of the screen is one solid colour, as "r,g,b".
solid() {
  local shot
  shot=$(import -window root -crop "$3x$4+$1+$2" +repage -format '%k %[pixel:p{0,0}]' info: 2>/dev/null) || return 1
  [[ $shot == "1 srgb($5)" ]]
}
# The start-up screen: its pink bars along the top and the bottom (Picture1 and Picture2).
startUpShows() {
  solid 8 8 1001 33 255,192,255 && solid 8 720 1001 33 255,192,255
}
mb() { awk -v kb="$1" 'BEGIN { printf "%.1f MB", kb / 1024 }'; }
rss() {
  awk '/^VmRSS:/ { print $2 }' "/proc/$course/status"
}
# Running, not a zombie waiting for its status.
alive() {
  [[ -r /proc/$course/status ]] && ! grep -q '^State:[[:space:]]*Z' "/proc/$course/status"
}
# Outside おわる (712, 648, 129 by 49) with a margin: a press there would end the run.
offQuit() {
  ! (($1 >= 700 && $1 < 853 && $2 >= 636 && $2 < 709))
}

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$program" >"$work/out" 2>"$work/err" &
course=$!
start=$SECONDS
for _ in $(seq 100); do
  startUpShows && break
  sleep 0.2
done
startUpShows || { echo "soak: the start-up screen never showed" >&2; cat "$work/err" >&2; exit 1; }

# The first minute opens with a look at every course menu and the manual from the title (スタート, then each
# course button and the close button), so that what many screens share (the menus' pictures, the fonts) is
# drawn once before memory is compared; random clicks fill the rest of the minute.
xdotool mousemove 232 672 click 1
sleep 2
for button in 260,312 260,416 268,524 264,632 712,312 716,416 748,524 752,628 524,224; do
  xdotool mousemove "${button%,*}" "${button#*,}" click 1
  sleep 1.5
  xdotool mousemove 976 40 click 1
  sleep 1.5
done

# Random places anywhere but on おわる: mostly clicks, now and then a drag, with a pause of a tenth of a second
# to a second and a half after each.
clicks=0
drags=0
end=$((start + minutes * 60))
firstMinute=""
peak=0
samples=()
while ((SECONDS < end)); do
  alive || { echo "soak: the program ended after $((SECONDS - start)) s" >&2; cat "$work/err" >&2; exit 1; }
  x=$((RANDOM % 1024))
  y=$((RANDOM % 768))
  offQuit "$x" "$y" || continue
  if ((RANDOM % 10 == 0)); then
    x2=$((x + RANDOM % 201 - 100))
    y2=$((y + RANDOM % 201 - 100))
    x2=$((x2 < 0 ? 0 : x2 > 1023 ? 1023 : x2))
    y2=$((y2 < 0 ? 0 : y2 > 767 ? 767 : y2))
    xdotool mousemove "$x" "$y" mousedown 1 mousemove "$(((x + x2) / 2))" "$(((y + y2) / 2))" \
      mousemove "$x2" "$y2" mouseup 1
    drags=$((drags + 1))
  else
    xdotool mousemove "$x" "$y" click 1
    clicks=$((clicks + 1))
  fi
  pause=$((100 + RANDOM % 1400))
  sleep "$((pause / 1000)).$(printf %03d $((pause % 1000)))"
  now=$(rss)
  if ((now > peak)); then peak=$now; fi
  if [[ -z $firstMinute ]] && ((SECONDS - start >= 60)); then firstMinute=$now; fi
  if ((SECONDS - start >= 60 * (${#samples[@]} + 1))); then
    samples+=("$now")
    echo "soak: minute ${#samples[@]}: $(mb "$now")"
  fi
done
last=$(rss)

# Back out: each screen's close button at the top right until the start-up screen shows, then おわる.
backs=0
until startUpShows; do
  ((backs < 30)) || { echo "soak: the close buttons did not lead back to the start-up screen" >&2; exit 1; }
  xdotool mousemove 976 40 click 1
  backs=$((backs + 1))
  sleep 1.5
done
xdotool mousemove 776 672 click 1
status=""
for _ in $(seq 150); do
  if ! alive; then
    status=0
    wait "$course" || status=$?
    course=""
    break
  fi
  sleep 0.1
done

growth=$((last - firstMinute))
echo "soak: $minutes min, $clicks clicks and $drags drags at random places, $backs close clicks back to the start"
echo "soak: resident memory $(mb "$firstMinute") after the first minute, $(mb "$last") at the end" \
  "(growth $(mb "$growth")), peak $(mb "$peak")"
echo "soak: status after おわる: ${status:-still running after 15 s}"
failed=0
if ((growth >= 5 * 1024)); then
  echo "soak: FAILED: memory grew by 5 MB or more after the first minute" >&2
  failed=1
fi
if [[ $status != 0 ]]; then
  echo "soak: FAILED: the program did not end with status 0 through おわる" >&2
  cat "$work/err" >&2
  failed=1
fi
if ((failed == 0)); then echo "soak: passed"; fi
exit "$failed"
