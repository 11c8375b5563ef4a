#!/bin/sh
# Runs a GUI test program on a virtual X display managed by openbox, so that focus, stacking
# and quitting are tried as a window manager does them. Usage: run_under_openbox.sh PROGRAM [ARGS]
set -eu
exec xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
  openbox --sm-disable >/dev/null 2>&1 &
  wm=$!
  # openbox owns the screen once it has set the root window'"'"'s supporting-WM property.
  tries=0
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
    tries=$((tries + 1))
    if [ "$tries" -gt 1200 ]; then echo "openbox did not start" >&2; kill "$wm"; exit 1; fi
    sleep 0.05
  done
  status=0
  QT_QPA_PLATFORM=xcb "$@" || status=$?
  kill "$wm" 2>/dev/null || true
  exit "$status"
' sh "$@"
