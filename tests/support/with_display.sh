#!/usr/bin/env bash
# Runs a command on a virtual X display, or ends with the skip code (77) when there is
# no xvfb-run to make one.
if ! command -v xvfb-run >/dev/null; then
    echo "skipped: xvfb-run is not installed (scripts/test.sh installs it)"
    exit 77
fi
exec xvfb-run -a -s "-screen 0 1280x720x24" "$@"
