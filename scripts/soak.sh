#!/usr/bin/env bash
# Runs the real program on a private Xvfb. First it opens every lesson of every course menu once, starting
# each one that has a スタート button and drawing a stroke on each drawing pad, and pages through the manual,
# so that every screen has been drawn; then it clicks at random places for a while (minutes, 10 unless
# given). It must keep running, its resident memory must not keep rising (build/release/app/soak_verdict on
# the figures of each minute: 0.2 MB a minute or more by a least-squares fit over the later half of the
# minutes and over their last three, unless the rise is steps that flat minutes beside them show to be states
# first reached late), and it must end with status 0 through おわる once the close buttons have led back to
# the start-up screen. Where one step too near the end cannot yet be told from a leak, it clicks on, minute
# by minute, up to 10 minutes past those asked; still undecided then, it ends with status 3. Not a test of
# CI: it takes minutes of real time.
#   scripts/soak.sh [minutes]
set -euo pipefail
cd "$(dirname "$0")/.."

minutes=${1:-10}
if ! [[ $minutes =~ ^[0-9]+$ ]] || ((minutes < 3)); then
  echo "usage: scripts/soak.sh [minutes, at least 3]" >&2
  exit 2
fi

scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
program=build/release/course/zarnavel
# The title's course buttons, the menus' lesson buttons, the lessons' スタート, the pads' surfaces and the
# manual's pages, from the course's own tables.
places=$(build/release/app/course_places)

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
# A menu: the left band of its frame, in the menu's colour.
menuShows() {
  solid 19 200 12 400 "$1"
}
# Waits up to 20 s for a check to hold (or, after "!", to fail).
waitFor() {
  local want=0
  if [[ $1 == "!" ]]; then
    want=1
    shift
  fi
  for _ in $(seq 100); do
    local now=0
    "$@" || now=1
    ((now == want)) && return 0
    alive || return 1
    sleep 0.2
  done
  return 1
}
mb() { awk -v kb="$1" 'BEGIN { printf "%.1f MB", kb / 1024 }'; }
rss() {
  awk '/^VmRSS:/ { print $2 }' "/proc/$course/status"
}
# Running, not a zombie waiting for its status.
alive() {
  [[ -r /proc/$course/status ]] && ! grep -q '^State:[[:space:]]*Z' "/proc/$course/status"
}
failNow() {
  echo "soak: $1 after $((SECONDS - start)) s" >&2
  cat "$work/err" >&2
  exit 1
}
# Outside おわる (712, 648, 129 by 49) with a margin: a press there would end the run.
offQuit() {
  ! (($1 >= 700 && $1 < 853 && $2 >= 636 && $2 < 709))
}
closeFront() { xdotool mousemove 976 40 click 1; }

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$program" >"$work/out" 2>"$work/err" &
course=$!
start=$SECONDS
for _ in $(seq 100); do
  startUpShows && break
  sleep 0.2
done
startUpShows || { echo "soak: the start-up screen never showed" >&2; cat "$work/err" >&2; exit 1; }

