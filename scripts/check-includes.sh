#!/usr/bin/env bash
# Lists every include edge between the folders of src/ and fails on one that
# the layer table of docs/architecture.md does not allow: the app shell ->
# subsystems -> shared services (reports over core) -> components ->
# hospitaldb -> db, with ui beside db at the bottom; a subsystem may include
# an earlier one, never a later one.
set -euo pipefail
cd "$(dirname "$0")/../src"

# Rank of each folder: a folder may include folders of a lower rank (and
# ui from anywhere but db). Subsystems are ranked in the order of building.
declare -A rank=(
  [db]=0 [ui]=0 [hospitaldb]=1 [components]=2 [core]=3 [reports]=4
  [patients]=10 [chart]=11 [orders]=12 [requests]=13 [results]=14 [charges]=15
  [pharmacy]=16 [receivables]=17 [assessments]=18 [discharge]=19 [dischargeorder]=20
  [app]=99
)

allowed() {  # from to
  local from=$1 to=$2
  [ "$from" = "$to" ] && return 0
  [ -z "${rank[$from]+x}" ] || [ -z "${rank[$to]+x}" ] && return 1
  if [ "$from" = db ] || [ "$from" = ui ]; then return 1; fi
  [ "$to" = ui ] && return 0
  [ "${rank[$to]}" -lt "${rank[$from]}" ]
}

declare -A edges=()
bad=0
while IFS=: read -r file _ include; do
  from=${file%%/*}
  # No process per line: a fork for each of some thousands of includes took
  # minutes on a busy machine.
  [[ $include =~ \#include\ \"([^/\"]+)/ ]] || continue
  to=${BASH_REMATCH[1]}
  [ -d "$to" ] || continue
  [ "$from" = "$to" ] && continue
  key="$from -> $to"
  edges[$key]=$(( ${edges[$key]:-0} + 1 ))
  if ! allowed "$from" "$to"; then
    echo "not allowed: $file includes ${include#*#include }"
    bad=1
  fi
done < <(grep -rn '^#include "' --include='*.cpp' --include='*.h' .  | sed 's|^\./||')

echo "Include edges between folders:"
for key in "${!edges[@]}"; do printf '  %-32s %d\n' "$key" "${edges[$key]}"; done | sort
exit $bad
