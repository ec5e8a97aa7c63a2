#!/usr/bin/env bash
# Installs what is missing, builds the course with its asset pack and starts it. Only the course: no test
# tools are installed and no test or benchmark program is built (scripts/test.sh does that).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh course
cmake --preset course >/dev/null
cmake --build --preset course
exec build/course/course/zarnavel "$@"