# First visits: what each one added to resident memory, one "kilobytes screen" a line.
visits=$work/visits
before=$(rss)
xdotool mousemove 232 672 click 1
waitFor ! startUpShows || failNow "the title never showed"
sleep 1
echo "$(($(rss) - before)) タイトル" >>"$visits"
menu=""
colour=""
front=""
# The lesson or the manual in front goes, and what opened it must come back.
leaveFront() {
  [[ -n $front ]] || return 0
  closeFront
  if [[ -n $menu ]]; then
    waitFor menuShows "$colour" || failNow "the close button of $front did not bring $menu back"
  else
    sleep 1.5
  fi
  echo "$(($(rss) - before)) $front" >>"$visits"
  front=""
}
leaveMenu() {
  leaveFront
  [[ -n $menu ]] || return 0
  closeFront
  waitFor ! menuShows "$colour" || failNow "the close button of $menu did not bring the title back"
  sleep 1
  menu=""
}
while read -r what x y rest <&4; do
  case $what in
  menu)
    leaveMenu
    read -r colour menu <<<"$rest"
    before=$(rss)
    xdotool mousemove "$x" "$y" click 1
    waitFor menuShows "$colour" || failNow "$menu never showed"
    sleep 1
    echo "$(($(rss) - before)) $menu" >>"$visits"
    ;;
  lesson)
    leaveFront
    front=$rest
    before=$(rss)
    xdotool mousemove "$x" "$y" click 1
    waitFor ! menuShows "$colour" || failNow "$front never came in front of $menu"
    sleep 1.5
    ;;
  start)
    xdotool mousemove "$x" "$y" click 1
    sleep 2
    ;;
  stroke)
    xdotool mousemove "$x" "$y" mousedown 1 mousemove "$((x + 20))" "$y" mousemove "$((x + 40))" "$y" mouseup 1
    sleep 1
    ;;
  manual)
    leaveMenu
    front=$rest
    before=$(rss)
    xdotool mousemove "$x" "$y" click 1
    sleep 2
    ;;
  page)
    xdotool mousemove "$x" "$y" click 1
    sleep 0.4
    ;;
  esac
done 4<<<"$places"
leaveMenu
alive || failNow "the program ended during the first visits"
firstVisits=$((SECONDS - start))
warm=$(rss)
costliest=$(sort -rn "$visits" | head -5 | while read -r kb screen; do
  printf '%s %s, ' "$screen" "$(mb "$kb")"
done)
echo "soak: every screen visited once in $firstVisits s: $(mb "$warm")"
echo "soak: the costliest first visits: ${costliest%, }"

# Random places anywhere but on おわる: mostly clicks, now and then a drag, with a pause of a tenth of a second
# to a second and a half after each.
clicks=0
drags=0
from=$SECONDS
peak=$warm
samples=("$warm")
runOn=10 # minutes past those asked, to tell a late first visit from a leak
verdict=""
while [[ -z $verdict ]]; do
  alive || failNow "the program ended"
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
  if ((SECONDS - from >= 60 * ${#samples[@]})); then
    samples+=("$now")
    minute=$((${#samples[@]} - 1))
    echo "soak: minute $minute: $(mb "$now")"
    if ((minute >= minutes)); then
      # Memory that keeps rising, from the figures of each minute: a state the random clicks reach late
      # for the first time raises it in one step, as the first visits did, and the minutes beside it are flat.
      judged=0
      trend=$(build/release/app/soak_verdict "${samples[@]}") || judged=$?
      if ((judged == 3 && minute < minutes + runOn)); then
        echo "soak: $trend; clicking on, at most until minute $((minutes + runOn))"
      else
        verdict=$judged
      fi
    fi
  fi
done
last=$(rss)

# Back out: each screen's close button at the top right until the start-up screen shows, then おわる.
backs=0
until startUpShows; do
  ((backs < 30)) || { echo "soak: the close buttons did not lead back to the start-up screen" >&2; exit 1; }
  closeFront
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

growth=$((last - warm))
echo "soak: $minute min, $clicks clicks and $drags drags at random places, $backs close clicks back to the start"
echo "soak: resident memory $(mb "$warm") after the first visits, $(mb "$last") at the end" \
  "(growth $(mb "$growth")), peak $(mb "$peak")"
echo "soak: status after おわる: ${status:-still running after 15 s}"
failed=0
undecided=0
case $verdict in
0) echo "soak: $trend" ;;
3)
  echo "soak: UNDECIDED: $trend" >&2
  undecided=1
  ;;
*)
  echo "soak: FAILED: $trend" >&2
  failed=1
  ;;
esac
if [[ $status != 0 ]]; then
  echo "soak: FAILED: the program did not end with status 0 through おわる" >&2
  cat "$work/err" >&2
  failed=1
fi
if ((failed)); then exit 1; fi
if ((undecided)); then
  echo "soak: undecided: run it again, longer, to tell a late first visit from a leak" >&2
  exit 3
fi
echo "soak: passed"
