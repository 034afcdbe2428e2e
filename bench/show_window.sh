#!/usr/bin/env bash
# Starts a program, waits until its window is mapped on the X server, then ends the program.
# usage: show_window.sh [--linger SECONDS] TITLE_REGEX COMMAND [ARGS...]
# COMMAND may wrap the program (/usr/bin/time): the process that owns the window is the one ended.
# xdotool's own --sync looks again only every half second, so the search is repeated here instead;
# one search costs about as long as starting a small process.
set -u
linger=0
if [ "${1:-}" = --linger ]; then linger=$2; shift 2; fi
title=$1
shift

"$@" >/dev/null &
pid=$!
until owner=$(xdotool search --onlyvisible --name "$title" getwindowpid 2>/dev/null); do
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "show_window: $1 ended before its window showed" >&2
    exit 1
  fi
done
# Lingering lets the first paint and the idle work finish, for the memory figure.
[ "$linger" = 0 ] || sleep "$linger"
kill "${owner:-$pid}"
wait "$pid" 2>/dev/null
exit 0
